/*
 * Changes scenes behind a cover, and keeps that cover up while locks are held. A scene change
 * takes a lock, fades the cover in, waits for the animator to report full cover, then loads the
 * empty scene and after it the wanted one. The animator reports through LoadingScreenCoverState,
 * which sets the flag that the routine and the end-of-frame check both read. Once that flag is set
 * and the list of locks is empty, the end of the frame asks for the fade-out.
 */
#include "shell/loading/LoadingController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/platform/Random.h"
#include "engine/render/Text.h"
#include "foundation/memory/MemoryReporter.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/MenuTranslator.h"
#include "state/backend/PlayFabManager.h"

namespace zyla {
namespace {

constexpr const char* kTipsKey = "LoadingTips";

// RunState is asked for by type alone, so this event has a type of its own.
struct SceneLoadStart : Event<const std::string&, const std::string&> {};

}  // namespace

void LoadingController::Lock::Take() {
  if (const auto lController = Instance()) lController->AddLock(*this);
}

void LoadingController::Lock::Release() {
  // Does nothing for a lock that is not held, so the destructor may follow an explicit release.
  if (heldBy) heldBy->RemoveLock(*this);
}

void LoadingController::Describe(Type<LoadingController> aType) {
  aType.Field("animator", &LoadingController::animator)
      .Field("tipsTextBox", &LoadingController::tipsTextBox)
      .Field("menuTranslator", &LoadingController::menuTranslator);
}

Event<const std::string&, const std::string&>& LoadingController::OnSceneLoadStart() {
  return RunState<SceneLoadStart>();
}

bool LoadingController::IsBusy() { return Instance() && (Instance()->IsLoading() || Instance()->ScreenCovered()); }

void LoadingController::StartLoadToScene(const std::string& aSceneName) {
  // The flag stays set until LoadToScene has reached the empty scene or found that the wanted one
  // does not exist.
  if (std::exchange(isLeavingScene, true)) return;
  StartRoutine(LoadToScene(aSceneName));
}

// Going by the empty scene frees the old scene before the new one is built.
Routine LoadingController::LoadToScene(std::string aSceneName) {
  if (!Assets::Locate("scenes", aSceneName)) {
    Log::Error("[Loading Controller] - There is no scene '{}'", aSceneName);
    // Without this, every later StartLoadToScene would be ignored.
    isLeavingScene = false;
    co_return;
  }
  // Raised before the first wait, while the old scene is still the active one and can be named as
  // the origin.
  OnSceneLoadStart().Raise(Scenes::ActiveName(), aSceneName);
  // The lock lives in the routine's frame, so it is released when the routine ends, after the new
  // scene has loaded and the connection check is over.
  Lock lLock("Scene: " + aSceneName);
  AddLock(lLock);
  TryShowLoadingAnimation();
  // Without an animator nothing would ever report the cover as shown, and the wait would not end.
  co_await Until([this] { return screenCovered || !animator; });
  co_await Scenes::Load(kEmptyScene);
  // From here on a new request is accepted again, even though the wanted scene is still to come.
  isLeavingScene = false;
  const SceneChange lLoad = Scenes::Load(aSceneName);
  co_await CheckConnection();
  co_await lLoad;
}

// Either answer will do: a failure raises the backend's own connection event.
Routine LoadingController::CheckConnection() {
  if (!PlayFabManager::IsLoggedIn()) co_return;
  const Owner lAsker;
  bool lAnswered = false;
  const auto lAnswer = [&] { lAnswered = true; };
  // Both callbacks write to a local of this routine, which therefore stays until one of them has
  // run.
  PlayFabManager::GetServerTime({&lAsker, lAnswer}, {&lAsker, lAnswer});
  co_await Until([&] { return lAnswered; });
}

bool LoadingController::AddLock(Lock& aLockObject) {
  // A lock that is added twice is listed once, so a single removal is enough.
  const bool lAdded = std::ranges::find(loadingLocks, &aLockObject) == loadingLocks.end();
  if (lAdded) loadingLocks.push_back(&aLockObject);
  aLockObject.heldBy = this;
  // A fade-out that was asked for at the end of the last frame has not begun yet.
  if (animator) animator->ResetTrigger("FadeOut");
  Log::Info("Loading lock ADDED? {} - Name: \"{}\" Total Locks: {}", lAdded ? "True" : "False", aLockObject.Name(),
            loadingLocks.size());
  return lAdded;
}

bool LoadingController::RemoveLock(Lock& aLockObject) {
  const bool lRemoved = std::erase(loadingLocks, &aLockObject) > 0;
  aLockObject.heldBy = nullptr;
  Log::Info("Loading lock REMOVED? {} - Name: \"{}\" Total Locks: {}", lRemoved ? "True" : "False", aLockObject.Name(),
            loadingLocks.size());
  // Memory is sampled only when the last lock goes: with two locks held, the first release skips
  // this and the second does it.
  if (lRemoved && !IsLoading()) {
    MemoryReporter::TakeSample(true);
    MemoryReporter::LogAllSamples();
  }
  return lRemoved;
}

void LoadingController::TryShowLoadingAnimation() {
  if (!animator || screenCovered) return;
  ShowRandomTip();
  // A fade-out still pending would otherwise compete with the fade-in.
  animator->ResetTrigger("FadeOut");
  animator->SetTrigger("FadeIn");
}

bool LoadingController::IsCoverGone() const {
  // The trigger is tested as well because a fade-in may have been asked for while the animator is
  // still in "Hidden".
  return !animator || (animator->IsIn("Hidden") && !animator->GetBool("FadeIn"));
}

void LoadingController::OnEnable() {
  if (menuTranslator) loadingTips = SplitTrimmed(menuTranslator->GetAltText(kTipsKey), '\n');
  if (const auto lLanguages = LocalizationManager::Instance()) {
    lLanguages->OnLanguageChange.Add(this, &LoadingController::HandleLanguageChange);
  }
}

void LoadingController::OnDisable() {
  if (const auto lLanguages = LocalizationManager::Instance()) lLanguages->OnLanguageChange.Remove(this);
}

void LoadingController::OnEndOfFrame() {
  // The flag falls only when the animator leaves the covered state, so the request may be repeated
  // for several frames.
  if (!screenCovered || IsLoading() || !animator) return;
  animator->ResetTrigger("FadeIn");
  animator->SetTrigger("FadeOut");
}

void LoadingController::HandleLanguageChange() {
  // This overload reads the translation file itself, so the tips do not depend on whether the
  // translator has already handled the same event.
  if (menuTranslator) loadingTips = SplitTrimmed(menuTranslator->GetAltText(kTipsKey, "en").value_or(""), '\n');
  ShowRandomTip();
}

void LoadingController::ShowRandomTip() {
  if (!tipsTextBox || loadingTips.empty()) return;
  tipsTextBox->SetText(loadingTips[Random::Cosmetic().Range(0, static_cast<int>(loadingTips.size()))]);
}

void LoadingScreenCoverState::OnStateEnter(Animator& /*aAnimator*/) {
  Log::Info("Loading screen fully revealed.");
  LoadingController::Instance()->SetScreenCovered(true);
}

void LoadingScreenCoverState::OnStateExit(Animator& /*aAnimator*/) {
  Log::Info("Hiding loading screen...");
  LoadingController::Instance()->SetScreenCovered(false);
}

}  // namespace zyla
