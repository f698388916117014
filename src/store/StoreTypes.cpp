/*
 * Registers the store's component and data classes with the engine's type registry in a single
 * call, grouped much like the folders they are included from.
 */
#include "store/StoreTypes.h"

#include "engine/data/Type.h"
#include "store/ads/AdThreeCardMontePopup.h"
#include "store/ads/BubblePopAdPrompt.h"
#include "store/ads/FreeBucksAds.h"
#include "store/bank/BankPopupController.h"
#include "store/bank/BankWidgets.h"
#include "store/daily/CalendarRewardPopup.h"
#include "store/daily/DailyLoginMenuController.h"
#include "store/daily/StoreDailyReward.h"
#include "store/offers/FashionOfferPopup.h"
#include "store/offers/OfferPopupButton.h"
#include "store/offers/SpecialOfferUI.h"
#include "store/offers/TrifoldOffers.h"
#include "store/purchasing/IAPManager.h"
#include "store/purchasing/PurchasePopups.h"
#include "store/purchasing/PurchaseRewardGranter.h"
#include "store/shop/IAPProductCard.h"
#include "store/shop/StoreBuilder.h"
#include "store/shop/StorePopups.h"
#include "store/shop/StoreSceneController.h"

namespace zyla {

// A class needs its header above as well as an entry here, because Register takes it as a template
// argument. The names of fields and actions are not given here but in a class's own Describe, as
// with AdMonteCard.
void RegisterStoreTypes() {
  Types::Register<IAPManager, InAppPurchaseData, PurchaseRewardGranter, SandboxPurchaseSheet,
                  PurchaseFailedPopupController>();
  Types::Register<IAPProductCard, StoreLayout, StoreBuilder, StoreSceneController, UIStorePopup, UIBucksUpsell>();
  Types::Register<SpecialOfferReward, SpecialOfferUI, SpecialOfferSection, SpecialOfferMenuController, TrifoldOfferUI,
                  TrifoldPopupController, FashionOfferCard, FashionOfferPopup, OfferPopups, OfferPopupButton>();
  Types::Register<StoreDailyRewardController, StoreDailyGiftController, StoreDailyRewardButton, DailyLoginSection,
                  DailyLoginMenuController, CalendarRewardPopup>();
  Types::Register<BankPopupController, UIBankInfoPopup, UIBankButton, UIBankBanner>();
  // AdMonteCard has its own entry although it shares a header with the popup: the popup's cards
  // field refers to components of that type.
  Types::Register<FreeBucksAdMenuController, FreeBucksAdButton, AdThreeCardMontePopup, AdMonteCard,
                  BubblePopAdPrompt>();
}

}  // namespace zyla
