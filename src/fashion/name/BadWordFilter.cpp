/*
 * ReplaceAll covers web addresses in a copy of the text, then looks for the listed words and stems
 * in two lower-case readings of the original and covers the matches in that copy. A position found
 * in a reading is used unchanged in the copy, so both readings and the copy must keep the same
 * length, byte for byte. That is why a disguise is undone one byte for one byte and a match
 * becomes as many stars as it had bytes.
 */
#include "fashion/name/BadWordFilter.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/data/Type.h"

namespace zyla {
namespace {

constexpr char kCover = '*';
// The two strings are paired by position: '0' at index 0 is read as 'o', and '$' at index 7 as
// 's'. A new look-alike needs its letter at the same index.
constexpr std::string_view kLookAlikes = "013457@$";
constexpr std::string_view kMeantLetters = "oieastas";

// Any byte of a character beyond ASCII counts as a letter.
bool IsLetterAt(std::string_view aLowerText, size_t aIndex) {
  // Hide asks for i - 1 even when i is 0; that wraps round to the largest size_t and ends here, so
  // the start of the text is a word boundary just as its end is.
  if (aIndex >= aLowerText.size()) return false;
  const auto lByte = static_cast<unsigned char>(aLowerText[aIndex]);
  return (lByte >= 'a' && lByte <= 'z') || lByte > 127;
}

std::string WithoutDisguise(std::string aLowerText) {
  for (char& lCharacter : aLowerText) {
    if (const size_t lIndex = kLookAlikes.find(lCharacter); lIndex != std::string_view::npos) {
      lCharacter = kMeantLetters[lIndex];
    }
  }
  return aLowerText;
}

// aReading is aText as it is to be read, byte for byte.
void Hide(std::string& aText, std::string_view aReading, std::string_view aWord, bool aOnlyAlone) {
  // The search goes on one byte after the last match, not behind it, so overlapping matches count:
  // "aba" is found in "ababa" at 0 and at 2.
  for (size_t i = aReading.find(aWord); i != std::string_view::npos; i = aReading.find(aWord, i + 1)) {
    const bool lIsAlone = !IsLetterAt(aReading, i - 1) && !IsLetterAt(aReading, i + aWord.size());
    if (lIsAlone || !aOnlyAlone) aText.replace(i, aWord.size(), aWord.size(), kCover);
  }
}

}  // namespace

void BadWordFilter::Describe(Type<BadWordFilter> aType) {
  aType.Field("words", &BadWordFilter::words)
      .Field("stems", &BadWordFilter::stems)
      .Field("domains", &BadWordFilter::domains);
}

std::string BadWordFilter::ReplaceAll(std::string_view aText) const {
  std::string lText(aText);
  HideWebAddresses(lText);
  // Both readings come from aText, as stars already set in lText would break up later matches. The
  // plain reading is needed beside the undisguised one: a listed "ham" stands alone in "ham1", but
  // the second reading turns that into "hami".
  for (const std::string& lReading : {ToLower(aText), WithoutDisguise(ToLower(aText))}) {
    for (const std::string& lWord : words) Hide(lText, lReading, lWord, true);
    for (const std::string& lStem : stems) Hide(lText, lReading, lStem, false);
  }
  return lText;
}

void BadWordFilter::HideWebAddresses(std::string& aText) const {
  std::vector<std::string> lTokens = Split(aText, ' ');
  for (std::string& lToken : lTokens) {
    // Tokens are cut at spaces, so the whole token is covered, with any path or punctuation that
    // hangs on it.
    if (IsWebAddress(ToLower(lToken))) lToken.assign(lToken.size(), kCover);
  }
  aText = Join(lTokens, " ");
}

bool BadWordFilter::IsWebAddress(std::string_view aToken) const {
  if (Contains(aToken, "://") || aToken.starts_with("www.")) return true;
  return std::ranges::any_of(domains, [aToken](const std::string& aDomain) {
    const size_t lDot = aToken.rfind("." + aDomain);
    // For the domain "com", "site.com/x" has its dot at 4 and '/' at 8, so it is an address;
    // "site.community" has a letter at 8 and is not. A dot at 0 has no name before it and does not
    // count.
    return lDot != std::string_view::npos && lDot > 0 && !IsLetterAt(aToken, lDot + 1 + aDomain.size());
  });
}

}  // namespace zyla
