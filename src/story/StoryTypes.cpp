/*
 * Registers the story layer's types in one call: data assets first, then event data, the
 * controllers with their scene components, and the event targets. The screen components have a
 * function of their own, which is called at the end.
 */
#include "story/StoryTypes.h"

#include "engine/Engine.h"
#include "story/StoryScreenTypes.h"
#include "story/flow/StoryController.h"
#include "story/flow/StoryScreens.h"
#include "story/scene/CameraHandler.h"
#include "story/scene/LocationVfxController.h"
#include "story/scene/StoryEventTargets.h"
#include "story/text/StoryLocalizationManager.h"

namespace zyla {

void RegisterStoryTypes() {
  Types::Register<StoryDataSO, ChapterDataSO, GoalBatchDataSO, GoalDataSO, CutsceneDataSO, ChatterboxDataSO,
                  StreetGoalDataSO, TopicItemSpriteLocatorSO>();
  Types::Register<DialogueSequenceEventDataSO, CleanRoomEventDataSO, CustomizeRoomEventDataSO,
                  CustomizeCharacterEventDataSO, SocialMediaEventDataSO>();
  Types::Register<StoryController, StoryScreens, StoryLocalizationManager, MannequinPositionController, CameraHandler,
                  LocationVfxController>();
  Types::Register<CleanRoomEventTarget, CustomizeRoomEventTarget, SocialMediaEventTarget, MannequinTarget>();
  // Callers need only RegisterStoryTypes, since the interface's components come along with it.
  RegisterStoryScreenTypes();
}

}  // namespace zyla
