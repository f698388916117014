/*
 * Gives the store's screens stateless helpers over the ad, audio, purchase, save data and language
 * managers. Several of them hand a callback to a manager and return before it has run. Such a
 * callback is tied to an owner, mostly the text or image it writes to, which sets how long it
 * stays valid.
 */
#include "store/StoreSupport.h"

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "shell/ads/AdManager.h"
#include "shell/agegate/AgeGateMenuController.h"
#include "shell/audio/AudioManager.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/TextVariableParser.h"
#include "shell/rewards/RewardSpriteLocator.h"
#include "state/PersistentGameData.h"
#include "store/purchasing/IAPManager.h"

namespace zyla {
namespace {

// The wrapper belongs to the run rather than to the caller's object, so the audio can come back
// even if the screen that asked for the ad is gone. The audio manager is looked up when the ad
// ends, not when it starts.
Callback<> AfterResumingAudio(Callback<> aThen) {
  return {Owner::Run(), [lThen = std::move(aThen)] {
            if (const auto lAudio = AudioManager::Instance()) lAudio->ResumeAllAudio();
            lThen();
          }};
}

}  // namespace

void Dismiss(OpenCloseComponentBase& aMenu) {
  aMenu.Close();
  aMenu.OnCloseStart.Raise(&aMenu);
}

// Without a gate the action has run before this returns. With one, the gate must hold the action
// before it opens.
void BehindAgeGate(const Ref<AgeGateMenuController>& aGate, Callback<> aAction) {
  if (!aGate) return aAction();
  aGate->PrimeAgeGate(std::move(aAction), {}, {}, true);
  aGate->Open();
}

void WatchRewardedAd(const std::string& aPlacementId, Callback<> aOnSuccess, Callback<> aOnError) {
  if (const auto lAudio = AudioManager::Instance()) lAudio->PauseAllAudio();
  AdManager::Instance()->WatchRewardedVideoAd(aPlacementId, AfterResumingAudio(std::move(aOnSuccess)),
                                              AfterResumingAudio(std::move(aOnError)));
}

void ShowBucksIn(const Ref<Text>& aText) {
  const auto lRefresh = [aText] {
    aText->SetText(std::to_string(PersistentGameData::Instance()->ZylaBucks().Value()));
  };
  PersistentGameData::Instance()->ZylaBucks().OnValueChanged.Add(aText, lRefresh);
  // The event tells of later changes, so the first value is written by hand.
  lRefresh();
}

void ShowProductPicture(const Ref<Image>& aImage, const std::string& aContentName) {
  const ProductSpriteData* lPicture = IAPManager::Instance()->FindPicture(aContentName);
  if (!lPicture || !aImage) return;
  // A zero size means that none is given, and the image keeps its own.
  if (lPicture->size != Vec2()) aImage->GetObject().SetSize(lPicture->size);
  lPicture->GetSprite({aImage, [aImage](const Asset<Sprite>& aSprite) {
                         if (aSprite) aImage->SetSprite(aSprite);
                       }});
}

// Hiding the group first means that a product without an item, or a sprite that fails to load,
// leaves it hidden.
void ShowBonusItem(const Ref<Object>& aGroup, const Ref<Image>& aImage, const InAppPurchaseData& aProduct) {
  if (!aGroup) return;
  aGroup->SetActive(false);
  if (aProduct.bonusItemGuids.empty()) return;
  const SpriteHandler lShow{aImage, [aGroup, aImage](const Asset<Sprite>& aSprite) {
                              if (!aSprite) return Log::Error("[IAP Product Card] - Bonus item sprite is null.");
                              aImage->SetSprite(aSprite);
                              aGroup->SetActive(true);
                            }};
  // A custom sprite wins over the guid, but is reached only if the product lists at least one
  // guid.
  if (aProduct.customItemSprite) return lShow(aProduct.customItemSprite);
  const std::string& lGuid = aProduct.bonusItemGuids.front();
  if (lGuid.empty()) return;
  // The lambda keeps its own copy of the guid, as it may run after the product reference has gone.
  RewardSpriteLocator::WhenReady(aImage, [lGuid, lShow] { RewardSpriteLocator::Instance()->GetSprite(lGuid, lShow); });
}

// Does not call back at once, so the caller shows its first texts itself.
void ListenForLanguage(Callback<> aOnChange) {
  const auto lLanguage = LocalizationManager::Instance();
  if (lLanguage) lLanguage->OnLanguageChange.Add(aOnChange.GetOwner(), [aOnChange] { aOnChange(); });
}

void RefreshReminders() { PersistentGameData::Instance()->OnRemindersChanged.Raise(); }

std::string ClockText(TimeSpan aSpan) {
  return fmt::format("{:02}:{:02}:{:02}", aSpan.Hours(), aSpan.Minutes(), aSpan.Seconds());
}

std::string WithNumber(std::string aText, const std::string& aNumber) {
  return TextVariableParser::ReplaceOccurrences(std::move(aText), "NUMBER", aNumber);
}

}  // namespace zyla
