// Who the characters are, and what the story can ask them to do.
#pragma once

#include <bit>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Enum.h"

namespace zyla {

template <class T>
class Type;

namespace ZylaCharacter {

// Flags: a value names one character or a group. All leaves out the mall's mannequins.
NAMED_ENUM(ID, None = 0, Narrator = 1, Player = 2, Mirelle = 4, Tavi = 8, Nerissa = 16, Rennie = 32, ZylaPack = 60,
           Belva = 64, Dorra = 128, Duocats = 192, Marlowe = 256, Quenna = 512, Isolde = 1024, Corin = 2048,
           Fenwick = 4096, Wynne = 8192, MallMannequinA = 16384, MallMannequinB = 32768, MallMannequinC = 65536,
           Tamsin = 131072, Wendel = 262144, Aurette = 524288, Helka = 1048576, All = 1982463);

NAMED_ENUM(Pose, Neutral, Idle_01, Idle_02, POS_01 = 1001, POS_02, POS_03, POS_04, POS_05, POS_06, POS_07,
           NewTop = 2001, NewBottoms, NewShoe);

NAMED_ENUM(Expression, Neutral, Happy, Sad, Angry, Confused, Winking);

constexpr ID operator|(ID aLeft, ID aRight) {
  return static_cast<ID>(static_cast<int>(aLeft) | static_cast<int>(aRight));
}
constexpr bool Includes(ID aGroup, ID aMembers) { return (aGroup | aMembers) == aGroup; }

// The values of an enumeration that have one bit each, each bit once, in ascending order.
template <class T>
std::vector<T> GetPowerOfTwoValues() {
  std::vector<T> lValues;
  unsigned lSeen = 0;
  for (const T lValue : EnumValues<T>()) {
    const auto lBits = static_cast<unsigned>(lValue);
    if (std::has_single_bit(lBits) && (lSeen & lBits) == 0) {
      lSeen |= lBits;
      lValues.push_back(lValue);
    }
  }
  return lValues;
}

// The single characters among the flags, in ascending order; never a group.
std::vector<ID> IterateCharacters(ID aCharacterFlags);

// Nothing for the player, the narrator and groups without a name.
std::optional<std::string> DisplayName(ID aCharacter);

// The animator triggers.
std::string TriggerName(Pose aPose);
std::string TriggerName(Expression aExpression);

}  // namespace ZylaCharacter

NAMED_ENUM(PronounType, Female, NonBinary, Male);

// The characters who can be dressed up.
NAMED_ENUM(MannequinNPCType, NONE, QUENNA, ISOLDE, CORIN, FENWICK, WYNNE, MALL_MODEL_1, MALL_MODEL_2, MALL_MODEL_3,
           TAMSIN, WENDEL, AURETTE, HELKA);

// One character standing at one of a scene's targets.
struct MannequinTargetSettings {
  static void Describe(Type<MannequinTargetSettings> aType);
  bool operator==(const MannequinTargetSettings&) const = default;

  std::string targetId;
  ZylaCharacter::ID characterId = ZylaCharacter::ID::None;
};

}  // namespace zyla
