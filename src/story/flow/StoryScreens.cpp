/*
 * Ties the story's screen references to the names by which the engine's type description knows
 * them. Nothing here opens, closes or creates a screen; the code only pairs each name with a
 * member of the class, and the story controller does the driving through those members.
 */
#include "story/flow/StoryScreens.h"

#include "engine/Engine.h"
#include "foundation/widgets/ButtonWidgets.h"
#include "story/chapters/UIChapterRoomSelector.h"
#include "story/chapters/UIChapterSelectPopup.h"
#include "story/customize/SoftDressUpController.h"
#include "story/customize/UISkinnableDecoEditController.h"
#include "story/customize/UISkinnableDecoPopup.h"
#include "story/dialogue/UIDialogueHandler.h"
#include "story/goals/UIGoalPopupController.h"
#include "story/rewards/UIChatterboxRewardsPopup.h"
#include "story/social/UISocialMediaPopup.h"
#include "story/social/UIStreetGoalsPhotoPopup.h"

namespace zyla {

void StoryScreens::Describe(Type<StoryScreens> aType) {
  // The compiler checks that a member exists but not that the string beside it agrees, so two
  // swapped names would still build. A field added to the class has to be added here too before it
  // can be reached by name, and renaming a string breaks whatever still uses the old one.
  aType.Field("dialogueDisplay", &StoryScreens::dialogueDisplay)
      .Field("goalsPopup", &StoryScreens::goalsPopup)
      .Field("chapterSelectPopup", &StoryScreens::chapterSelectPopup)
      .Field("chatterboxRewardsPopup", &StoryScreens::chatterboxRewardsPopup)
      .Field("skinnableDecoPopup", &StoryScreens::skinnableDecoPopup)
      .Field("skinnableDecoEditController", &StoryScreens::skinnableDecoEditController)
      .Field("dressUpController", &StoryScreens::dressUpController)
      .Field("socialMediaPopup", &StoryScreens::socialMediaPopup)
      .Field("socialMediaPhotoPopup", &StoryScreens::socialMediaPhotoPopup)
      .Field("streetGoalsPhotoPopup", &StoryScreens::streetGoalsPhotoPopup)
      .Field("locationCanvas", &StoryScreens::locationCanvas)
      .Field("roomSelector", &StoryScreens::roomSelector)
      .Field("goalsButton", &StoryScreens::goalsButton)
      .Field("chaptersButton", &StoryScreens::chaptersButton)
      .Field("socialMediaPopupButton", &StoryScreens::socialMediaPopupButton)
      .Field("cutsceneFade", &StoryScreens::cutsceneFade)
      .Field("chapterCompleteTemplate", &StoryScreens::chapterCompleteTemplate)
      .Field("ratingPromptTemplate", &StoryScreens::ratingPromptTemplate)
      .Field("storeTemplate", &StoryScreens::storeTemplate)
      .Field("dynamicPopupContainer", &StoryScreens::dynamicPopupContainer)
      .Field("dynamicPopupOverlayContainer", &StoryScreens::dynamicPopupOverlayContainer);
}

}  // namespace zyla
