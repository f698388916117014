// The twelve things a player can hold an amount of, and the two forms in which an amount of one is promised.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Enum.h"

namespace zyla {

template <class T>
class Type;

NAMED_ENUM(Currencies, LIVES, INFINITE_LIVES, COINS, ZYLA_BUCKS, BANK, FOLLOWERS, BOOSTER_CAMERAS, BOOSTER_CARPET,
           BOOSTER_LIPSTICK, BOOSTER_GLITTERBOMB, ELITE_BOOSTER_BLOCKED, ELITE_BOOSTER_PRIVATE_JET);

// Takes a member's exact name or its number. Nothing when the text is neither.
std::optional<Currencies> ParseCurrency(std::string_view aText);

// A reward that is ready to be paid with PersistentGameData::Pay.
struct RewardGroup {
  static void Describe(Type<RewardGroup> aType);
  bool operator==(const RewardGroup&) const = default;

  Currencies rewardType = Currencies::LIVES;
  int value = 0;
};

// A reward as remote payloads write it.
struct RewardDefinition {
  static void Describe(Type<RewardDefinition> aType);

  // Nothing, and a log line, when rewardID names no currency.
  std::optional<RewardGroup> GetReward() const;

  std::string rewardID;
  int value = 0;
};

}  // namespace zyla
