/*
 * Turns tagged UTF-8 text into characters that each carry their complete style. The parser keeps
 * one running style: tags change it, and each character takes a copy as it is added. Colours and
 * sizes nest by way of stacks of outer values, while the other settings are simply set and reset.
 * ToUtf8 goes the other way, from codes to bytes.
 */
#include "engine/render/RichText.h"

#include <algorithm>
#include <bit>

#include "engine/assets/Assets.h"
#include "engine/base/Strings.h"

namespace zyla {
namespace {

constexpr char32_t kUnreadable = U'?';
constexpr float kLargestSize = 20;
constexpr std::string_view kDefaultSprite = "icons/bucks";

// Takes one character off the front.
char32_t TakeCode(std::string_view& aText) {
  // The text must not be empty. The count of leading one bits tells the sequence's length: the
  // bytes E2 82 AC have three, the lead keeps its low bits, 2, and the two tails bring the code to
  // 0x20AC.
  const auto lLead = static_cast<unsigned char>(aText.front());
  aText.remove_prefix(1);
  const int lLength = std::countl_one(lLead);
  if (lLength == 0) return lLead;
  // A tail byte without a lead, or a lead for more than four bytes, uses up that one byte only.
  if (lLength == 1 || lLength > 4) return kUnreadable;
  char32_t lCode = lLead & (0x7F >> lLength);
  for (int i = 1; i < lLength; ++i) {
    // The byte that breaks a sequence is left in the text, as it may begin the next character.
    if (aText.empty() || (aText.front() & 0xC0) != 0x80) return kUnreadable;
    lCode = lCode << 6 | (aText.front() & 0x3F);
    aText.remove_prefix(1);
  }
  return lCode;
}

std::string_view Unquoted(std::string_view aValue) {
  // Two characters at least, so that a lone quote isn't taken for a pair.
  const bool lIsQuoted = aValue.size() >= 2 && (aValue[0] == '"' || aValue[0] == '\'') && aValue.back() == aValue[0];
  return lIsQuoted ? aValue.substr(1, aValue.size() - 2) : aValue;
}

std::optional<Color> ParseColor(std::string_view aValue) {
  static constexpr std::pair<std::string_view, std::string_view> kEverydayNames[] = {
      {"red", "pink-dark"}, {"orange", "coral"},  {"yellow", "gold"},   {"green", "mint"},
      {"aqua", "sky"},      {"blue", "sky-dark"}, {"purple", "violet"}, {"magenta", "pink"}};
  // No palette name is also an everyday name further down, so a value is replaced once at most.
  for (const auto& [lName, lPaletteName] : kEverydayNames) {
    if (aValue == lName) aValue = lPaletteName;
  }
  Color lColor;
  return Color::Parse(aValue, lColor) ? std::optional(lColor) : std::nullopt;
}

class Parser {
 public:
  // The font size is kept at 1 or more because ParseLength divides by it.
  Parser(RichText& aResult, float aFontSize, const std::vector<Asset<Sprite>>& aSprites)
      : result(aResult), fontSize(std::max(aFontSize, 1.0F)), sprites(aSprites) {}

  void Read(std::string_view aText) {
    while (!aText.empty()) {
      const size_t lEnd = aText.front() == '<' ? aText.find('>') : std::string_view::npos;
      // When a tag is refused, only its '<' is shown and reading goes on right behind it, so a
      // good tag further in still works: "<b <i>" shows "<b " and turns italics on.
      if (lEnd != std::string_view::npos && ApplyTag(aText.substr(1, lEnd - 1))) {
        aText.remove_prefix(lEnd + 1);
      } else {
        Add(TakeCode(aText));
      }
    }
  }

 private:
  StyledCharacter& Add(char32_t aCode) {
    style.code = aCode;
    result.characters.push_back(style);
    // The space belongs to one character only, so it is spent once that has been added.
    style.spaceBefore = 0;
    return result.characters.back();
  }

  bool ApplyTag(std::string_view aTag) {
    // Between noparse tags only the closing one is heard; everything else is shown as text.
    if (aTag == (isLiteral ? "/noparse" : "noparse")) {
      isLiteral = !isLiteral;
      return true;
    }
    if (isLiteral) return false;
    if (aTag.starts_with('/')) return Close(aTag.substr(1));
    if (aTag.starts_with('#')) return Open("color", aTag);
    // Splits "size=80%" into "size" and "80%", and "sprite name=x" into "sprite" and "name=x".
    const size_t lSplit = aTag.find_first_of("= ");
    return Open(aTag.substr(0, lSplit), lSplit == std::string_view::npos ? "" : Unquoted(aTag.substr(lSplit + 1)));
  }

  bool Open(std::string_view aName, std::string_view aValue) {
    if (aName == "b" && aValue.empty()) return style.bold = true;
    if (aName == "i" && aValue.empty()) return style.italic = true;
    if (aName == "br" && aValue.empty()) return Add(U'\n').code != 0;
    if (aName == "sprite") return AddSprite(aValue);
    if (aName == "color") {
      const std::optional<Color> lColor = ParseColor(aValue);
      // The colour before goes on the stack only once the new one has been understood, so a
      // refused tag changes nothing.
      if (lColor) outerColors.push_back(std::exchange(style.color, lColor));
      return lColor.has_value();
    }
    const std::optional<float> lEms = ParseLength(aValue);
    return lEms && OpenLength(aName, *lEms, aValue.starts_with('+') || aValue.starts_with('-'));
  }

  bool OpenLength(std::string_view aName, float aEms, bool aIsRelative) {
    if (aName == "size") {
      // A signed size is counted from 1, not from the size around it: "+50%" gives 1.5 and "-50%"
      // gives 0.5, while "50%" gives 0.5 outright.
      outerSizes.push_back(std::exchange(style.size, std::clamp(aEms + (aIsRelative ? 1 : 0), 0.0F, kLargestSize)));
    } else if (aName == "space") {
      // Several spaces in a row add up until the next character takes them.
      style.spaceBefore += aEms;
    } else if (aName == "indent") {
      style.indent = aEms;
    } else if (aName == "voffset") {
      style.raise = aEms;
    } else {
      return false;
    }
    return true;
  }

  bool Close(std::string_view aName) {
    if (aName == "b") {
      style.bold = false;
    } else if (aName == "i") {
      style.italic = false;
    } else if (aName == "color") {
      Restore(style.color, outerColors);
    } else if (aName == "size") {
      Restore(style.size, outerSizes);
    } else {
      // Closing sets an indent or offset back to zero, adds nothing to a space, and refuses names
      // that aren't known.
      return OpenLength(aName, 0, false);
    }
    return true;
  }

  template <class T>
  static void Restore(T& aValue, std::vector<T>& aOuter) {
    // A closing tag with nothing open is still taken as a tag, but changes nothing.
    if (aOuter.empty()) return;
    aValue = aOuter.back();
    aOuter.pop_back();
  }

  // "12" pixels, "0.5em" or "80%".
  std::optional<float> ParseLength(std::string_view aValue) const {
    if (aValue.starts_with('+')) aValue.remove_prefix(1);
    // At a font size of 24, "12" gives 0.5 em, as does "0.5em", and "80%" gives 0.8.
    const float lPerEm = aValue.ends_with("em") ? 1 : (aValue.ends_with('%') ? 100 : fontSize);
    const std::optional<double> lNumber = ParseReal(aValue.substr(0, aValue.find_first_of("e%p")));
    return lNumber ? std::optional(static_cast<float>(*lNumber) / lPerEm) : std::nullopt;
  }

  // A name or a number, alone or as "name=" or "index=". Sprites keep their own colours.
  bool AddSprite(std::string_view aValue) {
    aValue = aValue.substr(0, aValue.find(' '));
    // Without a '=' the search gives npos, and adding one wraps it to zero, which keeps the whole
    // value.
    aValue = Unquoted(aValue.substr(aValue.find('=') + 1));
    if (aValue.empty()) return false;
    Asset<Sprite> lSprite = FindSprite(aValue);
    // The character is added even without its sprite; the name that is remembered is the last one
    // not found.
    if (!lSprite) result.missingSprite = aValue;
    Add(StyledCharacter::kSprite).sprite = std::move(lSprite);
    return true;
  }

  Asset<Sprite> FindSprite(std::string_view aValue) const {
    const std::optional<int> lIndex = ParseInt(aValue);
    if (!lIndex) return Assets::Find<Sprite>(aValue);
    if (sprites.empty() && lIndex == 0) return Assets::Find<Sprite>(kDefaultSprite);
    // A negative index becomes a huge one in the cast, so it fails the same test as one past the
    // end.
    return static_cast<size_t>(*lIndex) < sprites.size() ? sprites[*lIndex] : nullptr;
  }

  RichText& result;
  float fontSize;
  const std::vector<Asset<Sprite>>& sprites;
  StyledCharacter style;
  std::vector<std::optional<Color>> outerColors;
  std::vector<float> outerSizes;
  bool isLiteral = false;
};

}  // namespace

void RichText::Parse(std::string_view aText, float aFontSize, const std::vector<Asset<Sprite>>& aSprites) {
  // Empties what an earlier parse left, as the parser only appends.
  ParsePlain({});
  Parser(*this, aFontSize, aSprites).Read(aText);
}

void RichText::ParsePlain(std::string_view aText) {
  characters.clear();
  missingSprite.clear();
  while (!aText.empty()) characters.push_back({.code = TakeCode(aText)});
}

std::string ToUtf8(std::u32string_view aText) {
  std::string lBytes;
  for (const char32_t lCode : aText) {
    const int lTail = (lCode >= 0x80) + (lCode >= 0x800) + (lCode >= 0x10000);
    // The shifted constant gives the lead byte's marker bits, and the cast drops those above a
    // byte. For 0x20AC there are two tails, so the lead is E0 with 2 added, E2, and the tails are
    // 82 and AC.
    lBytes += static_cast<char>(lTail == 0 ? lCode : (0xFF80 >> lTail) | lCode >> (6 * lTail));
    for (int i = lTail - 1; i >= 0; --i) lBytes += static_cast<char>(0x80 | (lCode >> (6 * i) & 0x3F));
  }
  return lBytes;
}

}  // namespace zyla
