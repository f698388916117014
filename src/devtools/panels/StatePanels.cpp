/*
 * Offers small actions on the saved state: shifting the server clock, emptying the save, clearing
 * ad and goal timers, overriding street goals and loading a scene. Most of them change
 * PersistentGameData or a backend setting directly and then mark the data dirty where it must be
 * written. The panels share no state of their own. Only the clock label and the goal dropdowns
 * need setting up when they are created.
 */
#include "devtools/panels/StatePanels.h"

#include "engine/Engine.h"
#include "engine/platform/Environment.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Text.h"
#include "engine/ui/Dropdown.h"
#include "shell/ads/AdManager.h"
#include "state/PersistentGameData.h"
#include "state/backend/PlayFabManager.h"
#include "state/save/FileUtilites.h"
#include "story/data/StoryDataSO.h"

namespace zyla {

void DebugSaveFileMenu::Describe(Type<DebugSaveFileMenu> aType) {
  aType.Field("serverTimeOffsetText", &DebugSaveFileMenu::serverTimeOffsetText)
      .Action("IncrementServerTimeOffset", &DebugSaveFileMenu::IncrementServerTimeOffset)
      .Action("DecrementServerTimeOffset", &DebugSaveFileMenu::DecrementServerTimeOffset)
      .Action("ResetSaveFile", &DebugSaveFileMenu::ResetSaveFile)
      .Action("ForceDailyReset", &DebugSaveFileMenu::ForceDailyReset)
      .Action("ForceResetSaveFileVersionNumber", &DebugSaveFileMenu::ForceResetSaveFileVersionNumber);
}

void DebugSaveFileMenu::Refresh() {
  const TimeSpan lOffset = PlayFabManager::ServerTimeOffset();
  // The label is hidden while the clock is not shifted, so seeing it at all means that an offset
  // is in force.
  serverTimeOffsetText->SetActive(lOffset != TimeSpan());
  serverTimeOffsetText->SetText("Offset: " + lOffset.ToString());
}

void DebugSaveFileMenu::ShiftClock(int aHours) {
  // Bound as a reference, so the assignment below moves the shared offset itself. A copy, as in
  // Refresh, would change nothing.
  TimeSpan& lOffset = PlayFabManager::ServerTimeOffset();
  // Shifts add up: three steps forward and one back leave an offset of 2 hours.
  lOffset = lOffset + TimeSpan::FromHours(aHours);
  Refresh();
}

void DebugSaveFileMenu::ResetSaveFile() {
  const std::string lPath = Environment::Current().dataFolder + "/" + PersistentGameData::FILE_NAME;
  // The backup goes first, and a failure there skips the write, so the main file is emptied only
  // once the backup has been deleted. Either failure returns before the server's copy is touched.
  if (!Files().Delete(FileUtilites::GetBackupPath(lPath)) || !Files().Write(lPath, "")) {
    return Log::Error("[Debug Save File Menu] - Unable to reset the save file: {}", Files().LastError());
  }
  // The success message waits for the server's answer, as the local files are already done by now.
  PlayFabManager::SetUserData(PlayFabManager::SAVE_KEY, "",
                              {this, [] { Log::Info("[Debug Save File Menu] - Save File Reset"); }});
}

void DebugSaveFileMenu::ForceDailyReset() { PersistentGameData::Instance()->PerformDailyReset(); }

void DebugSaveFileMenu::ForceResetSaveFileVersionNumber() {
  // This version is kept in the preferences and not in the game data, which is marked dirty
  // separately.
  Preferences::SetString("lastAppVersion", "0.0");
  PersistentGameData::Instance()->MarkDirty();
}

void DebugAdsMenuController::Describe(Type<DebugAdsMenuController> aType) {
  aType.Action("WatchRewardAd", &DebugAdsMenuController::WatchRewardAd)
      .Action("ResetAdTimers", &DebugAdsMenuController::ResetAdTimers);
}

void DebugAdsMenuController::WatchRewardAd() {
  AdManager& lAds = *AdManager::Instance();
  // The empty last argument means that this panel does nothing itself when the ad ends.
  lAds.WatchRewardedVideoAd(lAds.zylaBucksAdId, {});
}

void DebugAdsMenuController::ResetAdTimers() {
  AdSaveData& lAds = PersistentGameData::Instance()->AdData();
  // Each empty argument is a default value, which replaces the time stored for that ad.
  lAds.SetZylaBucksAdWatched({});
  lAds.SetMatch3ContinueAdWatched({});
  lAds.SetOutOfLivesAdWatched({});
  lAds.SetStreetGoalAdWatched({});
  // The interstitial timers are reset through the game data and not through AdSaveData, hence the
  // separate call.
  PersistentGameData::Instance()->Debug_ResetInterstitialAdTimers();
  PersistentGameData::Instance()->MarkDirty();
}

void DebugStreetGoalsMenu::Describe(Type<DebugStreetGoalsMenu> aType) {
  aType.Field("storyData", &DebugStreetGoalsMenu::storyData)
      .Field("goalSlotDropdowns", &DebugStreetGoalsMenu::goalSlotDropdowns)
      .Action("UI_ClearCooldowns", &DebugStreetGoalsMenu::UI_ClearCooldowns);
}

void DebugStreetGoalsMenu::OnCreate() {
  // The extra first entry shifts the goals by one, so option 3 stands for streetGoals[2].
  std::vector<std::string> lOptions{"No Override"};
  for (const auto& lGoal : storyData->streetGoals) lOptions.push_back(lGoal->displayName);
  for (size_t i = 0; i < goalSlotDropdowns.size(); ++i) {
    goalSlotDropdowns[i]->SetOptions(lOptions);
    // The slot number is captured by value because the loop is over when the handler runs.
    // Subtracting 1 undoes the shift, and No Override arrives as -1.
    goalSlotDropdowns[i]->onValueChanged.Add(this, [this, i](int aOption) { Override(i, aOption - 1); });
  }
}

void DebugStreetGoalsMenu::Override(size_t aSlot, int aGoalIndex) {
  Log::Info("Setting override to : {}", aGoalIndex);
  // A negative index stores an empty id, which stands for no override. The use of at throws if
  // there are more dropdowns than override slots.
  PersistentGameData::Instance()->streetGoalSlotOverrides.at(aSlot) =
      aGoalIndex < 0 ? "" : storyData->streetGoals[aGoalIndex]->id;
}

void DebugStreetGoalsMenu::UI_ClearCooldowns() {
  PersistentGameData::Instance()->ClearStreetGoalCooldownData();
  PersistentGameData::Instance()->MarkDirty();
}

void DebugGoToSceneButton::Describe(Type<DebugGoToSceneButton> aType) {
  aType.Field("scene", &DebugGoToSceneButton::scene).Action("GoToScene", &DebugGoToSceneButton::GoToScene);
}

void DebugGoToSceneButton::GoToScene() { Scenes::Load(scene); }

void DebugSocialLoginsMenu::Describe(Type<DebugSocialLoginsMenu> aType) {
  aType.Action("LoginWithApple", &DebugSocialLoginsMenu::LoginWithApple)
      .Action("LoginWithGooglePlay", &DebugSocialLoginsMenu::LoginWithGooglePlay);
}

}  // namespace zyla
