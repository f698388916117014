// Drives the boot scene from the first frame to the play button: sign-in, the save, the age gate and consent, the
// outside services, and the built-in content, with an optional download of newer content. The loading cover stays until
// the title or a notice is ready. A later visit by a player who is signed in goes straight to the content.
#pragma once

#include <memory>
#include <string>

#include "match3/board/data/Match3LevelData.h"
#include "shell/bundles/AssetBundleManager.h"
#include "shell/loading/LoadingController.h"
#include "state/backend/PlayFabLogin.h"

namespace zyla {

class AgeGateMenuController;
class Animator;
class Canvas;
class OpenCloseComponentBase;
class ProgressBar;
class TranslatableText;

class PlayFabLoginController : public Component {
 public:
  static void Describe(Type<PlayFabLoginController> aType);

  // Asks for whatever consent is missing, or else starts the services. The consent popup calls it again.
  void InitializePlugins();

 private:
  void OnCreate() override { ShowOnly({}); }
  void Start() override { StartRoutine(Boot()); }

  Routine Boot();
  void BeginLogin();
  void DefaultLogin();
  void OnLoginSuccess();
  void OnLoginError();
  void HandleServerTime();
  void AskForConsent();
  void RecordAge(bool aIsKid);

  void RegisterBuiltInBundles();
  void AssetBundleManagerFinishedInitializing(InitializeResults aResults);
  void OnAssetBundleManagerReady();

  void GoToGameStart();
  void GoToScene(const std::string& aSceneName);
  void OpenStorePage();
  void ExitApp();

  void GetHashFile();
  void HashDownloadPercentage(UpdateResults aResult, const std::string& aFile, const std::string& aMessage,
                              float aShare);
  void BeginAssetBundleUpdate();
  void AssetBundleDownloadingProgress(UpdateResults aResult, const std::string& aFile, const std::string& aMessage,
                                      float aShare);
  void ShowProgress(const std::string& aText, float aShare, bool aIsDone);
  void ShowAnyFailure(UpdateResults aResult, const std::string& aFile, const std::string& aMessage);

  void ShowOnly(const Ref<Canvas>& aCanvas);

  Ref<Canvas> mainCanvas;
  Ref<Canvas> updateRequiredCanvas;
  Ref<Canvas> updateProgressCanvas;
  Ref<Canvas> httpErrorCanvas;
  Ref<Canvas> networkErrorCanvas;
  Ref<Canvas> playFabErrorCanvas;
  Ref<Canvas> outOfMemoryCanvas;
  Ref<Canvas> incorrectDownloadCanvas;
  Ref<Canvas> fetchingDownloadSizeCanvas;
  Ref<Canvas> startDownloadCanvas;
  Ref<Canvas> incorrectVersionCanvas;
  Ref<Animator> loadingIndicatorAnimator;
  Ref<Animator> playButtonAnimator;
  Ref<TranslatableText> progressTitle;
  Ref<Text> progressText;
  Ref<ProgressBar> progressBar;
  Ref<Object> progressIcon;  // while it runs, and the one after it is done
  Ref<Object> progressDoneIcon;
  Ref<Object> downloadContinueButton;
  Ref<Text> downloadSizeText;
  Ref<OpenCloseComponentBase> consentPopup;
  Ref<AgeGateMenuController> ageGate;
  Ref<MenuTranslator> downloadMenuTranslator;

  bool isLoadingNextScene = false;
  Asset<Match3DefaultLevelsMetaData> defaultLevelsMetaData;
  std::unique_ptr<IPlayFabLogin> loginProcess;
  bool ignoreAssetBundles = false;  // the player's level is one of those built in
  LoadingController::Lock loadLock{"PlayFab login lock"};
};

// "1.50 Mb". Exactly 1024 of a unit is still written in that unit.
std::string DownloadSizeText(int64_t aBytes);

}  // namespace zyla
