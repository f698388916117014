// Finds words written out in scenes and templates where the player will read them: a Text's own text, or a template
// parameter that ends up as one. Such words belong in the menu's translation file, looked up by key. Numbers and signs
// ("0", "+", "3:00") are placeholders that code fills and may stay. The tester's tools, under "tester", are for the
// team only and are not looked at.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zyla {

class Pack;

// One "source:line: what" for each written-out text of the pack's scenes and templates.
std::vector<std::string> FindLiteralTexts(const std::shared_ptr<Pack>& aPack);

}  // namespace zyla
