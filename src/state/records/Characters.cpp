#include "state/records/Characters.h"

#include <bit>

#include "engine/base/Strings.h"
#include "engine/data/Type.h"

namespace zyla {

namespace ZylaCharacter {

std::vector<ID> IterateCharacters(ID aCharacterFlags) {
  std::vector<ID> lCharacters;
  for (const ID lId : EnumValues<ID>()) {
    if (std::has_single_bit(static_cast<unsigned>(lId)) && Includes(aCharacterFlags, lId)) lCharacters.push_back(lId);
  }
  return lCharacters;
}

std::optional<std::string> DisplayName(ID aCharacter) {
  switch (aCharacter) {
    case ID::None:
    case ID::Narrator:
    case ID::Player:
    case ID::All:
      return std::nullopt;
    case ID::ZylaPack:
      return "Zyla Pack";
    case ID::MallMannequinA:
      return "MannequinA";
    case ID::MallMannequinB:
      return "MannequinB";
    case ID::MallMannequinC:
      return "MannequinC";
    default:
      return IsDefined(aCharacter) ? std::optional(EnumName(aCharacter)) : std::nullopt;
  }
}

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

std::string TriggerName(Expression aExpression) { return "Face " + EnumName(aExpression); }

}  // namespace ZylaCharacter

void MannequinTargetSettings::Describe(Type<MannequinTargetSettings> aType) {
  aType.Field("targetId", &MannequinTargetSettings::targetId)
      .Field("characterId", &MannequinTargetSettings::characterId);
}

}  // namespace zyla
