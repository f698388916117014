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

void SaveSyncController::Summary::Describe(Type<Summary> aType) {
  aType.Field("playerName", &Summary::playerName)
      .Field("level", &Summary::level)
      .Field("followers", &Summary::followers)
      .Field("bucks", &Summary::bucks)
      .Field("coins", &Summary::coins);
}

void SaveSyncController::Summary::Show(const SaveFile& aCopy) const {
  playerName->SetText(aCopy.playerName);
  followers->SetText(std::to_string(aCopy.followers));
  bucks->SetText(std::to_string(aCopy.zylaBucks));
  coins->SetText(std::to_string(aCopy.coins));
}

void SaveSyncController::Summary::ShowLevel(const SaveFile& aCopy, const std::string& aLevelPrefix) const {
  // A copy saved during a street goal's level has its main progress parked.
  const int lProgress = aCopy.cachedMatch3Level >= 0 ? aCopy.cachedMatch3Level : aCopy.match3Level;
  level->SetText(fmt::format("{} {}", aLevelPrefix, int64_t{lProgress} + 1));
}

void SaveSyncController::Describe(Type<SaveSyncController> aType) {
  OpenCloseComponentBase::Describe(aType);
  aType.Field("local", &SaveSyncController::local)
      .Field("cloud", &SaveSyncController::cloud)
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
  if (const auto lLanguages = LocalizationManager::Instance()) lLanguages->OnLanguageChange.Remove(this);
}

void SaveSyncController::PrepareOpen() {
  OpenCloseComponentBase::PrepareOpen();
  const PersistentGameData& lGame = *PersistentGameData::Instance();
  if (lGame.LocalFile()) local.Show(*lGame.LocalFile());
  if (lGame.CloudFile()) cloud.Show(*lGame.CloudFile());
  RefreshLocalizedText();
  PlayUiSound("PopupOpen");
}

void SaveSyncController::RefreshLocalizedText() {
  const PersistentGameData& lGame = *PersistentGameData::Instance();
  const std::string lLevelPrefix = menuTranslator->GetAltText("LevelPrefix");
  if (lGame.LocalFile()) local.ShowLevel(*lGame.LocalFile(), lLevelPrefix);
  if (lGame.CloudFile()) cloud.ShowLevel(*lGame.CloudFile(), lLevelPrefix);
}

void SaveSyncController::LoadLocalSave() {
  PersistentGameData::Instance()->LoadLocalSave();
  Reload();
}

void SaveSyncController::LoadCloudSave() {
  PersistentGameData::Instance()->LoadCloudSave();
  Reload();
}

void SaveSyncController::Reload() {
  PersistentGameData& lGame = *PersistentGameData::Instance();
  lGame.SetMergedAccounts(false);
  lGame.MarkDirty();
  ApplySoundSwitches();
  Close();
  LoadingController::Instance()->StartLoadToScene("AvatarCreation");
}

}  // namespace zyla
