/*
 * Builds the standings around the player and the bar for the next reward tier. Initialize empties
 * the list, draws the bar from the score known so far and, if the player is signed in, sends one
 * request. The answer becomes rows in AddRow, which also notes the player's own row and score, and
 * the bar is then drawn again. LateUpdate later scrolls to the noted row. The inProgress flag is
 * raised before the request and lowered by both callbacks, so two requests never overlap.
 */
#include "liveops/events/LiveEventLeaderboardController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/ui/ScrollView.h"
#include "liveops/events/LiveEventManager.h"
#include "state/PersistentGameData.h"
#include "state/backend/PlayFabManager.h"

namespace zyla {

void LeaderboardEntry::Describe(Type<LeaderboardEntry> aType) {
  aType.Field("positionText", &LeaderboardEntry::positionText)
      .Field("nameText", &LeaderboardEntry::nameText)
      .Field("scoreText", &LeaderboardEntry::scoreText)
      .Field("image", &LeaderboardEntry::image);
}

void LeaderboardEntry::Initialize(int aPosition, const std::string& aName, int aScore) const {
  positionText->SetText(fmt::format("{}.", aPosition));
  nameText->SetText(aName);
  scoreText->SetText(std::to_string(aScore));
}

// The colour goes to the name alone; the position and score keep theirs.
void LeaderboardEntry::SetSprite(Asset<Sprite> aSprite, Color aColor) const {
  image->SetSprite(std::move(aSprite));
  nameText->color = aColor;
}

void LiveEventLeaderboardController::Describe(Type<LiveEventLeaderboardController> aType) {
  using Board = LiveEventLeaderboardController;
  aType.Field("entryPrefab", &Board::entryPrefab)
      .Field("leaderboardContent", &Board::leaderboardContent)
      .Field("scrollRect", &Board::scrollRect)
      .Field("spinner", &Board::spinner)
      .Field("podiumSprite", &Board::podiumSprite)
      .Field("podiumColor", &Board::podiumColor)
      .Field("playerSprite", &Board::playerSprite)
      .Field("playerColor", &Board::playerColor)
      .Field("rewardProgressFill", &Board::rewardProgressFill)
      .Field("targetRewardText", &Board::targetRewardText)
      .Field("currentRewardText", &Board::currentRewardText)
      .Field("currentRewardTextTransform", &Board::currentRewardTextTransform)
      .Field("currentRewardTextPosYMin", &Board::currentRewardTextPosYMin)
      .Field("currentRewardTextPosYMax", &Board::currentRewardTextPosYMax);
}

bool LiveEventLeaderboardController::IsEventActive() const {
  return static_cast<bool>(LiveEventManager::PicturePerfectEvent());
}

// The answer may come before the list is on the screen and laid out.
void LiveEventLeaderboardController::LateUpdate() {
  // Waits while the row is inactive, then empties the reference as it scrolls, so the list jumps
  // once for each answer and the player can scroll freely afterwards.
  if (currentPlayerEntry && currentPlayerEntry->IsActive())
    scrollRect->ScrollTo(*std::exchange(currentPlayerEntry, {}));
}

void LiveEventLeaderboardController::Initialize() {
  const auto lEvent = LiveEventManager::PicturePerfectEvent();
  // Leaving while a request is pending keeps the rows from being cleared under an answer that is
  // still to come.
  if (!lEvent || inProgress) return;
  ClearLeaderboard();
  SetRewardTargetAndFill();
  // Without a sign-in the list stays empty, but the bar above has already been drawn.
  if (PlayFabManager::IsLoggedIn()) GetLeaderboardAroundPlayer(lEvent->Definition().leaderboardId);
}

void LiveEventLeaderboardController::GetLeaderboardAroundPlayer(const std::string& aLeaderboardId) {
  constexpr int kCurrentVersion = -1;
  // Set before the call, so that an answer given at once would still lower the flag last.
  SetInProgress(true);
  PlayFabManager::GetLeaderboardAroundPlayer(aLeaderboardId, {}, PlayFabManager::LEADERBOARD_RESULTS_MAX,
                                             kCurrentVersion, {.showDisplayName = true},
                                             {this, &LiveEventLeaderboardController::GetLeaderboardAroundPlayerSuccess},
                                             {this, &LiveEventLeaderboardController::GetLeaderboardAroundPlayerError});
}

void LiveEventLeaderboardController::GetLeaderboardAroundPlayerError(const PlayFabError& /*aError*/) {
  SetInProgress(false);
}

void LiveEventLeaderboardController::ClearLeaderboard() const { leaderboardContent->DestroyChildren(); }

float LiveEventLeaderboardController::GetPercentageFromValueInBounds(float aValue, float aLower, float aUpper) {
  // 150 between 100 and 300 gives 0.25. The result is not limited: a value outside the bounds
  // gives less than 0 or more than 1, so the caller clamps it. The bounds must differ.
  return (aValue - aLower) / (aUpper - aLower);
}

float LiveEventLeaderboardController::GetValueFromPercentageInBounds(float aPercentage, float aLower, float aUpper) {
  // The upper bound may be the smaller number, as it is for the text's height: a quarter of the
  // way from 275 to -205.75 is 154.8125.
  return aLower + (aUpper - aLower) * aPercentage;
}

void LiveEventLeaderboardController::GetLeaderboardAroundPlayerSuccess(const Leaderboard& aResult) {
  for (size_t i = 0; i < aResult.size(); ++i) {
    // Players without a score above zero get no row.
    if (aResult[i].statValue > 0) AddRow(aResult[i], i < PODIUM_POSITIONS);
  }
  SetInProgress(false);
  // AddRow may just have changed currentPlayerScore, so the bar drawn in Initialize is out of
  // date.
  SetRewardTargetAndFill();
}

void LiveEventLeaderboardController::SetInProgress(bool aInProgress) {
  inProgress = aInProgress;
  spinner->SetActive(aInProgress);
}

void LiveEventLeaderboardController::AddRow(const PlayerLeaderboardEntry& aEntry, bool aIsOnPodium) {
  const bool lIsPlayer = aEntry.playFabId == PlayFabManager::CurrentUser().id;
  // The id is the last resort, for an account without a display name.
  std::string lName = aEntry.displayName.empty() ? aEntry.playFabId : aEntry.displayName;
  // A name chosen while the server could not be reached never became the account's: the player's own row shows
  // it rather than the account's id.
  if (const auto lGame = PersistentGameData::Instance();
      lIsPlayer && aEntry.displayName.empty() && lGame && !lGame->playerName.empty()) {
    lName = lGame->playerName;
  }
  const auto lRow = entryPrefab->Instantiate<LeaderboardEntry>(leaderboardContent);
  // Positions arrive counted from zero, so position 0 is shown as "1.".
  lRow->Initialize(aEntry.position + 1, lName, aEntry.statValue);
  if (aIsOnPodium) lRow->SetSprite(podiumSprite, podiumColor);
  if (!lIsPlayer) return;
  // Applied after the podium's look, so the player's own look wins on a row that qualifies for
  // both.
  lRow->SetSprite(playerSprite, playerColor);
  currentPlayerEntry = &lRow->GetObject();
  currentPlayerScore = aEntry.statValue;
}

// Measured against the first tier not yet paid, or the last.
void LiveEventLeaderboardController::SetRewardTargetAndFill() const {
  const auto lEvent = LiveEventManager::PicturePerfectEvent();
  if (!lEvent) return;
  const auto& lTiers = lEvent->Definition().progressTiers;
  // Once the last tier is paid the index would run past the end: with three tiers, a record of 3
  // is brought back to 2.
  const int lTier = std::clamp(lEvent->Record().currentRewardTier, 0, static_cast<int>(lTiers.size()) - 1);
  // The bar starts at the previous tier's threshold, or at zero for the first. With thresholds 100
  // and 300, tier 1 and a score of 150, it runs from 100 to 300 and is a quarter full.
  const int lFloor = lTier > 0 ? lTiers[lTier - 1].scoreThreshold : 0;
  const int lTarget = lTiers[lTier].scoreThreshold;
  const float lFill =
      std::clamp(GetPercentageFromValueInBounds(static_cast<float>(currentPlayerScore), static_cast<float>(lFloor),
                                                static_cast<float>(lTarget)),
                 0.0F, 1.0F);

  currentRewardText->SetText(std::to_string(currentPlayerScore));
  targetRewardText->SetText(std::to_string(lTarget));
  rewardProgressFill->fillAmount = lFill;
  currentRewardTextTransform->GetPlacement().position.y =
      GetValueFromPercentageInBounds(lFill, currentRewardTextPosYMin, currentRewardTextPosYMax);
}

}  // namespace zyla
