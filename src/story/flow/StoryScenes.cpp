// How the story controller swaps the scene that shows the room, and keeps just the bundles that it needs.
#include <algorithm>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "shell/bundles/AssetBundleManager.h"
#include "shell/loading/LoadingController.h"
#include "story/dialogue/UIDialogueHandler.h"
#include "story/flow/StoryController.h"
#include "story/flow/StoryScreens.h"
#include "story/scene/CameraHandler.h"

namespace zyla {

// The carried state and the chapter progress both name the room, and writing them together keeps
// them from naming different ones.
void StoryController::SetCurrentRoom(RoomID aRoomId) {
  Carried().currentRoomID = aRoomId;
  Progress().SetCurrentChapterRoom(aRoomId);
}

// None is ruled out first because a scene that belongs to no room also maps to None, and the two
// would then compare as equal.
bool StoryController::IsShowingCurrentRoom() const {
  return CurrentRoomID() != RoomID::None && currentChapter->TryGetRoomIdForScene(currentStoryScene) == CurrentRoomID();
}

void StoryController::LoadRoomScene(RoomID aRoomId, Callback<> aOnCompleteAction) {
  const RoomID lRoom = aRoomId == RoomID::None ? ChapterDataSO::DefaultRoom : aRoomId;
  LoadStoryScene(currentChapter->GetSceneForRoomID(lRoom), std::move(aOnCompleteAction));
}

// An empty scene name means the scene of the current room, or the chapter's default scene when
// that room has no entry in the chapter.
void StoryController::LoadStoryScene(std::string aScene, Callback<> aOnCompleteAction) {
  if (aScene.empty()) {
    const RoomInfo* lRoom = currentChapter->GetRoomInfo(CurrentRoomID());
    aScene = lRoom ? lRoom->sceneName : currentChapter->DefaultScene();
  }
  // The room is recorded before the test for the same scene, so it is kept even when nothing has
  // to load. A scene without a room leaves the current room as it was.
  if (const RoomID lRoom = currentChapter->TryGetRoomIdForScene(aScene); lRoom != RoomID::None) SetCurrentRoom(lRoom);
  // Here the callback runs before this call returns, while after a real load it runs at the end of
  // SwapScene.
  if (aScene == currentStoryScene) {
    ShowSceneThroughFade();
    return aOnCompleteAction();
  }

  screens->dialogueDisplay->Close();
  // Set before the Loading state is played, because several ways out of that state wait for this
  // flag to be false.
  stateParams.loadingScene = true;
  stateManager->Play("Loading");
  StartRoutine(SwapScene(std::move(aScene), std::move(aOnCompleteAction)));
}

// Both parameters are taken by value because the routine lives on after the call that started it
// has returned.
Routine StoryController::SwapScene(std::string aScene, Callback<> aOnCompleteAction) {
  LoadingController::Lock lLock("Loading story scene: " + aScene);
  lLock.Take();
  LoadingController::Instance()->TryShowLoadingAnimation();
  // The old scene goes only once the screen is covered, so the player doesn't see the room vanish.
  co_await Until([] { return LoadingController::Instance()->ScreenCovered(); });
  if (isCutsceneFadingIn) screens->cutsceneFade->Play("Black");
  // The old scene is unloaded before SwapBundles, which may unload the bundles behind it. The name
  // is cleared so that nothing counts as shown in between.
  if (!currentStoryScene.empty()) {
    co_await Scenes::Unload(currentStoryScene);
    currentStoryScene.clear();
    Assets::ReleaseUnused();
  }
  co_await NextFrame();
  // The new scene may come from one of these bundles, so they have to be in before it is loaded.
  co_await SwapBundles();
  co_await Scenes::Load(aScene, SceneMode::Additive);

  currentStoryScene = aScene;
  UpdateEventTargets();
  UpdateMannequinTransformsForSceneLoad();
  cameraHandler->CheckForScreenAspectOverride(aScene);
  // This lets the state machine leave Loading, so it waits until the targets, mannequins and
  // camera are set for the new scene.
  stateParams.loadingScene = false;
  StageLineBeingShown();
  // Called while the loading lock is still held, so a black start is in place before the cover can
  // lift.
  ShowSceneThroughFade();
  lLock.Release();
  aOnCompleteAction();
}

// A cutscene that fades in starts from black, under the loading cover when there is one. Whatever is black then, also
// from the end of a cutscene that faded out, clears once the cover has gone, unless another fade to black has begun.
void StoryController::ShowSceneThroughFade() {
  Animator& lFade = *screens->cutsceneFade;
  // The request to start from black is used up here, so the next scene doesn't start black as
  // well.
  const bool lStartsBlack = std::exchange(isCutsceneFadingIn, false);
  if (lStartsBlack) {
    lFade.ResetTrigger("ToBlack");
    lFade.Play("Black");
  }
  if (lStartsBlack || lFade.IsIn("Black") || lFade.IsIn("ToBlack")) StartRoutine(LiftCutsceneFade(cutsceneFadeTurn));
}

Routine StoryController::LiftCutsceneFade(int aTurn) {
  co_await Until([] { return !LoadingController::IsInTheWay(); });
  // The turn was copied when this wait began, so a different number now means that a newer fade
  // owns the screen.
  if (aTurn != cutsceneFadeTurn) co_return;
  screens->cutsceneFade->ResetTrigger("ToBlack");
  screens->cutsceneFade->SetTrigger("FromBlack");
}

std::vector<std::string> StoryController::NeededBundles() const {
  std::vector<std::string> lNeeded;
  const int lIndex = storyData->GetChapterIndex(*currentChapter);
  // Names come in pairs by chapter index: index 2 takes names 4 and 5 and needs at least six names
  // in the list. Index 0 takes none and gives no warning.
  if (lIndex > 0 && 2 * lIndex + 1 < std::ssize(chapterBundleNames)) {
    lNeeded.insert(lNeeded.end(), {chapterBundleNames[2 * lIndex], chapterBundleNames[2 * lIndex + 1]});
  } else if (lIndex > 0) {
    Log::Warning("[Story Controller] - Chapter {} has no content bundles; its scenes must be in the base content.",
                 lIndex + 1);
  }
  if (currentChatterbox) lNeeded.insert(lNeeded.end(), chatterboxBundleNames.begin(), chatterboxBundleNames.end());
  return lNeeded;
}

// A bundle that someone else has loaded is used, and left to them.
Routine StoryController::SwapBundles() {
  const Ref<AssetBundleManager> lManager = AssetBundleManager::Instance();
  const std::vector<std::string> lNeeded = NeededBundles();
  // Bundles that are no longer needed go before new ones load. Their names leave the list even if
  // the unload does not succeed.
  std::erase_if(loadedStoryBundles, [&](const std::string& aName) {
    if (std::ranges::count(lNeeded, aName) > 0) return false;
    if (lManager->IsBundleLoaded(aName) && lManager->UnloadBundle(aName)) Log::Info("UNLOADED Bundle: {}", aName);
    return true;
  });
  for (const std::string& lName : lNeeded) {
    // This skips bundles kept from the last scene too, so a name is not added to the list twice.
    if (lManager->IsBundleLoaded(lName)) continue;
    co_await lManager->LoadAssetBundle(lName, {}, true);
    Log::Info("LOADED Bundle: {}", lName);
    loadedStoryBundles.push_back(lName);
  }
}

void StoryController::ReleaseStoryBundles() {
  const Ref<AssetBundleManager> lManager = AssetBundleManager::Instance();
  if (!lManager) return;
  // The list is emptied as it is read, so a second call finds nothing to unload.
  for (const std::string& lName : std::exchange(loadedStoryBundles, {})) {
    if (lManager->IsBundleLoaded(lName)) lManager->UnloadBundle(lName);
    Log::Info("Unloaded Bundle: {}", lName);
  }
}

}  // namespace zyla
