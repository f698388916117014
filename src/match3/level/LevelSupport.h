// Small questions and errands that the level's screens have in common. All of them do without a missing manager.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Callback.h"

namespace zyla {

class AdManager;
class MenuTranslator;

// Whether the player has a win streak that this level rewards and that a loss would end.
bool IsWinStreakAtStake();

// All sound stops while a rewarded ad shows, and comes back with its answer, whichever it is.
void PauseAudio();
void ResumeAudio();

// Silences the game for a rewarded ad. Without an ad manager the reward comes at once.
void WatchAdFor(std::string AdManager::* aPlacement, const Callback<>& aOnReward);

std::string Translate(const Ref<MenuTranslator>& aTranslator, const std::string& aKey, std::string_view aFallback = {});
// Fills in the variable NUMBER.
std::string WithNumber(std::string aText, int aNumber);
// The bucks icon and the amount.
std::string PriceText(int aBucks);
// Calls back at every change of language, for as long as the owner lives.
void FollowLanguage(const Callback<>& aOnChange);

}  // namespace zyla
