// The cards of chapter select. Each is authored in its unlocked look and darkens itself when it is locked.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "story/data/StoryModule.h"

namespace zyla {

class Button;
class ChapterDataSO;
class ChatterboxDataSO;
class Graphic;
class Image;
class Sprite;
class Template;
class Text;
class UIChapterSelectPopup;

// Common part of the chapter and chatterbox cards. A subclass calls Show from its Initialize and
// may extend UpdateTexts, which runs in Show and again on each change of the story language.
class UIModuleCard : public Component {
 public:
  static void Describe(Type<UIModuleCard> aType);

 protected:
  void Show(const Ref<IStoryModuleHandler>& aController, StoryModule aModule, Asset<Sprite> aPicture, bool aIsUnlocked);
  // An override should call this one as well, or the header stays unset.
  virtual void UpdateTexts() const;

  // Protected because the chatterbox card also hands it to its reward icons.
  Color lockedTint;
  StoryModule dataAsset;
  // Set by Show; until then the card counts as locked and ignores a tap.
  bool isUnlocked = false;

 private:
  void HandleSelect() const;

  Ref<Text> textHeader;
  Ref<Image> imageBacksplash;
  Ref<Button> buttonSelect;
  std::vector<Ref<Graphic>> darkenedWhenLocked;
  std::vector<Ref<Object>> enabledWhenLocked;
  // Receives the module on a tap. The tabs pass the chapter select popup here, which forwards the
  // call to its own handler.
  Ref<IStoryModuleHandler> controller;
};

class UIChapterItem : public UIModuleCard {
 public:
  static void Describe(Type<UIChapterItem> aType);

  void Initialize(const Ref<IStoryModuleHandler>& aController, const Asset<ChapterDataSO>& aChapter, bool aIsUnlocked);
  void SetLocalizedText(const UIChapterSelectPopup& aTranslations) const;

 private:
  void UpdateTexts() const override;

  Ref<Text> textDescription;
  Ref<Text> textButtonSelect;
};

class UIChatterboxItemRewardIcon : public Component {
 public:
  static void Describe(Type<UIChatterboxItemRewardIcon> aType);

  void Show(Asset<Sprite> aSprite, float aScale, bool aIsClaimed, Color aTint) const;

 private:
  Ref<Image> imageIconBacking;
  Ref<Image> imageIcon;
  Ref<Object> checkmarkContainer;
};

class UIChatterboxItem : public UIModuleCard {
 public:
  // Rich text that opens a requirement line: a small raised sprite as the bullet, then normal
  // height and size again with a deeper indent, so that wrapped text lines up past the bullet.
  static constexpr const char* REQ_PREFIX =
      "<indent=0.5em><voffset=0.45em><size=35%><sprite index=0><voffset=0em><size=100%><indent=1em>";
  // Resets the indent, so that the next line's bullet starts from the margin, and ends the line.
  static constexpr const char* REQ_POSTFIX = "<indent=0em>\n";

  static void Describe(Type<UIChatterboxItem> aType);

  void Initialize(const Ref<IStoryModuleHandler>& aController, const Asset<ChatterboxDataSO>& aChatterbox);
  void SetLocalizedText(const UIChapterSelectPopup& aTranslations) const;

 private:
  void AddRewardIcons(const ChatterboxDataSO& aChatterbox) const;

  Asset<Template> rewardIconTemplate;
  // Stands for the inventory items as a group, whereas currencies are looked up one by one.
  Asset<Sprite> inventoryRewardIconSprite;
  Ref<Object> rewardIconContentContainer;
  Ref<Text> textRewards;
  Ref<Text> textUnlockRequirements;
};

}  // namespace zyla
