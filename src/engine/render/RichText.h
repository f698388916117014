// Reads text with tags into styled characters. What is not a well-formed tag of ours is shown as it was written.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace zyla {

// Lengths are in ems of the text's own size, so that they shrink with it.
struct StyledCharacter {
  static constexpr char32_t kSprite = U'\uFFFC';

  char32_t code = 0;
  Asset<Sprite> sprite;
  std::optional<Color> color;
  float size = 1;
  float raise = 0;
  float indent = 0;
  float spaceBefore = 0;
  bool bold = false;
  bool italic = false;
};

struct RichText {
  // aSprites are those that tags name by number.
  void Parse(std::string_view aText, float aFontSize, const std::vector<Asset<Sprite>>& aSprites);
  void ParsePlain(std::string_view aText);

  std::vector<StyledCharacter> characters;
  std::string missingSprite;  // one that a tag asked for in vain
};

std::string ToUtf8(std::u32string_view aText);

}  // namespace zyla
