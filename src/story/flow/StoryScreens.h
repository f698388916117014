// The screens that the story controller drives. It is on the root of the template "story/Interface".
#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace zyla {

class SoftDressUpController;
class Template;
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

  Asset<Template> chapterCompleteTemplate;
  Ref<Object> dynamicPopupContainer;
};

}  // namespace zyla
