/*
 * Checks an authored shelf layout, and builds the store's rows of cards from a list of products.
 * Build removes the rows it made earlier, then for each product has KindOf choose a kind of card
 * and AddCard place it in the last row or a new one. rows and lastKind carry the position from one
 * card to the next, so Clear resets them together.
 */
#include "store/shop/StoreBuilder.h"

#include <set>

#include "engine/Engine.h"
#include "shell/agegate/AgeGateMenuController.h"
#include "state/tuning/ABTestContoller.h"
#include "store/shop/IAPProductCard.h"
#include "story/rewards/UIChatterboxRewardsPopup.h"

namespace zyla {

void StoreLayout::Describe(Type<StoreLayout> aType) { StoreLayoutData::Describe(aType); }

void StoreLayout::Validate() const {
  const Asset<Template> lCatalogue = Assets::Find<Template>(IAPManager::kCatalogue);
  // The catalogue is built here just to look names up in it. lStore refers to a part of lBuilt, so
  // lBuilt has to stay alive through the loop. With no catalogue or no manager on it, the names go
  // unchecked.
  const std::unique_ptr<Object> lBuilt = lCatalogue ? lCatalogue->Build() : nullptr;
  const Ref<IAPManager> lStore = lBuilt ? lBuilt->Get<IAPManager>() : nullptr;
  if (!lStore) return;
  std::set<std::string> lShown;
  for (size_t i = 0; i < productListings.size(); ++i) {
    const std::string& lName = productListings[i].productName;
    if (!lStore->FindListing(lName)) {
      throw FieldError({{"productListings", i}},
                       fmt::format("the shelf names \"{}\", which is no listing of {}", lName, IAPManager::kCatalogue));
    }
    // insert leaves the set alone and answers false in second when the name is in it already.
    if (!lShown.insert(lName).second) {
      throw FieldError({{"productListings", i}}, fmt::format("\"{}\" is on a shelf already", lName));
    }
  }
}

void StoreBuilder::CardKind::Describe(Type<CardKind> aType) {
  aType.Field("card", &CardKind::card).Field("row", &CardKind::row).Field("cardsInARow", &CardKind::cardsInARow);
}

void StoreBuilder::Describe(Type<StoreBuilder> aType) {
  aType.Field("rewardPopup", &StoreBuilder::rewardPopup)
      .Field("ageGate", &StoreBuilder::ageGate)
      .Field("bucks", &StoreBuilder::bucks)
      .Field("bundles", &StoreBuilder::bundles)
      .Field("storeContent", &StoreBuilder::storeContent)
      .Field("defaultStoreLayoutData", &StoreBuilder::defaultStoreLayoutData)
      .Field("buildAtStart", &StoreBuilder::buildAtStart);
}

void StoreBuilder::Start() {
  if (buildAtStart) Build();
}

const std::vector<ProductListing>& StoreBuilder::Products() const {
  const auto lTuning = ABTestContoller::Instance();
  // An empty remote list counts as none, so it can't empty the shop: the authored shelf is used
  // instead.
  return lTuning && !lTuning->ABStoreListings().empty() ? lTuning->ABStoreListings()
                                                        : defaultStoreLayoutData->productListings;
}

void StoreBuilder::Build() {
  Clear();
  if (!rewardPopup) rewardPopup = Scenes::FindOfType<UIChatterboxRewardsPopup>(Search::IncludeInactive);
  for (const ProductListing& lListing : Products()) {
    if (const CardKind* lKind = KindOf(lListing.productName)) {
      AddCard(lListing.productName, *lKind);
    } else {
      Log::Warning("[Store Builder] - The shelf names '{}', which the store does not sell: its card is left out.",
                   lListing.productName);
    }
  }
}

void StoreBuilder::Clear() {
  for (const Ref<Object>& lRow : std::exchange(rows, {})) lRow->Destroy();
  // A null lastKind makes AddCard open a row for the next card before it looks at rows.back(),
  // which must not be called on an empty vector.
  lastKind = nullptr;
}

const StoreBuilder::CardKind* StoreBuilder::KindOf(const std::string& aProductName) const {
  IAPManager& lStore = *IAPManager::Instance();
  const PurchaseInfo* lListing = lStore.FindListing(aProductName);
  const InAppPurchaseData* lData = lListing ? lStore.FindDefinition(*lListing) : nullptr;
  // Null stands both for a name with no listing and for a listing with no definition, and Build
  // then leaves the card out.
  if (!lData) return nullptr;
  const std::vector<InAppPurchaseReward> lRewards = lData->GetUserSegmentRewards();
  // A product whose one reward is bucks is a bucks card, and anything else is a bundle. The
  // address of the member itself is returned, because AddCard tells the kinds apart by address.
  return lRewards.size() == 1 && lRewards.front().rewardType == Currencies::ZYLA_BUCKS ? &bucks : &bundles;
}

void StoreBuilder::AddCard(const std::string& aProductName, const CardKind& aKind) {
  // A row holds one kind of card and is full at cardsInARow. With three to a row, four bucks packs
  // fill one row and start a second, and a bundle after them opens a third. The shelf's order is
  // kept, so a bucks pack after that bundle starts a fourth and does not go back to the second.
  if (lastKind != &aKind || rows.back()->ChildCount() >= aKind.cardsInARow)
    rows.push_back(aKind.row->Instantiate(storeContent));
  lastKind = &aKind;
  const Ref<IAPProductCard> lCard = aKind.card->Instantiate<IAPProductCard>(rows.back());
  lCard->GetObject().SetName(aProductName + " Card");
  lCard->rewardPopup = rewardPopup;
  lCard->ageGate = ageGate;
  lCard->Initialize(aProductName);
}

}  // namespace zyla
