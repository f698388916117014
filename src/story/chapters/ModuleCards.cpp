/*
 * Fills the cards of chapter select and passes a tap on one to the module handler. Initialize on
 * either kind of card goes through Show, which stores the module, draws the picture and name,
 * hooks up the events and darkens a locked card. Module texts refresh themselves through
 * UpdateTexts when the story language changes, while labels from the popup's translator arrive
 * through SetLocalizedText, which the tab calls. A chapter card is told whether it is unlocked; a
 * chatterbox card works it out from the completed modules and the follower count.
 */
#include "story/chapters/ModuleCards.h"

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "shell/localization/TextVariableParser.h"
#include "shell/rewards/RewardSpriteLocator.h"
#include "state/PersistentGameData.h"
#include "story/chapters/UIChapterSelectPopup.h"
#include "story/data/StoryDataSO.h"
#include "story/flow/StoryController.h"
#include "story/text/StoryLocalizationManager.h"

namespace zyla {
namespace {

constexpr float kItemIconScale = 0.7F;

const CompletedIds& Completed() { return PersistentGameData::Instance()->StoryData().CompletedModules(); }

// Makes one bulleted line. With the template "Get NUMBER followers", the variable "NUMBER" and the
// value "500", the text between the markup is "Get 500 followers"; a missing template leaves the
// markup alone.
std::string RequirementLine(const std::optional<std::string>& aTemplate, std::string_view aVariable,
                            std::string_view aValue) {
  return UIChatterboxItem::REQ_PREFIX +
         TextVariableParser::ReplaceOccurrences(aTemplate.value_or(""), aVariable, aValue) +
         UIChatterboxItem::REQ_POSTFIX;
}

}  // namespace

void UIModuleCard::Describe(Type<UIModuleCard> aType) {
  aType.Field("lockedTint", &UIModuleCard::lockedTint)
      .Field("textHeader", &UIModuleCard::textHeader)
      .Field("imageBacksplash", &UIModuleCard::imageBacksplash)
      .Field("buttonSelect", &UIModuleCard::buttonSelect)
      .Field("darkenedWhenLocked", &UIModuleCard::darkenedWhenLocked)
      .Field("enabledWhenLocked", &UIModuleCard::enabledWhenLocked);
}

// Meant to run once on a fresh card: a second call on a locked one would multiply the tint in
// again and darken it further.
void UIModuleCard::Show(const Ref<IStoryModuleHandler>& aController, StoryModule aModule, Asset<Sprite> aPicture,
                        bool aIsUnlocked) {
  controller = aController;
  dataAsset = std::move(aModule);
  isUnlocked = aIsUnlocked;
  imageBacksplash->sprite = std::move(aPicture);
  // Reads dataAsset, so it comes after the module is stored. The call is virtual, so a chapter
  // card fills in its description here too.
  UpdateTexts();
  StoryLocalizationManager::OnLanguageChanged().Add(this, &UIModuleCard::UpdateTexts);
  buttonSelect->onClick.Add(this, &UIModuleCard::HandleSelect);
  buttonSelect->SetInteractable(isUnlocked);
  if (isUnlocked) return;
  // The tint is multiplied into the authored colour rather than replacing it, so graphics keep
  // their differences: a channel of 0.8 under a tint of 0.5 becomes 0.4.
  for (const Ref<Graphic>& lGraphic : darkenedWhenLocked) lGraphic->color = lGraphic->color * lockedTint;
  for (const Ref<Object>& lObject : enabledWhenLocked) lObject->SetActive(true);
}

void UIModuleCard::UpdateTexts() const {
  textHeader->SetText(StoryLocalizationManager::GetTextForStoryModuleField(*dataAsset, "name"));
}

void UIModuleCard::HandleSelect() const {
  // The button of a locked card is not interactable either; this check also holds if the click is
  // raised from code.
  if (isUnlocked) controller->HandleStoryModuleStart(dataAsset);
}

void UIChapterItem::Describe(Type<UIChapterItem> aType) {
  UIModuleCard::Describe(aType);
  aType.Field("textDescription", &UIChapterItem::textDescription)
      .Field("textButtonSelect", &UIChapterItem::textButtonSelect);
}

void UIChapterItem::Initialize(const Ref<IStoryModuleHandler>& aController, const Asset<ChapterDataSO>& aChapter,
                               bool aIsUnlocked) {
  Show(aController, aChapter, aChapter->sprite, aIsUnlocked);
}

// The button label comes from the popup's translator and not from the module, so UpdateTexts does
// not cover it.
void UIChapterItem::SetLocalizedText(const UIChapterSelectPopup& aTranslations) const {
  textButtonSelect->SetText(aTranslations.GetAltText("ChapterGo").value_or(""));
}

void UIChapterItem::UpdateTexts() const {
  UIModuleCard::UpdateTexts();
  textDescription->SetText(StoryLocalizationManager::GetTextForStoryModuleField(*dataAsset, "description"));
}

void UIChatterboxItemRewardIcon::Describe(Type<UIChatterboxItemRewardIcon> aType) {
  aType.Field("imageIconBacking", &UIChatterboxItemRewardIcon::imageIconBacking)
      .Field("imageIcon", &UIChatterboxItemRewardIcon::imageIcon)
      .Field("checkmarkContainer", &UIChatterboxItemRewardIcon::checkmarkContainer);
}

// Multiplies the tint into both images, so like the card itself an icon is to be shown once after
// it is instantiated.
void UIChatterboxItemRewardIcon::Show(Asset<Sprite> aSprite, float aScale, bool aIsClaimed, Color aTint) const {
  imageIcon->sprite = std::move(aSprite);
  imageIcon->GetObject().SetScale(aScale);
  imageIcon->color = imageIcon->color * aTint;
  imageIconBacking->color = imageIconBacking->color * aTint;
  checkmarkContainer->SetActive(aIsClaimed);
}

void UIChatterboxItem::Describe(Type<UIChatterboxItem> aType) {
  UIModuleCard::Describe(aType);
  aType.Field("rewardIconTemplate", &UIChatterboxItem::rewardIconTemplate)
      .Field("inventoryRewardIconSprite", &UIChatterboxItem::inventoryRewardIconSprite)
      .Field("rewardIconContentContainer", &UIChatterboxItem::rewardIconContentContainer)
      .Field("textRewards", &UIChatterboxItem::textRewards)
      .Field("textUnlockRequirements", &UIChatterboxItem::textUnlockRequirements);
}

void UIChatterboxItem::Initialize(const Ref<IStoryModuleHandler>& aController,
                                  const Asset<ChatterboxDataSO>& aChatterbox) {
  const int lFollowers = PersistentGameData::Instance()->Followers().Value();
  // Worked out once, when the card is made. Followers gained later count only when the tab is
  // rebuilt.
  Show(aController, aChatterbox, aChatterbox->sprite, aChatterbox->CheckDependencies(Completed(), lFollowers));
  // Has to follow Show, because the icons take their tint from isUnlocked.
  AddRewardIcons(*aChatterbox);
  textRewards->SetActive(aChatterbox->rewards.TotalCount() > 0);
}

void UIChatterboxItem::AddRewardIcons(const ChatterboxDataSO& aChatterbox) const {
  const auto lAddIcon = [&](const Asset<Sprite>& aSprite, float aScale) {
    rewardIconTemplate->Instantiate<UIChatterboxItemRewardIcon>(rewardIconContentContainer)
        ->Show(aSprite, aScale, aChatterbox.IsIn(Completed()), isUnlocked ? Color() : lockedTint);
  };
  for (const GoalRewardsData::CurrencyReward& lReward : aChatterbox.rewards.currencies) {
    // A currency without a sprite is skipped, and the rest still get their icons.
    if (const auto* lSprite = RewardSpriteLocator::Instance()->CurrencySpriteLookup().Find(lReward.currencyType))
      lAddIcon(*lSprite, 1);
  }
  // Items share a single icon however many there are: three items still add one, at 0.7 of the
  // size.
  if (!aChatterbox.rewards.items.empty()) lAddIcon(inventoryRewardIconSprite, kItemIconScale);
}

void UIChatterboxItem::SetLocalizedText(const UIChapterSelectPopup& aTranslations) const {
  // The cast holds because Initialize accepts nothing but a ChatterboxDataSO.
  const ChatterboxDataSO& lChatterbox = *ModuleAs<ChatterboxDataSO>(dataAsset);
  std::string lLines;
  // A threshold of 0 means that no followers are asked for, so the line is left out.
  if (lChatterbox.followersThreshold > 0) {
    lLines += RequirementLine(aTranslations.GetAltText("UnlockFollowersTemplate"), "NUMBER",
                              std::to_string(lChatterbox.followersThreshold));
  }
  // No module for the dependency id means no story line. The two requirements are independent, so
  // the text can have two lines, one or none.
  if (const StoryModule lDependency = StoryController::StoryData()->GetModuleBuId(lChatterbox.storyDependency)) {
    lLines += RequirementLine(aTranslations.GetAltText("UnlockStoryTemplate"), "STRING", lDependency->displayName);
  }
  // Each line ends in a line break from REQ_POSTFIX; trimming keeps the last one from adding an
  // empty row.
  textUnlockRequirements->SetText(Trim(lLines));
  textRewards->SetText(aTranslations.GetAltText("ChatterboxRewards").value_or(""));
}

}  // namespace zyla
