/*
 * Carries the story controller through its life in the scene. Creation brings the progress up to
 * date and builds the state machine; enabling then resumes a carried goal, returns from a street
 * goal, or heads for idle by way of loading. Updates tick that machine, and destruction releases
 * the story's bundles.
 */
#include "story/flow/StoryController.h"

#include "engine/Engine.h"
#include "state/PersistentGameData.h"
#include "story/chapters/UIChapterSelectPopup.h"
#include "story/flow/StoryScreens.h"
#include "story/goals/UIGoalPopupController.h"
#include "story/scene/CameraHandler.h"

namespace zyla {

void StoryController::Describe(Type<StoryController> aType) {
  aType.Field("storyData", &StoryController::storyData)
      .Field("screens", &StoryController::screens)
      .Field("mannequinPositionController", &StoryController::mannequinPositionController)
      .Field("cameraHandler", &StoryController::cameraHandler)
      .Field("petTemplate", &StoryController::petTemplate);
}

StorySaveData& StoryController::Progress() { return PersistentGameData::Instance()->StoryData(); }

void StoryController::OnCreate() {
  InitializeSingleton(false);
  // A surplus controller stops here without a state machine, which is why Update tests for one.
  if (!IsInstance()) return;
  Carried().storyData = storyData;
  // Marks a chapter whose modules are all done but which may not carry its own mark yet.
  for (const auto& lChapter : storyData->chapters) {
    if (lChapter->CheckIsComplete(Completed())) Progress().SetModuleCompleted(lChapter->id);
  }
  screens->goalsPopup->Initialize(this);
  screens->chapterSelectPopup->Initialize(this);
  BuildStateMachine();
  PersistentGameData::Instance()->OnSaveApplied.Add(this, &StoryController::HandleSaveApplied);
}

void StoryController::OnEnable() {
  if (!IsInstance()) return;
  HandleChapterStart(SavedChapter());
  if (CurrentGoal()) {
    // The goal was carried over from another scene, so its first open event is closed before the
    // goal resumes.
    CompleteFirstIncompleteEvent();
    HandleGoalResume();
  } else if (StreetGoalInProgress()) {
    HandleReturnFromStreetGoalLevel();
  } else {
    stateManager->Play("Loading");
    stateParams.idleStateRequested->SetValue(true);
  }
}

Asset<ChapterDataSO> StoryController::SavedChapter() const {
  const auto lSaved = storyData->TryGetChapterById(Progress().CurrentChapterId());
  // The story needs at least one chapter for this fallback.
  return lSaved ? lSaved : storyData->chapters.at(0);
}

void StoryController::HandleSaveApplied() const {
  const Asset<ChapterDataSO> lChapter = SavedChapter();
  // Equal ids mean the progress named a real chapter; otherwise SavedChapter fell back to the
  // first, which is then written down.
  if (lChapter->id == Progress().CurrentChapterId()) return;
  Log::Info("[Story Controller] - The chosen progress names no chapter of this story; it goes on in {}.",
            lChapter->displayName);
  Progress().SetCurrentChapter(lChapter->id);
}

void StoryController::Update() {
  if (stateManager) stateManager->Tick();
}

void StoryController::OnDestroy() {
  Singleton::OnDestroy();
  ReleaseStoryBundles();
}

void StoryController::OpenStorePopup() {
  // Built on first use and kept for later openings. Without a template nothing opens.
  if (!storePopup && screens->storeTemplate) {
    const Ref<Object> lCanvas = screens->storeTemplate->Instantiate(screens->dynamicPopupOverlayContainer);
    storePopup = lCanvas->GetInChildren<OpenCloseComponentBase>(Search::IncludeInactive);
  }
  if (storePopup) storePopup->Open();
}

}  // namespace zyla
