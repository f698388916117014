/*
 * Offers the calendar's gift for the current server date and pays it once the player opens the
 * box. Initialize decides whether there is anything to show and fills the popup, so its answer has
 * to be checked before opening. OpenGift starts a routine that plays the box, waits, then pays and
 * marks the day claimed. The saved flag calendarRewardClaimedToday ties it together: it blocks a
 * second gift, and it makes PrepareOpen show the box already opened.
 */
#include "store/daily/CalendarRewardPopup.h"

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "shell/bundles/AssetBundleManager.h"
#include "shell/rewards/ProductSpriteData.h"
#include "shell/rewards/RewardSpriteLocator.h"
#include "state/PersistentGameData.h"
#include "state/backend/PlayFabManager.h"
#include "state/tuning/ABTestContoller.h"
#include "store/StoreSupport.h"

namespace zyla {
namespace {

// Both sides are cut down to their date, so the gift runs for the whole server day whatever the
// device's clock says. The first entry with today's date wins. An unreadable date costs only its
// own entry, not the search. The result points into the tuning data, so Initialize copies what it
// needs later.
const CalendarReward* TodaysEntry() {
  for (const CalendarReward& lEntry : ABTestContoller::Instance()->CalendarRewardServerData()) {
    const std::optional<DateTime> lDate = DateTime::Parse(lEntry.claimDate);
    if (!lDate)
      Log::Warning("[Calendar Reward] - Skipping '{}', whose date '{}' can't be read.", lEntry.rewardId,
                   lEntry.claimDate);
    if (lDate && lDate->Date() == PlayFabManager::ServerTime().Date()) return &lEntry;
  }
  return nullptr;
}

// A content version that isn't a whole number counts as too old, and the gift is withheld rather
// than shown without its pictures.
bool HasPicturesFor(const CalendarReward& aEntry) {
  const std::optional<int> lContentVersion = ParseInt(AssetBundleManager::Instance()->ContentVersion());
  return lContentVersion && *lContentVersion >= aEntry.minRequiredBundleTerminator;
}

// The image keeps what it had when no sprite arrives.
SpriteHandler Into(const Ref<Image>& aImage) {
  return {aImage, [aImage](const Asset<Sprite>& aSprite) {
            if (aSprite) aImage->SetSprite(aSprite);
          }};
}

// Unlimited lives are counted in seconds.
std::string AmountOf(const CalendarReward& aEntry) {
  if (aEntry.currency != Currencies::INFINITE_LIVES) return std::to_string(aEntry.currencyValue);
  return PersistentGameData::Instance()->Currency(aEntry.currency).Display(aEntry.currencyValue);
}

void MarkClaimed() {
  PersistentGameData::Instance()->calendarRewardClaimedToday = true;
  PersistentGameData::Instance()->MarkDirty();
}

}  // namespace

void CalendarRewardPopup::Describe(Type<CalendarRewardPopup> aType) {
  using Popup = CalendarRewardPopup;
  PopupMenuController::Describe(aType);
  aType.Field("popupHolderAnimator", &Popup::popupHolderAnimator)
      .Field("giftAnimator", &Popup::giftAnimator)
      .Field("titleText", &Popup::titleText)
      .Field("closedImage", &Popup::closedImage)
      .Field("openedImage", &Popup::openedImage)
      .Field("rewardImage", &Popup::rewardImage)
      .Field("currencyValue", &Popup::currencyValue)
      .Field("secondsToReveal", &Popup::secondsToReveal)
      .Action("OpenGift", &Popup::OpenGift);
}

bool CalendarRewardPopup::Initialize() {
  PersistentGameData& lGame = *PersistentGameData::Instance();
  const CalendarReward* lEntry = lGame.calendarRewardClaimedToday ? nullptr : TodaysEntry();
  if (!lEntry || !HasPicturesFor(*lEntry)) return false;
  // An item the player already owns uses up the day without opening the popup, so later calls stop
  // at the claimed flag.
  if (lGame.UnlockableContent().Contains(lEntry->itemGuid)) {
    MarkClaimed();
    return false;
  }
  // Kept as a copy because RevealAndPay reads it seconds later, when the entry in the tuning data
  // may have been replaced.
  calendarReward = *lEntry;
  ShowReward();
  ProductSpriteData{.spriteName = lEntry->closedSpriteName}.GetSprite(Into(closedImage));
  ProductSpriteData{.spriteName = lEntry->openedSpriteName}.GetSprite(Into(openedImage));
  titleText->SetText(lEntry->rewardName);
  return true;
}

void CalendarRewardPopup::ShowReward() const {
  const bool lIsItem = !calendarReward.itemGuid.empty();
  currencyValue->SetActive(!lIsItem);
  if (lIsItem) return RewardSpriteLocator::Instance()->GetSprite(calendarReward.itemGuid, Into(rewardImage));
  RewardSpriteLocator::Instance()->GetSprite(calendarReward.currency, Into(rewardImage));
  currencyValue->SetText("+" + AmountOf(calendarReward));
}

// It opens on a claimed gift when another menu had covered it.
void CalendarRewardPopup::PrepareOpen() {
  PopupMenuController::PrepareOpen();
  if (!PersistentGameData::Instance()->calendarRewardClaimedToday) return;
  PlayOpening();
  popupHolderAnimator->SetTrigger("Show");
}

void CalendarRewardPopup::PrepareClose() {
  PopupMenuController::PrepareClose();
  // Stopping the routine during its wait means neither the payment nor MarkClaimed is reached.
  opening.Stop();
}

void CalendarRewardPopup::OpenGift() {
  // The claimed flag is set only after the wait, so the running routine has to block a second tap
  // until then.
  if (opening.IsRunning() || PersistentGameData::Instance()->calendarRewardClaimedToday) return;
  PlayOpening();
  opening = StartRoutine(RevealAndPay());
}

void CalendarRewardPopup::PlayOpening() const {
  popupHolderAnimator->SetTrigger("Choose");
  giftAnimator->SetTrigger("Open");
}

Routine CalendarRewardPopup::RevealAndPay() {
  co_await RealSeconds(secondsToReveal);
  popupHolderAnimator->SetTrigger("Show");
  PersistentGameData& lGame = *PersistentGameData::Instance();
  if (calendarReward.itemGuid.empty()) {
    lGame.Pay(calendarReward.currency, calendarReward.currencyValue);
  } else {
    lGame.UnlockableContent().TryAddUnlockableContent({.id = calendarReward.itemGuid, .isNew = true});
  }
  // Marked only after the payment, and before the reminders are refreshed, so that they see
  // today's gift as taken.
  MarkClaimed();
  RefreshReminders();
}

}  // namespace zyla
