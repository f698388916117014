/*
 * Runs the free bucks menu and its standalone button on top of the saved ad record, the ad
 * placement's data and the test's tuning. Refresh chooses between the monte and the plain content,
 * while RequestAd carries both kinds of ad through the home screen to the ad manager. A finished
 * ad updates the record before anything new is shown, because the display is worked out from it.
 * Both kinds write the same watch time, so a monte ad also starts the plain ad's cooldown.
 */
#include "store/ads/FreeBucksAds.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "shell/IHomeScreen.h"
#include "shell/ads/AdManager.h"
#include "shell/localization/MenuTranslator.h"
#include "state/PersistentGameData.h"
#include "state/backend/PlayFabManager.h"
#include "state/tuning/ABTestContoller.h"
#include "store/StoreSupport.h"
#include "store/ads/AdThreeCardMontePopup.h"

namespace zyla {
namespace {

AdSaveData& AdRecord() { return PersistentGameData::Instance()->AdData(); }

// Can be null, which the callers here turn into an amount of 0 or an empty time span.
const AdvertisementData* FreeBucksPlacement() {
  return AdManager::Instance()->GetAdData(AdManager::Instance()->zylaBucksAdId);
}

// Stays true after the day's last monte ad until the reward is claimed, which keeps the claim on
// screen.
bool IsMonteOpen() { return ABTestContoller::Instance()->UseThreeCardMonte() && !AdRecord().MonteRewardClaimed(); }

int MonteRewardValue() {
  const ThreeCardMonteData* lMonte = ABTestContoller::Instance()->ThreeCardMonteData();
  return lMonte ? lMonte->glitterBombs : 1;
}

// Takes the first bucks entry among the placement's rewards, or 0 if there is none. The list is
// held in a local so that the iterator stays valid.
int FreeBucksAmount() {
  if (!FreeBucksPlacement()) return 0;
  const std::vector<RewardGroup> lRewards = FreeBucksPlacement()->GetRewards();
  const auto lBucks = std::ranges::find(lRewards, Currencies::ZYLA_BUCKS, &RewardGroup::rewardType);
  return lBucks == lRewards.end() ? 0 : lBucks->value;
}

// An ad watched at 10:00 with a timeout of 2 hours and 30 minutes leaves 01:15:00 when the
// server's clock says 11:15. Past the end the span turns negative.
TimeSpan CoolDownLeft() {
  const AdvertisementData* lData = FreeBucksPlacement();
  if (!lData) return {};
  return AdRecord().ZylaBucksAdWatched().AddHours(lData->hoursTimeout).AddMinutes(lData->minutesTimeout) -
         PlayFabManager::ServerTime();
}

void StartCoolDown() {
  AdRecord().SetZylaBucksAdWatched(PlayFabManager::ServerTime());
  PersistentGameData::Instance()->MarkDirty();
  RefreshReminders();
}

// The ad starts when the home screen runs the action it is given, not necessarily within this
// call. No error callback is passed, so a failed ad pays nothing and starts no cooldown.
void RequestAd(const std::string& aPlacementId, Callback<> aOnSuccess) {
  IHomeScreen::Find()->WatchAd(
      {Owner::Run(), [aPlacementId, aOnSuccess] { WatchRewardedAd(aPlacementId, aOnSuccess); }});
}

void PayFreeBucks() {
  const std::vector<RewardGroup> lRewards =
      AdManager::Instance()->ProcessAdRewards(AdManager::Instance()->zylaBucksAdId);
  // The cooldown starts before the home screen hears of the reward, so it finds the new watch time
  // already recorded.
  StartCoolDown();
  IHomeScreen::Find()->OnWatchAdSuccess(lRewards);
}

}  // namespace

void FreeBucksAdMenuController::Describe(Type<FreeBucksAdMenuController> aType) {
  using Menu = FreeBucksAdMenuController;
  PopupMenuController::Describe(aType);
  aType.Field("menuTranslator", &Menu::menuTranslator)
      .Field("oldContent", &Menu::oldContent)
      .Field("adButton", &Menu::adButton)
      .Field("buttonText", &Menu::buttonText)
      .Field("bucksValueText", &Menu::bucksValueText)
      .Field("threeCardMonteContent", &Menu::threeCardMonteContent)
      .Field("meterFill", &Menu::meterFill)
      .Field("meterFillIncrements", &Menu::meterFillIncrements)
      .Field("rays", &Menu::rays)
      .Field("monteRewardIcon", &Menu::monteRewardIcon)
      .Field("monteRewardText", &Menu::monteRewardText)
      .Field("monteMeterRewardValue", &Menu::monteMeterRewardValue)
      .Field("monteWatchAdButton", &Menu::monteWatchAdButton)
      .Field("monteClaimRewardButton", &Menu::monteClaimRewardButton)
      .Field("montePopup", &Menu::montePopup)
      .Action("WatchAd", &Menu::WatchAd)
      .Action("WatchMonteAd", &Menu::WatchMonteAd)
      .Action("OnMonteClaimReward", &Menu::OnMonteClaimReward);
}

bool FreeBucksAdMenuController::HasMonteAdsLeft() {
  // With a limit of 5, four watched ads leave one more and the fifth ends the offer.
  return IsMonteOpen() && AdRecord().TotalZylaBucksAdsWatchedToday() < kMonteAdsADay;
}

void FreeBucksAdMenuController::OnCreate() {
  PopupMenuController::OnCreate();
  ListenForLanguage({this, &FreeBucksAdMenuController::Refresh});
}

void FreeBucksAdMenuController::PrepareOpen() {
  PopupMenuController::PrepareOpen();
  Refresh();
}

void FreeBucksAdMenuController::Update() {
  // Keeps the clock running while the button is disabled. ShowCoolDown enables the button once the
  // ad is due, and that ends these updates.
  if (!IsClosed() && !adButton->IsInteractable()) ShowCoolDown();
}

void FreeBucksAdMenuController::Refresh() const {
  threeCardMonteContent->SetActive(IsMonteOpen());
  oldContent->SetActive(!IsMonteOpen());
  // The monte hides the plain content, so its texts and cooldown need no refresh.
  if (IsMonteOpen()) return ShowMonte();
  bucksValueText->SetText(WithNumber(menuTranslator->GetAltText("Description"), std::to_string(FreeBucksAmount())));
  ShowCoolDown();
}

// Ads left and reward ready to claim exclude each other, so a single flag drives both buttons, the
// icon and the rays.
void FreeBucksAdMenuController::ShowMonte() const {
  const bool lAdsLeft = HasMonteAdsLeft();
  monteWatchAdButton->SetActive(lAdsLeft);
  monteRewardIcon->SetActive(lAdsLeft);
  monteClaimRewardButton->SetActive(!lAdsLeft);
  rays->SetActive(!lAdsLeft);
  monteMeterRewardValue->SetText(fmt::format("x{}", MonteRewardValue()));
  const std::string lBest = std::to_string(AdThreeCardMontePopup::MaxRewardValue());
  monteRewardText->SetText(lAdsLeft ? ReplaceAll(menuTranslator->GetAltText("UpTo"), "#", lBest)
                                    : menuTranslator->GetAltText("MonteClaim"));
  const int lLastStep = static_cast<int>(meterFillIncrements.size()) - 1;
  // The clamp keeps a count beyond the list on its last step: with six entries, 3 ads pick index 3
  // and 9 ads pick index 5. The list needs at least one entry, which its default provides.
  meterFill->SetValue(meterFillIncrements.at(std::clamp(AdRecord().TotalZylaBucksAdsWatchedToday(), 0, lLastStep)));
}

void FreeBucksAdMenuController::ShowCoolDown() const {
  // The ad manager decides whether the ad is due; CoolDownLeft supplies nothing but the clock's
  // text.
  const bool lIsReady = AdManager::Instance()->IsFreeCurrencyAdDue();
  adButton->SetInteractable(lIsReady);
  buttonText->SetText(lIsReady ? menuTranslator->GetAltText("WatchAd") : ClockText(CoolDownLeft()));
}

void FreeBucksAdMenuController::WatchAd() {
  RequestAd(AdManager::Instance()->zylaBucksAdId, {this, [this] {
                                                     // The menu leaves its stack first, so that whatever
                                                     // the home screen opens for the reward lies above
                                                     // what was below.
                                                     Dismiss(*this);
                                                     PayFreeBucks();
                                                   }});
}

void FreeBucksAdMenuController::WatchMonteAd() {
  // Checked here as well, since both the menu's own action and the monte popup can call this.
  if (HasMonteAdsLeft())
    RequestAd(AdManager::Instance()->threeCardMonteAdId, {this, &FreeBucksAdMenuController::OnMonteAdWatched});
}

// Counting comes before Refresh so that the meter and the claim button include this ad. No bucks
// are paid here; the picked card does that.
void FreeBucksAdMenuController::OnMonteAdWatched() {
  AdRecord().AddZylaBucksAdsWatchedToday();
  StartCoolDown();
  Refresh();
  montePopup->Open();
}

void FreeBucksAdMenuController::OnMonteClaimReward() {
  // Needs the day's ads to be used up and the reward to be unclaimed. Marking it as claimed below
  // makes a second press return here.
  if (!IsMonteOpen() || HasMonteAdsLeft()) return;
  const RewardGroup lReward{Currencies::BOOSTER_GLITTERBOMB, MonteRewardValue()};
  PersistentGameData::Instance()->Pay(lReward);
  AdRecord().MarkMonteAsClaimed();
  PersistentGameData::Instance()->MarkDirty();
  Dismiss(*this);
  IHomeScreen::Find()->OnWatchAdSuccess({lReward});
}

void FreeBucksAdButton::Describe(Type<FreeBucksAdButton> aType) {
  aType.Field("button", &FreeBucksAdButton::button).Action("WatchAd", &FreeBucksAdButton::WatchAd);
}

void FreeBucksAdButton::OnCreate() {
  if (!ABTestContoller::Instance()->UseOldRewardedVideoFormat()) SetActive(false);
}

void FreeBucksAdButton::Update() { button->SetActive(IsMonteOpen() || AdManager::Instance()->IsFreeCurrencyAdDue()); }

// Pays through the same function as the menu's plain ad, but has no menu to dismiss first.
void FreeBucksAdButton::WatchAd() { RequestAd(AdManager::Instance()->zylaBucksAdId, {this, PayFreeBucks}); }

}  // namespace zyla
