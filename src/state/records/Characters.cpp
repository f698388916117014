/*
 * Turns character flags, poses and expressions into the lists, names and trigger texts that other
 * code uses. Groups are taken apart bit by bit, whereas display names are looked up by the exact
 * value, so a group has a name only if it has an entry of its own.
 */
#include "state/records/Characters.h"

#include <algorithm>
#include <bit>

#include "engine/base/Strings.h"
#include "engine/data/Type.h"

namespace zyla {

namespace ZylaCharacter {

// ZylaPack, 60, gives Mirelle 4, Tavi 8, Nerissa 16 and Rennie 32. None gives an empty list, and
// All includes the narrator and the player.
std::vector<ID> IterateCharacters(ID aCharacterFlags) {
  std::vector<ID> lCharacters;
  for (const ID lId : GetPowerOfTwoValues<ID>()) {
    // A flag belongs when adding it changes nothing: 60 | 4 is still 60, but 60 | 64 is 124, so
    // Belva is not part of ZylaPack.
    if (Includes(aCharacterFlags, lId)) lCharacters.push_back(lId);
  }
  return lCharacters;
}

// Mirelle | Tavi is 12, which has no entry and so no name, though both have one alone. The table
// is built on the first call and kept.
std::optional<std::string> DisplayName(ID aCharacter) {
  // Everyone the dialogue box can name; the player, the narrator and the whole cast have no entry.
  static const std::vector<std::pair<ID, std::string>> displayNames{{ID::Mirelle, "Mirelle"},
                                                                    {ID::Tavi, "Tavi"},
                                                                    {ID::Nerissa, "Nerissa"},
                                                                    {ID::Rennie, "Rennie"},
                                                                    {ID::Belva, "Belva"},
                                                                    {ID::Dorra, "Dorra"},
                                                                    {ID::Marlowe, "Marlowe"},
                                                                    {ID::Quenna, "Quenna"},
                                                                    {ID::Isolde, "Isolde"},
                                                                    {ID::Corin, "Corin"},
                                                                    {ID::Fenwick, "Fenwick"},
                                                                    {ID::Wynne, "Wynne"},
                                                                    {ID::ZylaPack, "Zyla Pack"},
                                                                    {ID::Duocats, "Duocats"},
                                                                    {ID::MallMannequinA, "MannequinA"},
                                                                    {ID::MallMannequinB, "MannequinB"},
                                                                    {ID::MallMannequinC, "MannequinC"},
                                                                    {ID::Tamsin, "Tamsin"},
                                                                    {ID::Wendel, "Wendel"},
                                                                    {ID::Aurette, "Aurette"},
                                                                    {ID::Helka, "Helka"}};
  const auto lFound = std::ranges::find(displayNames, aCharacter, &std::pair<ID, std::string>::first);
  return lFound == displayNames.end() ? std::nullopt : std::optional(lFound->second);
}

// Neutral shares its trigger with Idle_01, which the default case also turns into "Idle 01". The
// three New poses need their own cases because their names have no underscore to become a space.
// POS_03 becomes "POS 03".
std::string TriggerName(Pose aPose) {
  switch (aPose) {
    case Pose::Neutral:
      return "Idle 01";
    case Pose::NewTop:
      return "New Top";
    case Pose::NewBottoms:
      return "New Bottoms";
    case Pose::NewShoe:
      return "New Shoe";
    default:
      return ReplaceAll(EnumName(aPose), "_", " ");
  }
}

// Happy gives "Face Happy". The names come from the enumeration, so renaming a value there changes
// the trigger that is asked for.
std::string TriggerName(Expression aExpression) { return "Face " + EnumName(aExpression); }

}  // namespace ZylaCharacter

void MannequinTargetSettings::Describe(Type<MannequinTargetSettings> aType) {
  aType.Field("targetId", &MannequinTargetSettings::targetId)
      .Field("characterId", &MannequinTargetSettings::characterId);
}

}  // namespace zyla
