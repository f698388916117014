/*
 * Breaks characters into lines by walking them from the left and filling each line as far as it
 * goes. Arrange alternates PlaceLine, which adds slots and answers where the next line starts,
 * with CloseLine, which measures the slots that stayed and stacks the line below the earlier ones.
 * Both work on the shared slots, lines and size, so a line must be cut back before it is closed.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/Fonts.h"

namespace zyla {
namespace {

constexpr float kSpriteHeight = 1.2F;
// The title face's own space is too narrow for outlined letters.
constexpr float kSpaceWidth = 0.28F;
constexpr float kBoldSpacing = 0.04F;
// A text that is given exactly the width it asked for must not wrap through rounding.
constexpr float kSlack = 0.005F;

float AdvanceOf(const StyledCharacter& aCharacter, Font aFont) {
  // Comes before the test for kSprite, which gives no width to a sprite character that has no
  // picture.
  if (aCharacter.sprite) return TextLayout::SpriteRect(*aCharacter.sprite).size.x * aCharacter.size;
  if (aCharacter.code == U' ') return kSpaceWidth * aCharacter.size;
  if (aCharacter.code == U'\t') return aCharacter.size;
  if (aCharacter.code < U' ' || aCharacter.code == StyledCharacter::kSprite) return 0;
  return (Fonts::Get().Advance(aFont, aCharacter.code) + (aCharacter.bold ? kBoldSpacing : 0)) * aCharacter.size;
}

float KerningOf(const StyledCharacter& aLeft, const StyledCharacter& aRight, Font aFont) {
  const auto lIsLetter = [](char32_t aCode) { return aCode > U' ' && aCode != StyledCharacter::kSprite; };
  // Blanks and sprites are not kerned. Between letters of different sizes, the left one sets the
  // scale.
  if (!lIsLetter(aLeft.code) || !lIsLetter(aRight.code)) return 0;
  return Fonts::Get().Kerning(aFont, aLeft.code, aRight.code) * aLeft.size;
}

}  // namespace

Rect TextLayout::SpriteRect(const Sprite& aSprite) {
  const float lMiddle = Fonts::kLineHeight / 2 - Fonts::kAscent;
  // Centred on the middle of the line, with its proportions kept: 64 by 32 texels become 2.4 by
  // 1.2 ems. The sprite's height must not be zero.
  return {{0, lMiddle - kSpriteHeight / 2}, aSprite.Size() * (kSpriteHeight / aSprite.Size().y)};
}

void TextLayout::Arrange(const std::vector<StyledCharacter>& aCharacters, Font aFont, float aWidth,
                         float aLineSpacing) {
  slots.clear();
  lines.clear();
  size = {};
  splitsWord = false;
  // Runs at least once, so that an empty text still gets a line.
  do {
    const size_t lFirst = slots.size();
    // Drops slots placed past the break; the next round places those characters again on their own
    // line.
    slots.resize(PlaceLine(aCharacters, lFirst, aFont, aWidth));
    CloseLine(aCharacters, lFirst, aLineSpacing);
  } while (slots.size() < aCharacters.size());
}

// Answers where the next line starts. It may have placed characters beyond that.
size_t TextLayout::PlaceLine(const std::vector<StyledCharacter>& aCharacters, size_t aFirst, Font aFont, float aWidth) {
  size_t lBreak = aFirst;
  float x = 0;
  for (size_t i = aFirst; i < aCharacters.size(); ++i) {
    const StyledCharacter& lCharacter = aCharacters[i];
    if (i > aFirst) x += KerningOf(aCharacters[i - 1], lCharacter, aFont);
    // An indent is a least position, not an addition: it does nothing once the pen is beyond it.
    x = std::max(x, lCharacter.indent) + lCharacter.spaceBefore;
    const float lAdvance = AdvanceOf(lCharacter, aFont);
    // The first character is placed however wide it is, so every line takes at least one and
    // Arrange comes to an end. Blanks never wrap; they hang over the edge.
    if (i > aFirst && !IsBlank(lCharacter.code) && x + lAdvance > aWidth + kSlack) {
      splitsWord |= lBreak == aFirst;
      // With no break on the line, the word is cut right here. Otherwise the whole last word moves
      // down.
      return lBreak == aFirst ? i : lBreak;
    }
    slots.push_back({x, lAdvance, lines.size()});
    x += lAdvance;
    if (lCharacter.code == U'\n') return i + 1;
    // A line may break after the hyphen in "well-known", but not after the one in "-5", which
    // follows a blank or starts the line.
    const bool lJoinsWords = lCharacter.code == U'-' && i > aFirst && !IsBlank(aCharacters[i - 1].code);
    if (IsBlank(lCharacter.code) || lJoinsWords) lBreak = i + 1;
  }
  return aCharacters.size();
}

void TextLayout::CloseLine(const std::vector<StyledCharacter>& aCharacters, size_t aFirst, float aLineSpacing) {
  float lWidth = 0;
  // A line without characters is as tall as one of normal size.
  float lTallest = aFirst == slots.size() ? 1 : 0;
  for (size_t i = aFirst; i < slots.size(); ++i) {
    lTallest = std::max(lTallest, aCharacters[i].size);
    if (!IsBlank(aCharacters[i].code)) lWidth = slots[i].x + slots[i].advance;
  }
  // Extra spacing is a share of the normal line height, whatever the letters' sizes, and is not
  // added above the first line.
  const float lTop = lines.empty() ? 0 : size.y + (aLineSpacing - 1) * Fonts::kLineHeight;
  lines.push_back({lWidth, lTop + lTallest * Fonts::kAscent});
  size = {std::max(size.x, lWidth), lTop + lTallest * Fonts::kLineHeight};
}

}  // namespace zyla
