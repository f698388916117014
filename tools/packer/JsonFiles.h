// JSON that the game reads as it is: title data, the item catalogue, bundle files. A torn one would only be found when
// the game starts or a screen reads it, so the packer refuses it where it breaks.

#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "packer/Support.h"

namespace zyla::packer {

// A JSON file of the content, parsed, that can say where each of its values was written. It throws ContentError at the
// line where the text stops being JSON, with the parser's reason, and at a key given twice in one object, which the
// reader would otherwise let the second one win.
class JsonSource {
 public:
  JsonSource(Path aFile, std::string_view aText);

  const Path& File() const { return file; }
  const nlohmann::json& Root() const { return root; }
  // The line of the value at that pointer, such as "/payload/0/offerEndDate"; 0 when there is none.
  int LineOf(const std::string& aPointer) const;
  ContentError Error(const std::string& aPointer, std::string_view aMessage) const {
    return {file, LineOf(aPointer), aMessage};
  }

 private:
  Path file;
  nlohmann::json root;
  std::map<std::string, int> lines;
};

// Calls the step for every object in the value and below it, outermost first, with its pointer.
void ForEachObject(const nlohmann::json& aValue, const std::string& aPointer,
                   const std::function<void(const nlohmann::json& aObject, const std::string& aPointer)>& aStep);

// The title data, under content/title/: no number in it is below zero, no share in percent is above 100, nothing ends
// before it starts, no product is given twice nor sells a product id that another sells, no inbox message is given
// twice and no two calendar gifts fall on one day. Throws ContentError at the first such value.
void CheckTitleData(const JsonSource& aFile);

}  // namespace zyla::packer
