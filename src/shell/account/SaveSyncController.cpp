/*
 * Fills two columns from the two copies of the save and makes the player's pick the current one.
 * Opening writes the names and amounts, and leaves the level lines to RefreshLocalizedText, which
 * a language change runs again. Either pick loads its copy through PersistentGameData and then
 * takes the common way through Reload, which ends in the "AvatarCreation" scene.
 */
#include "shell/account/SaveSyncController.h"

#include "engine/Engine.h"
#include "engine/render/Text.h"
#include "shell/audio/PlaySound.h"
#include "shell/loading/LoadingController.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/MenuTranslator.h"
#include "shell/settings/SettingsPopupController.h"
#include "state/PersistentGameData.h"

namespace zyla {

namespace {

// These texts hold no translated words, so a language change need not write them again.
void ShowCopy(const SaveFile& aCopy, Text& aName, Text& aFollowers, Text& aBucks, Text& aCoins) {
  aName.SetText(aCopy.playerName);
  aFollowers.SetText(std::to_string(aCopy.followers));
  aBucks.SetText(std::to_string(aCopy.zylaBucks));
  aCoins.SetText(std::to_string(aCopy.coins));
}

void ShowLevel(const SaveFile& aCopy, Text& aLevel, const std::string& aLevelPrefix) {
  // A copy saved during a street goal's level has its main progress parked.
  const int lProgress = aCopy.cachedMatch3Level >= 0 ? aCopy.cachedMatch3Level : aCopy.match3Level;
  // Levels count from 0 in the save and from 1 on the screen. With a match3Level of 3 and a
  // cachedMatch3Level of 11 the line shows 12, and with -1 cached it shows 4. The sum is made in
  // 64 bits, so even the largest int can't overflow.
  aLevel.SetText(fmt::format("{} {}", aLevelPrefix, int64_t{lProgress} + 1));
}

}  // namespace

void SaveSyncController::Describe(Type<SaveSyncController> aType) {
  OpenCloseComponentBase::Describe(aType);
  aType.Field("localName", &SaveSyncController::localName)
      .Field("localLevel", &SaveSyncController::localLevel)
      .Field("localFollowers", &SaveSyncController::localFollowers)
      .Field("localBucks", &SaveSyncController::localBucks)
      .Field("localCoins", &SaveSyncController::localCoins)
      .Field("cloudName", &SaveSyncController::cloudName)
      .Field("cloudLevel", &SaveSyncController::cloudLevel)
      .Field("cloudFollowers", &SaveSyncController::cloudFollowers)
      .Field("cloudBucks", &SaveSyncController::cloudBucks)
      .Field("cloudCoins", &SaveSyncController::cloudCoins)
      .Field("menuTranslator", &SaveSyncController::menuTranslator)
      .Action("LoadLocalSave", &SaveSyncController::LoadLocalSave)
      .Action("LoadCloudSave", &SaveSyncController::LoadCloudSave);
}

void SaveSyncController::OnEnable() {
  OpenCloseComponentBase::OnEnable();
  if (const auto lLanguages = LocalizationManager::Instance()) {
    lLanguages->OnLanguageChange.Add(this, &SaveSyncController::RefreshLocalizedText);
  }
}

void SaveSyncController::OnDisable() {
  OpenCloseComponentBase::OnDisable();
  // The manager may be gone by now, for example when everything is being torn down, so it is
  // looked up again.
  if (const auto lLanguages = LocalizationManager::Instance()) lLanguages->OnLanguageChange.Remove(this);
}

void SaveSyncController::PrepareOpen() {
  OpenCloseComponentBase::PrepareOpen();
  const PersistentGameData& lGame = *PersistentGameData::Instance();
  // Either copy may be missing, and its column then keeps the texts it had.
  if (lGame.LocalFile()) ShowCopy(*lGame.LocalFile(), *localName, *localFollowers, *localBucks, *localCoins);
  if (lGame.CloudFile()) ShowCopy(*lGame.CloudFile(), *cloudName, *cloudFollowers, *cloudBucks, *cloudCoins);
  RefreshLocalizedText();
  PlayUiSound("PopupOpen");
}

void SaveSyncController::RefreshLocalizedText() {
  const PersistentGameData& lGame = *PersistentGameData::Instance();
  const std::string lLevelPrefix = menuTranslator->GetAltText("LevelPrefix");
  if (lGame.LocalFile()) ShowLevel(*lGame.LocalFile(), *localLevel, lLevelPrefix);
  if (lGame.CloudFile()) ShowLevel(*lGame.CloudFile(), *cloudLevel, lLevelPrefix);
}

void SaveSyncController::LoadLocalSave() {
  PersistentGameData::Instance()->LoadLocalSave();
  Reload();
}

void SaveSyncController::LoadCloudSave() {
  PersistentGameData::Instance()->LoadCloudSave();
  Reload();
}

// Comes after the picked copy is loaded, so that the cleared merge flag, the dirty mark and the
// sound switches all apply to that copy and not to the one it replaced.
void SaveSyncController::Reload() {
  PersistentGameData& lGame = *PersistentGameData::Instance();
  lGame.SetMergedAccounts(false);
  lGame.MarkDirty();
  ApplySoundSwitches();
  Close();
  LoadingController::Instance()->StartLoadToScene("AvatarCreation");
}

}  // namespace zyla
