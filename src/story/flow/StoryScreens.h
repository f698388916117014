// Everything on screen that the story controller drives: the story's own popups, and parts of the home screen.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace zyla {

// Names are enough here because the class holds only references to these types. Code that calls
// through a reference includes the header of that type itself.
class Animator;
class OpenCloseComponentBase;
class SoftDressUpController;
class Template;
class UIButtonAnimated;
class UIChapterRoomSelector;
class UIChapterSelectPopup;
class UIChatterboxRewardsPopup;
class UIDialogueHandler;
class UIGoalPopupController;
class UISkinnableDecoEditController;
class UISkinnableDecoPopup;
class UISocialMediaPhotoPopup;
class UISocialMediaPopup;
class UIStreetGoalsPhotoPopup;

class StoryScreens : public Component {
 public:
  static void Describe(Type<StoryScreens> aType);

  Ref<UIDialogueHandler> dialogueDisplay;
  Ref<UIGoalPopupController> goalsPopup;
  Ref<UIChapterSelectPopup> chapterSelectPopup;
  Ref<UIChatterboxRewardsPopup> chatterboxRewardsPopup;
  Ref<UISkinnableDecoPopup> skinnableDecoPopup;
  Ref<UISkinnableDecoEditController> skinnableDecoEditController;
  Ref<SoftDressUpController> dressUpController;
  Ref<UISocialMediaPopup> socialMediaPopup;
  Ref<UISocialMediaPhotoPopup> socialMediaPhotoPopup;
  Ref<UIStreetGoalsPhotoPopup> streetGoalsPhotoPopup;

  // Opened on entering idle and closed on leaving it, together with the fade of the edit button.
  Ref<OpenCloseComponentBase> locationCanvas;
  Ref<UIChapterRoomSelector> roomSelector;
  Ref<UIButtonAnimated> goalsButton;
  Ref<UIButtonAnimated> chaptersButton;
  // Switched on in idle only when the story or the fashion shows have posts to display.
  Ref<Object> socialMediaPopupButton;
  // The controller looks for its states "Black" and "ToBlack" and fires the triggers "ToBlack" and
  // "FromBlack", so those names must exist in the animator.
  Ref<Animator> cutsceneFade;  // "CutsceneFade"

  // Made when they are needed.
  Asset<Template> chapterCompleteTemplate;
  Asset<Template> ratingPromptTemplate;
  Asset<Template> storeTemplate;
  Ref<Object> dynamicPopupContainer;
  Ref<Object> dynamicPopupOverlayContainer;
};

}  // namespace zyla
