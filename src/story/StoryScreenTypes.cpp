/*
 * Registers the components of the story interface in groups by feature: dialogue, customizing,
 * goals, chapter select, rewards, social media and the HUD. The long list of includes gives each
 * Register call the full class definitions.
 */
#include "story/StoryScreenTypes.h"

#include "engine/Engine.h"
#include "fashion/photo/SocialMediaPhotoCapture.h"
#include "story/chapters/ModuleCards.h"
#include "story/chapters/ModuleTabs.h"
#include "story/chapters/UIChapterRoomSelector.h"
#include "story/chapters/UIChapterSelectPopup.h"
#include "story/chapters/UIChaptersComingSoonPopup.h"
#include "story/customize/SoftDressUpController.h"
#include "story/customize/UISkinnableCharacterEditButton.h"
#include "story/customize/UISkinnableDecoEditButton.h"
#include "story/customize/UISkinnableDecoEditController.h"
#include "story/customize/UISkinnableDecoOption.h"
#include "story/customize/UISkinnableDecoPopup.h"
#include "story/dialogue/DialogueParts.h"
#include "story/dialogue/UIDialogueHandler.h"
#include "story/goals/UIGoalPopupController.h"
#include "story/hud/GoalsNotification.h"
#include "story/hud/UILocationMainMenu.h"
#include "story/portrait/UIAvatarPortrait.h"
#include "story/rewards/UIChatterboxRewardContainer.h"
#include "story/rewards/UIChatterboxRewardsPopup.h"
#include "story/social/UISocialMediaCharacterPin.h"
#include "story/social/UISocialMediaPhotoPopup.h"
#include "story/social/UISocialMediaPopup.h"
#include "story/social/UISocialMediaPost.h"
#include "story/social/UIStreetGoalsPhotoPopup.h"

namespace zyla {

// Runs as the last step of RegisterStoryTypes. A new component for this interface needs an entry
// here besides its own Describe.
void RegisterStoryScreenTypes() {
  Types::Register<UIDialogueHandler, UIDialogueCharacter, UIDialogueTextBox, UIDialogueNarratorTextBox,
                  UIDialogueTopicBox>();
  Types::Register<UISkinnableDecoPopup, UISkinnableDecoOption, UISkinnableDecoOptionUnlockable,
                  UISkinnableDecoEditController, UISkinnableDecoEditButton, UISkinnableCharacterEditButton,
                  SoftDressUpController, ItemCardBasic>();
  Types::Register<UIGoalPopupController, UIGoal, UIGoalStreet>();
  // The shared bases UIModuleCard and UIModuleTab are not listed. The cards call the base Describe
  // from their own, and the two containers inherit theirs, so the base fields still reach the
  // registered types.
  Types::Register<UIChapterSelectPopup, UIChaptersContainer, UIChapterItem, UIChatterboxContainer, UIChatterboxItem,
                  UIChatterboxItemRewardIcon, UIChaptersComingSoonPopup, UIChapterRoomSelector, UIChapterRoomButton>();
  Types::Register<UIChatterboxRewardsPopup, UIChatterboxRewardContainer>();
  // SocialMediaPhotoCapture comes from the fashion folder but is registered here, beside the
  // social media popups.
  Types::Register<UISocialMediaPopup, UISocialMediaPost, UISocialMediaPhotoPopup, UIStreetGoalsPhotoPopup,
                  UISocialMediaCharacterPin, SocialMediaPhotoCapture>();
  Types::Register<UILocationMainMenu, GoalsNotification, UIAvatarPortrait, UIAvatarPortraitSimple>();
}

}  // namespace zyla
