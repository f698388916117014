/*
 * Puts the global managers behind small functions for the level's screens. Each manager is looked
 * up at the time of the call, and its absence has a plain result: audio stays as it is, a question
 * is answered with false, a text becomes its fallback.
 */
#include "match3/level/LevelSupport.h"

#include "engine/Engine.h"
#include "shell/ads/AdManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/MenuTranslator.h"
#include "shell/localization/TextVariableParser.h"
#include "state/PersistentGameData.h"
#include "state/tuning/ABTestContoller.h"

namespace zyla {

void PauseAudio() {
  if (const auto lAudio = AudioManager::Instance()) lAudio->PauseAllAudio();
}

void ResumeAudio() {
  if (const auto lAudio = AudioManager::Instance()) lAudio->ResumeAllAudio();
}

bool IsWinStreakAtStake() {
  const auto lTuning = ABTestContoller::Instance();
  const auto lGame = PersistentGameData::Instance();
  return lTuning && lTuning->UseLossAversionStack() && lGame && !lGame->StreetGoalInProgress() && lGame->winStreak > 0;
}

void WatchAdFor(std::string AdManager::* aPlacement, const Callback<>& aOnReward) {
  const auto lAds = AdManager::Instance();
  if (!lAds) return aOnReward();
  PauseAudio();
  // The callback is copied, since the ad ends long after this function has returned and a
  // reference could dangle. Sound resumes before the reward runs.
  const auto lResumeAndReward = [aOnReward] {
    ResumeAudio();
    aOnReward();
  };
  // aPlacement points to a member, so the placement's text is read from the live manager here.
  lAds->WatchRewardedVideoAd((*lAds).*aPlacement, {lAds, lResumeAndReward}, {lAds, &ResumeAudio});
}

std::string Translate(const Ref<MenuTranslator>& aTranslator, const std::string& aKey, std::string_view aFallback) {
  // All three are needed. An empty key gives the fallback even when a translator is present.
  const bool lCanTranslate = aTranslator && !aKey.empty() && LocalizationManager::Instance();
  return lCanTranslate ? aTranslator->GetAltText(aKey) : std::string(aFallback);
}

std::string WithNumber(std::string aText, int aNumber) {
  return TextVariableParser::ReplaceOccurrences(std::move(aText), "NUMBER", std::to_string(aNumber));
}

std::string PriceText(int aBucks) { return fmt::format("<sprite=0> {}", aBucks); }

void FollowLanguage(const Callback<>& aOnChange) {
  if (const auto lManager = LocalizationManager::Instance())
    lManager->OnLanguageChange.Add(aOnChange.GetOwner(), aOnChange);
}

}  // namespace zyla
