// Breaks styled characters into lines and places them. Everything here is in ems of the text's size.
#pragma once

#include <vector>

#include "engine/render/RichText.h"
#include "engine/render/Text.h"

namespace zyla {

class TextLayout {
 public:
  struct Slot {
    float x;
    float advance;
    size_t line;
  };

  struct Line {
    float width;  // without the blanks at its end
    float baseline;
  };

  // Where a sprite among the letters lies, from the pen on the baseline.
  static Rect SpriteRect(const Sprite& aSprite);
  static bool IsBlank(char32_t aCode) { return aCode <= U' '; }

  void Arrange(const std::vector<StyledCharacter>& aCharacters, Font aFont, float aWidth, float aLineSpacing);

  std::vector<Slot> slots;  // one for each character
  std::vector<Line> lines;  // never empty
  Vec2 size;
  bool splitsWord = false;

 private:
  size_t PlaceLine(const std::vector<StyledCharacter>& aCharacters, size_t aFirst, Font aFont, float aWidth);
  void CloseLine(const std::vector<StyledCharacter>& aCharacters, size_t aFirst, float aLineSpacing);
};

}  // namespace zyla
