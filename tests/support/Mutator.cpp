/*
 * Damages a text in one random way and keeps a description of what it did. Mutate cuts the text,
 * overwrites bytes or, if it parses as JSON, changes one value in its tree. For the last, Replace
 * walks to the chosen value and Damaged swaps it, removes it or, if it is a string that holds
 * JSON, sends it back through Mutate. These steps share one random stream and one description, so
 * adding or reordering a draw changes what a given seed produces.
 */
#include "support/Mutator.h"

#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <limits>

#include "engine/base/Strings.h"

namespace zyla {
namespace {

// Counts the value itself and everything below it, in the order in which Replace visits them:
// [5,[6,7]] gives 5, for the two arrays and the three numbers. The two functions must agree, or an
// index could miss its value.
int CountValues(const Json& aValue) {
  int lCount = 1;
  for (const Json& lItem : aValue.Items()) lCount += CountValues(lItem);
  for (const auto& [lKey, lMember] : aValue.Members()) lCount += CountValues(lMember);
  return lCount;
}

// Marks a value for removal from the array or object that holds it.
const Json kRemoved = Json::Object({{"\x01removed", Json()}});

}  // namespace

std::string Mutator::Mutate(std::string_view aText) {
  if (aText.empty()) return "\x01";
  // A draw can leave the text as it was, for instance when a byte is overwritten with itself, so
  // it draws again until something differs.
  for (;;) {
    std::string lDamaged;
    const std::optional<Json> lJson = Json::Parse(aText);
    // The upper bound is exclusive. For JSON, one draw in ten cuts, three overwrite bytes and six
    // change the structure; for other text the range stops at 3, so the structure branch, which
    // needs the parsed value, is never reached.
    const int lKind = random.Range(0, lJson ? 10 : 4);
    if (lKind == 0) {
      lDamaged = Truncate(aText);
    } else if (lKind < 4) {
      lDamaged = FlipBytes(aText);
    } else {
      lDamaged = MutateStructure(*lJson).Dump();
    }
    if (lDamaged != aText) return lDamaged;
  }
}

std::string Mutator::Truncate(std::string_view aText) {
  // The length is always below the full size, so a cut takes at least one byte and may leave
  // nothing.
  const int lLength = random.Range(0, static_cast<int>(aText.size()));
  last = fmt::format("cut to {} bytes", lLength);
  return std::string(aText.substr(0, static_cast<size_t>(lLength)));
}

std::string Mutator::FlipBytes(std::string_view aText) {
  std::string lText(aText);
  const int lFlips = random.Range(1, 5);
  last = "flipped bytes at";
  for (int i = 0; i < lFlips; ++i) {
    // The text must not be empty here, which Mutate sees to. The same place can be drawn twice, so
    // fewer bytes may change than the count says.
    const auto lAt = static_cast<size_t>(random.Range(0, static_cast<int>(lText.size())));
    // A syntax character, an odd byte or a random one.
    constexpr char kTricky[] = "{}[]\",:\\0-e.\x00\xff\xc3";
    // The size less 1 leaves out the literal's closing zero, but the zero byte written inside it
    // can still be picked.
    lText[lAt] = random.Range(0, 2) == 0 ? kTricky[random.Range(0, static_cast<int>(sizeof kTricky) - 1)]
                                         : static_cast<char>(random.Range(0, 256));
    last += fmt::format(" {}", lAt);
  }
  return lText;
}

Json Mutator::MutateStructure(const Json& aValue) {
  int lIndex = random.Range(0, CountValues(aValue));
  last.clear();
  Json lDamaged = Replace(aValue, lIndex);
  // If the root itself is taken out, there is nothing to remove it from, so null stands in for it.
  return lDamaged == kRemoved ? Json() : lDamaged;
}

// Copies the tree, counting aIndex down at each value visited, parents before children; the value
// that finds it at 0 is damaged. In [5,[6,7]], index 3 passes the outer array, 5 and the inner
// array, and lands on 6, and the description then begins with "1/0/".
Json Mutator::Replace(const Json& aValue, int& aIndex) {
  if (aIndex-- == 0) return Damaged(aValue);
  if (aValue.IsArray()) {
    std::vector<Json> lItems;
    for (size_t i = 0; i < aValue.Items().size(); ++i) {
      // Noted before the call, which changes aIndex. Only the item in which the index fell below
      // zero lies on the path to the damage; later ones are copied whole and must not add to the
      // description.
      const bool lSearching = aIndex >= 0;
      Json lCopy = lSearching ? Replace(aValue.Items()[i], aIndex) : aValue.Items()[i];
      if (lSearching && aIndex < 0) last = fmt::format("{}/{}", i, last);
      if (!(lCopy == kRemoved)) lItems.push_back(std::move(lCopy));
    }
    return Json::Array(std::move(lItems));
  }
  if (aValue.IsObject()) {
    Json lObject = Json::Object();
    for (const auto& [lKey, lMember] : aValue.Members()) {
      const bool lSearching = aIndex >= 0;
      Json lCopy = lSearching ? Replace(lMember, aIndex) : lMember;
      if (lSearching && aIndex < 0) last = lKey + "/" + last;
      if (!(lCopy == kRemoved)) lObject.Set(lKey, std::move(lCopy));
    }
    return lObject;
  }
  return aValue;
}

Json Mutator::Damaged(const Json& aValue) {
  // A string that holds JSON, such as a record in a save or a key of the title data, is damaged inside.
  if (aValue.IsString() && Json::Parse(aValue.AsString()) && random.Range(0, 3) != 0) {
    std::string lInner = Mutate(aValue.AsString());
    // The inner Mutate has overwritten the description, so the mark goes in front of it, and the
    // callers of Damaged then put the outer path before that.
    last = "inside, " + last;
    return lInner;
  }
  const std::array<Json, 17> lReplacements{Json(),
                                           Json(true),
                                           Json("text"),
                                           Json(""),
                                           Json(-1),
                                           Json(0),
                                           Json(std::numeric_limits<int>::max()),
                                           Json(std::numeric_limits<int>::min()),
                                           Json(std::numeric_limits<int64_t>::max()),
                                           Json(-1e300),
                                           Json(1e300),
                                           Json(0.5),
                                           Json(-0.5),
                                           Json::Array(),
                                           Json::Object(),
                                           Json::Array({Json(1), Json("two"), Json::Object()}),
                                           Json(std::string(20000, 'x'))};
  // The two picks past the end of the list mean removal, so 2 draws in 19 take the value out.
  const int lPick = random.Range(0, static_cast<int>(lReplacements.size()) + 2);
  if (lPick >= static_cast<int>(lReplacements.size())) {
    last += "taken out";
    return kRemoved;
  }
  const Json& lNew = lReplacements[static_cast<size_t>(lPick)];
  // Cut to 40 characters, since the longest replacement has 20000.
  last += "now " + lNew.Dump().substr(0, 40);
  return lNew;
}

int Mutator::Count(int aDefault) {
  const char* lAsked = std::getenv("ZYLA_MUTATIONS");
  const std::optional<int> lCount = lAsked ? ParseInt(lAsked) : std::nullopt;
  // A setting that is missing, is no number or is not above zero falls back to the default.
  return lCount && *lCount > 0 ? *lCount : aDefault;
}

}  // namespace zyla
