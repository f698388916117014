/*
 * Two components that check on each update what to show: one switches an icon for the ads on
 * offer, the other switches its own object off.
 */
#include "shell/ads/AdMarkers.h"

#include "engine/Engine.h"
#include "shell/ads/AdManager.h"
#include "state/PersistentGameData.h"
#include "state/tuning/ABTestContoller.h"

namespace zyla {
namespace {

// Level 10 still hides the disclaimer; level 11 keeps it.
constexpr int kLastLevelWithoutDisclaimer = 10;

}  // namespace

void AdAvailable::Describe(Type<AdAvailable> aType) { aType.Field("icon", &AdAvailable::icon); }

void AdAvailable::OnCreate() {
  const auto lTuning = ABTestContoller::Instance();
  if (lTuning && lTuning->UseOldRewardedVideoFormat()) SetActive(false);
}

void AdAvailable::Update() {
  const auto lTuning = ABTestContoller::Instance();
  const auto lAds = AdManager::Instance();
  // Without tuning the monte game counts as closed, and the icon then depends on the free-currency
  // cool-down alone.
  const bool lMonteIsOpen =
      lTuning && lTuning->UseThreeCardMonte() && !PersistentGameData::Instance()->AdData().MonteRewardClaimed();
  icon->SetActive(lMonteIsOpen || (lAds && lAds->IsFreeCurrencyAdDue()));
}

void UIAdDisclaimer::Update() {
  if (PersistentGameData::Instance()->match3Level <= kLastLevelWithoutDisclaimer) SetActive(false);
}

}  // namespace zyla
