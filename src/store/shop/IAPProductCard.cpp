/*
 * Fills a shop card from a listing, keeps it up to date and starts its purchase. Initialize looks
 * up the listing and its definition, and Refresh redraws rewards, price and bonus item when prices
 * or the language change. A null purchaseInfo marks a card with nothing to sell, and the drawing
 * methods rely on Refresh having checked the pointers. A press passes the age gate on its way to
 * Buy, and the finished purchase comes back to OnPurchaseComplete, which shows what was paid.
 */
#include "store/shop/IAPProductCard.h"

#include <optional>

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "shell/agegate/AgeGateMenuController.h"
#include "shell/audio/PlaySound.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/rewards/RewardUI.h"
#include "state/PersistentGameData.h"
#include "state/analytics/AnalyticsManager.h"
#include "store/StoreSupport.h"
#include "store/offers/OfferCountdown.h"
#include "story/rewards/UIChatterboxRewardsPopup.h"

namespace zyla {
namespace {

constexpr int kSecondsInAnHour = 3600;

template <class Part>
void Show(const Ref<Part>& aPart, bool aShown) {
  if (aPart) aPart->SetActive(aShown);
}

std::string AmountText(const RewardGroup& aReward) {
  switch (aReward.rewardType) {
    case Currencies::LIVES:
    case Currencies::ZYLA_BUCKS:
      return std::to_string(aReward.value);
    case Currencies::INFINITE_LIVES:
      // The value is in seconds and only whole hours are shown: 7200 gives "2h", and 5400 gives
      // "1h".
      return fmt::format("{}h", aReward.value / kSecondsInAnHour);
    default:
      return fmt::format("x{}", aReward.value);
  }
}

// The bucks of a pack that sells nothing else, which is what doubling them on a first purchase is meant for.
std::optional<int> PlainBucksOf(const Purchase& aPurchase) {
  // A missing definition, a bonus item, several rewards or another currency all give no answer.
  // The rewards are read for the segment stored in the purchase, as the player's own may have
  // changed since.
  if (!aPurchase.definition || !aPurchase.definition->bonusItemGuids.empty()) return std::nullopt;
  const std::vector<InAppPurchaseReward> lRewards = aPurchase.definition->GetRewardsBySegment(aPurchase.segment);
  if (lRewards.size() != 1 || lRewards.front().rewardType != Currencies::ZYLA_BUCKS) return std::nullopt;
  return lRewards.front().value;
}

int DiscountOf(const StoreProduct& aSale, const StoreProduct& aNormal) {
  // Multiplying before dividing keeps the integer result from collapsing to zero. A normal price
  // of 999 and a sale price of 499 give 50000 / 999 = 50, with the fraction cut off. A normal
  // price of zero can't be divided by, so it gets a warning and a discount of 0.
  if (aNormal.priceInCents != 0) return (aNormal.priceInCents - aSale.priceInCents) * 100 / aNormal.priceInCents;
  Log::Warning("[IAP Product Card] - The normal price of '{}' is zero.", aNormal.id);
  return 0;
}

}  // namespace

void IAPProductCard::Describe(Type<IAPProductCard> aType) {
  using Card = IAPProductCard;
  aType.Field("productName", &Card::productName)
      .Field("autoInitialize", &Card::autoInitialize)
      .Field("nameText", &Card::nameText)
      .Field("productImage", &Card::productImage)
      .Field("valueGroups", &Card::valueGroups)
      .Field("bestValueBadge", &Card::bestValueBadge)
      .Field("saleBadge", &Card::saleBadge)
      .Field("saleBadgeText", &Card::saleBadgeText)
      .Field("normalPriceText", &Card::normalPriceText)
      .Field("plainBucksText", &Card::plainBucksText)
      .Field("doubleValueBanner", &Card::doubleValueBanner)
      .Field("bonusItemGroup", &Card::bonusItemGroup)
      .Field("bonusItemImage", &Card::bonusItemImage)
      .Field("sparkles", &Card::sparkles)
      .Field("priceText", &Card::priceText)
      .Field("buyButton", &Card::buyButton)
      .Action("PurchaseButton", &Card::PurchaseButton);
}

void IAPProductCard::OnCreate() { IAPManager::Instance()->OnPricesChanged.Add(this, &IAPProductCard::Refresh); }

// Paired with OnDisable, so that enabling the card repeatedly does not pile up listeners. The
// price listener is added once, in OnCreate, and is not removed when the card is disabled.
void IAPProductCard::OnEnable() {
  if (const auto lLanguages = LocalizationManager::Instance()) {
    lLanguages->OnLanguageChange.Add(this, &IAPProductCard::HandleLanguageChanged);
  }
}

void IAPProductCard::OnDisable() {
  if (const auto lLanguages = LocalizationManager::Instance()) lLanguages->OnLanguageChange.Remove(this);
}

void IAPProductCard::HandleLanguageChanged() {
  // The language can change before Initialize has run, or after it has failed.
  if (!purchaseInfo) return;
  if (nameText)
    nameText->SetText(LocalizationManager::GetAltText(IAPManager::Instance()->ServerProductId(*purchaseInfo)));
  Refresh();
}

void IAPProductCard::Start() {
  if (autoInitialize) Initialize(productName);
}

void IAPProductCard::Initialize(const std::string& aProductName) {
  // An empty name leaves the one set before in place.
  if (!aProductName.empty()) productName = aProductName;
  IAPManager& lStore = *IAPManager::Instance();
  // Both are cleared first, and purchaseInfo is set again only after both lookups succeed. A
  // failed call thus leaves a card that Refresh skips and PurchaseButton refuses, not one that
  // still sells the earlier product.
  purchaseInfo = nullptr;
  purchaseData = nullptr;
  const PurchaseInfo* lListing = lStore.FindListing(productName);
  if (!lListing) return Log::Error("[IAP Product Card] - An invalid product name '{}' was provided.", productName);
  const InAppPurchaseData* lData = lStore.FindDefinition(*lListing);
  if (!lData)
    return Log::Error("[IAP Product Card] - A product with the id '{}' was not found.", lListing->ClientProductId());
  purchaseInfo = lListing;
  // A card that is filled again after its product expired must lose the flag before Refresh, which
  // would otherwise draw nothing.
  expired = false;
  buyButton->SetInteractable(true);
  if (nameText) nameText->SetText(lListing->displayName);
  ShowProductPicture(productImage, productName);
  Show(sparkles, lListing->Sparkle());
  Refresh();
}

// A purchase may have moved the player to another price segment, which sells another definition.
void IAPProductCard::Refresh() {
  purchaseData = purchaseInfo ? IAPManager::Instance()->FindDefinition(*purchaseInfo) : nullptr;
  // Past this line both pointers are set, which the three setters count on. An expired card keeps
  // the text that OnProductExpired gave it.
  if (!purchaseData || expired) return;
  SetRewardValues();
  SetPrice();
  SetBonusItem();
}

void IAPProductCard::SetRewardValues() const {
  // Everything is hidden first, because the rewards may now lack a currency that was shown before,
  // and the loop below only ever switches groups on.
  Show(doubleValueBanner, false);
  Show(plainBucksText, false);
  for (const auto& [lCurrency, lGroup] : valueGroups) lGroup->SetActive(false);
  for (const InAppPurchaseReward& lReward : purchaseData->GetUserSegmentRewards()) {
    const Ref<RewardUI>* lGroup = valueGroups.Find(lReward.rewardType);
    if (!lGroup) continue;
    (*lGroup)->SetActive(true);
    (*lGroup)->amountText->SetText(AmountText(lReward));
    // Has to follow the plain amount, which ShowDoubleCash overwrites in the same group.
    if (lReward.rewardType == Currencies::ZYLA_BUCKS) ShowDoubleCash(lReward.value);
  }
}

// For a pack of 250 bucks the plain text shows 250 and the bucks group 500. If either part, the
// record or its eligibility is missing, the single amount stays. The group must exist in
// valueGroups, which the caller has just made sure of.
void IAPProductCard::ShowDoubleCash(int aBucks) const {
  const IAPData* lRecord = PersistentGameData::Instance()->IAPs().GetIAPData(purchaseInfo->ClientProductId());
  if (!doubleValueBanner || !plainBucksText || !lRecord || !lRecord->eligableForDoubleCash) return;
  doubleValueBanner->SetActive(true);
  plainBucksText->SetActive(true);
  plainBucksText->SetText(std::to_string(aBucks));
  valueGroups.At(Currencies::ZYLA_BUCKS)->amountText->SetText(std::to_string(aBucks * 2));
}

void IAPProductCard::SetPrice() const {
  const int lSegment = IAPManager::Instance()->GetPriceSegment();
  const StoreProduct* lSold = IAPManager::GetProduct(purchaseInfo->ServerProductId(lSegment));
  const StoreProduct* lNormal = IAPManager::GetProduct(purchaseInfo->DefaultProductID(lSegment));
  // Either product may be null. Without the sold one the price is blank, and a sale that lacks one
  // of the two shows no badge, since the percentage needs both prices.
  priceText->SetText(lSold ? lSold->PriceString() : "");
  Show(bestValueBadge, purchaseInfo->IsBestValue());
  Show(normalPriceText, false);
  Show(saleBadge, false);
  if (purchaseInfo->IsSale()) {
    if (lSold && lNormal) ShowSale(*lSold, *lNormal);
  } else if (purchaseInfo->ShowValueBadge()) {
    const std::string& lSuffix = purchaseInfo->ValueBadgeSuffix();
    // A percentage of 20 with the suffix BONUS reads "+20%" above "BONUS", and any other suffix
    // goes without the plus.
    ShowBadge(fmt::format("{}{}%\n{}", lSuffix == "BONUS" ? "+" : "", purchaseInfo->ValueBadgePercentage(), lSuffix));
  }
}

void IAPProductCard::ShowSale(const StoreProduct& aSale, const StoreProduct& aNormal) const {
  Show(normalPriceText, true);
  if (normalPriceText) normalPriceText->SetText(aNormal.PriceString());
  ShowBadge(
      fmt::format("{}%\n{}", DiscountOf(aSale, aNormal), ToUpper(LocalizationManager::GetAltText("DiscountSuffix"))));
}

void IAPProductCard::ShowBadge(const std::string& aText) const {
  Show(saleBadge, true);
  if (saleBadgeText) saleBadgeText->SetText(aText);
}

void IAPProductCard::SetBonusItem() const { ShowBonusItem(bonusItemGroup, bonusItemImage, *purchaseData); }

void IAPProductCard::PurchaseButton() {
  if (!purchaseInfo) return Log::Error("[IAP Product Card] - An invalid product name '{}' was provided.", productName);
  BehindAgeGate(ageGate, {this, &IAPProductCard::Buy});
}

// Relies on PurchaseButton having tested purchaseInfo before the age gate.
void IAPProductCard::Buy() {
  AnalyticsManager::LogEvent("purchase_product_button",
                             {{"product_id", IAPManager::Instance()->ServerProductId(*purchaseInfo)}});
  request.Start(purchaseInfo->ClientProductId(), {this, &IAPProductCard::OnPurchaseComplete});
}

void IAPProductCard::OnPurchaseComplete(const Purchase& aPurchase) const {
  // Raised before the branches below, so listeners hear of the purchase whether or not it paid
  // double.
  OnProductPurchased.Raise(aPurchase.listing->productName);
  if (!aPurchase.doubleCash) return CelebratePurchase(rewardPopup, aPurchase);
  const std::optional<int> lBucks = PlainBucksOf(aPurchase);
  if (!lBucks) {
    Log::Warning("[IAP Product Card] - '{}' paid double cash on more than bucks. Showing what it paid.",
                 aPurchase.storeId);
    return CelebratePurchase(rewardPopup, aPurchase);
  }
  // After a first pack of 250, the card goes back to 250 while the popup shows the 500 that were
  // paid.
  ShowPlainValue(*lBucks);
  if (rewardPopup) rewardPopup->InitializePurchase({{Currencies::ZYLA_BUCKS, *lBucks * 2}}, {}, false);
  PlayUiSound("IAPPurchase");
}

// The first purchase has used up the double value: from now on the card shows what the pack pays.
void IAPProductCard::ShowPlainValue(int aBucks) const {
  Show(doubleValueBanner, false);
  Show(plainBucksText, false);
  if (const Ref<RewardUI>* lGroup = valueGroups.Find(Currencies::ZYLA_BUCKS))
    (*lGroup)->amountText->SetText(std::to_string(aBucks));
}

void IAPProductCard::OnProductExpired() {
  // Without the flag, the next change of prices or language would refresh the card and put a price
  // over the expired text.
  expired = true;
  buyButton->SetInteractable(false);
  Show(normalPriceText, false);
  priceText->SetText(ExpiredText());
}

void CelebratePurchase(const Ref<UIChatterboxRewardsPopup>& aPopup, const Purchase& aPurchase) {
  // Without a popup or a definition, only the sound is played.
  if (aPopup && aPurchase.definition)
    aPopup->InitializePurchase(aPurchase.Rewards(), aPurchase.definition->bonusItemGuids, false);
  PlayUiSound("IAPPurchase");
}

}  // namespace zyla
