/*
 * Runs the boot scene as a chain of callbacks. Boot leads to BeginLogin, and both outcomes of the
 * sign-in read the save and end in RegisterBuiltInBundles, whose result decides which canvas is
 * shown. Consent runs beside this chain: InitializePlugins may open a popup but returns at once,
 * so the bundles are registered while the player is still reading. GoToScene is where a missing
 * consent holds the player back. The loading lock is taken in Boot and released when the bundles
 * report their result.
 */
#include "app/boot/PlayFabLoginController.h"

#include "app/boot/StartUp.h"
#include "engine/Engine.h"
#include "engine/Runtime.h"
#include "engine/render/Canvas.h"
#include "engine/render/Text.h"
#include "engine/ui/Slider.h"
#include "shell/agegate/AgeGateMenuController.h"
#include "shell/localization/MenuTranslator.h"
#include "shell/panels/AndroidBackButtonController.h"
#include "shell/settings/WebLinks.h"
#include "state/PersistentGameData.h"

namespace zyla {

using Self = PlayFabLoginController;

void PlayFabLoginController::Describe(Type<PlayFabLoginController> aType) {
  aType.Field("mainCanvas", &Self::mainCanvas)
      .Field("updateRequiredCanvas", &Self::updateRequiredCanvas)
      .Field("updateProgressCanvas", &Self::updateProgressCanvas)
      .Field("httpErrorCanvas", &Self::httpErrorCanvas)
      .Field("networkErrorCanvas", &Self::networkErrorCanvas)
      .Field("playFabErrorCanvas", &Self::playFabErrorCanvas)
      .Field("outOfMemoryCanvas", &Self::outOfMemoryCanvas)
      .Field("incorrectDownloadCanvas", &Self::incorrectDownloadCanvas)
      .Field("fetchingDownloadSizeCanvas", &Self::fetchingDownloadSizeCanvas)
      .Field("startDownloadCanvas", &Self::startDownloadCanvas)
      .Field("incorrectVersionCanvas", &Self::incorrectVersionCanvas)
      .Field("loadingIndicatorAnimator", &Self::loadingIndicatorAnimator)
      .Field("playButtonAnimator", &Self::playButtonAnimator)
      .Field("progressTitle", &Self::progressTitle)
      .Field("progressText", &Self::progressText)
      .Field("progressBar", &Self::progressBar)
      .Field("progressIcon", &Self::progressIcon)
      .Field("progressDoneIcon", &Self::progressDoneIcon)
      .Field("downloadContinueButton", &Self::downloadContinueButton)
      .Field("downloadSizeText", &Self::downloadSizeText)
      .Field("consentPopup", &Self::consentPopup)
      .Field("ageGate", &Self::ageGate)
      .Field("downloadMenuTranslator", &Self::downloadMenuTranslator)
      .Field("defaultLevelsMetaData", &Self::defaultLevelsMetaData)
      .Action("GoToGameStart", &Self::GoToGameStart)
      .Action("GoToScene", &Self::GoToScene)
      .Action("BeginLogin", &Self::BeginLogin)
      .Action("GetHashFile", &Self::GetHashFile)
      .Action("BeginAssetBundleUpdate", &Self::BeginAssetBundleUpdate)
      .Action("OpenStorePage", &Self::OpenStorePage)
      .Action("ExitApp", &Self::ExitApp);
}

Routine PlayFabLoginController::Boot() {
  co_await EndOfFrame();
  AssetBundleManager::Instance()->UnloadAllBundles();
  // The controller may come into being some frames after this scene, so its instance is polled
  // once a frame before the lock is taken.
  while (!LoadingController::Instance()) {
    Log::Info("Waiting for LoadingController instance...");
    co_await NextFrame();
  }
  loadLock.Take();
  BeginLogin();
  if (const auto lBackKey = AndroidBackButtonController::Instance()) {
    // Clearing first drops whatever an earlier screen left on the stack, so that the back key
    // quits from here.
    lBackKey->ClearStack();
    lBackKey->AddBackButtonActionToStack({this, &Self::ExitApp});
  }
}

void PlayFabLoginController::BeginLogin() {
  // An empty reference equals none of the assigned canvases, so this hides them all. BeginLogin is
  // also a named action and can run again while an error notice is showing.
  ShowOnly({});
  // From here the login callbacks carry the chain on. A player who is already signed in skips the
  // reading of the save, the server time and the title data.
  if (!PlayFabManager::IsLoggedIn()) return DefaultLogin();
  // The scene may have been reloaded, after a lost connection, with the consent still open.
  if (!StartUp::HaveServicesStarted()) InitializePlugins();
  RegisterBuiltInBundles();
}

void PlayFabLoginController::DefaultLogin() {
  // The login answers through callbacks after this method has returned, so a member keeps the
  // object alive until then.
  loginProcess = std::make_unique<PlayFabLoginWithAndroid>();
  loginProcess->LoginToPlayFab({this, &Self::OnLoginSuccess}, {this, &Self::OnLoginError});
}

void PlayFabLoginController::OnLoginSuccess() {
  // The save comes first, because both the level progress and the consent below are read from it.
  StartUp::ReadSave();
  // With 50 built-in levels, a progress of 49 gives true and 50 gives false. Without the asset the
  // flag is false.
  ignoreAssetBundles = defaultLevelsMetaData &&
                       PersistentGameData::Instance()->Match3LevelProgress() < defaultLevelsMetaData->defaultLevelCount;
  InitializePlugins();
  // A failure to get the time goes straight to the bundles, passing over the deep link flag and
  // the title data.
  PlayFabManager::GetServerTime({this, &Self::HandleServerTime}, {this, &Self::RegisterBuiltInBundles});
}

// A failed sign-in does not end the boot. The save is still read and the bundles are still
// registered, but neither the server time nor the title data is asked for.
void PlayFabLoginController::OnLoginError() {
  StartUp::ReadSave();
  InitializePlugins();
  RegisterBuiltInBundles();
}

// Within the built-in levels the title data comes first. Beyond them the bundles are registered at once; the title data
// is still read, without waiting for it, since every bundle is built in and nothing else would fetch it for the events,
// the news, the inbox and the terms' version.
void PlayFabLoginController::HandleServerTime() {
  PersistentGameData::Instance()->SetReadyForDeepLink(true);
  if (ignoreAssetBundles) {
    // Success and failure share one callback, so missing title data cannot hold up the boot.
    return PlayFabManager::GetTitleData({this, &Self::RegisterBuiltInBundles}, {this, &Self::RegisterBuiltInBundles});
  }
  PlayFabManager::GetTitleData();
  RegisterBuiltInBundles();
}

void PlayFabLoginController::InitializePlugins() {
  // The reset may withdraw the consent, so it has to come before the check. The calls after the
  // check guard themselves against repetition, which lets this method run again after the popup or
  // on a later visit.
  StartUp::ResetConsentAfterUpgrade();
  if (!PersistentGameData::Instance()->userConsented) return AskForConsent();
  StartUp::StartServices();
  StartUp::ReportOneTimeEvents();
}

void PlayFabLoginController::AskForConsent() {
  const PersistentGameData& lGame = *PersistentGameData::Instance();
  // The age gate is skipped only if the age is known and the terms are the ones last agreed to.
  // After an upgrade with unchanged terms the player sees just the popup; new terms bring the age
  // gate back, even for a known age.
  if (lGame.ageGiven && lGame.agreedLegalTextVersion == PlayFabManager::LegalTextVersion()) return consentPopup->Open();
  ageGate->PrimeAgeGate({this, [this] { RecordAge(false); }}, {this, [this] { RecordAge(true); }},
                        {this, &Self::ExitApp}, false);
  ageGate->Open();
}

void PlayFabLoginController::RecordAge(bool aIsKid) {
  PersistentGameData& lGame = *PersistentGameData::Instance();
  lGame.ageGiven = true;
  lGame.isKid = aIsKid;
  lGame.MarkDirty();
  // The popup chooses its texts by isKid while it opens, so the age has to be recorded before
  // this.
  consentPopup->Open();
}

void PlayFabLoginController::RegisterBuiltInBundles() {
  StartRoutine(AssetBundleManager::Instance()->InitializeDefaultAssetBundles(
      {this, &Self::AssetBundleManagerFinishedInitializing}));
}

void PlayFabLoginController::AssetBundleManagerFinishedInitializing(InitializeResults aResults) {
  // The lock is released for every result, since a failure notice must become visible too. The
  // results exclude each other, so at most one branch below runs, and a new result needs a branch
  // of its own to show anything.
  loadLock.Release();
  loadingIndicatorAnimator->SetTrigger("Hide");
  if (aResults == InitializeResults::Success) OnAssetBundleManagerReady();
  if (aResults == InitializeResults::FailedUpdateRequired) ShowOnly(updateRequiredCanvas);
  if (aResults == InitializeResults::FailedHttpError) ShowOnly(httpErrorCanvas);
  if (aResults == InitializeResults::FailedNetworkError) ShowOnly(networkErrorCanvas);
  if (aResults == InitializeResults::FailedPlayFabError) ShowOnly(playFabErrorCanvas);
}

void PlayFabLoginController::OnAssetBundleManagerReady() {
  ShowOnly(PlayFabManager::VersionSupported() ? mainCanvas : incorrectVersionCanvas);
  playButtonAnimator->Play("PlayButton-Intro");
}

void PlayFabLoginController::GoToGameStart() {
  GoToScene(PersistentGameData::Instance()->hasTutorialCompleted_AvatarCreation ? "Location" : "AvatarCreation");
}

void PlayFabLoginController::GoToScene(const std::string& aSceneName) {
  // The order of the two tests matters. A press without consent returns before the exchange and
  // leaves the flag false, so a later press still works. With consent, the first press sets the
  // flag and passes, and a second one finds it true and returns.
  if (!PersistentGameData::Instance()->userConsented || std::exchange(isLoadingNextScene, true)) return;
  AssetBundleManager& lBundles = *AssetBundleManager::Instance();
  // A scene noted as missing its bundle takes the place of the requested one. Its name is copied
  // before the next line clears it, and clearing makes the override count once.
  const std::string lScene = lBundles.MissingBundleSceneName.empty() ? aSceneName : lBundles.MissingBundleSceneName;
  lBundles.ClearMissingBundleSceneName();
  LoadingController::Instance()->StartLoadToScene(lScene);
}

void PlayFabLoginController::OpenStorePage() { WebLinks::Open(&WebLinks::storePage); }

void PlayFabLoginController::ExitApp() { App::RequestQuit(); }

void PlayFabLoginController::ShowOnly(const Ref<Canvas>& aCanvas) {
  // A canvas left out of this list would never be hidden by the others, so a new notice has to be
  // added here as well as to Describe.
  for (const Ref<Canvas>& lCanvas : {mainCanvas, updateRequiredCanvas, updateProgressCanvas, httpErrorCanvas,
                                     networkErrorCanvas, playFabErrorCanvas, outOfMemoryCanvas, incorrectDownloadCanvas,
                                     fetchingDownloadSizeCanvas, startDownloadCanvas, incorrectVersionCanvas}) {
    lCanvas->SetActive(lCanvas == aCanvas);
  }
}

}  // namespace zyla
