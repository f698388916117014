/*
 * Works out from the save's offer records and the store's definitions which offers run now, and
 * gives them popups and buttons. SetOffers first sweeps out what has ended, then handles flash
 * sales, trifolds and single offers, and in that order they claim the free buttons. Offers start
 * here through TryStart, which turns away one that is already running or expired. The records last
 * in the save, while the buttons remember what has been given out in this load of the scene.
 */
#include "app/home/OfferSchedule.h"

#include <algorithm>

#include "engine/Engine.h"
#include "state/PersistentGameData.h"
#include "state/backend/PlayFabManager.h"
#include "state/tuning/ABTestContoller.h"
#include "store/offers/OfferPopupButton.h"
#include "store/offers/OfferRules.h"
#include "store/purchasing/IAPManager.h"

namespace zyla {
namespace {

using OfferType = SpecialOffer::OfferType;

// Compared with >, so at a progress of 4 the new player and first fail offers are still held back,
// and at 5 they can start.
constexpr int kLastProgressWithoutOffers = 4;
// Compared with <, so a loss on level 19 still counts and one on level 20 does not.
constexpr int kFirstFailLevelLimit = 20;
constexpr double kDaysAwayToReturn = 30;

SpecialOfferSaveData& Record() { return PersistentGameData::Instance()->SpecialOfferData(); }

// Only an offer that has a definition, and is neither running nor expired.
bool TryStart(const std::string& aOfferId) {
  if (Record().IsOfferActiveOrExpired(aOfferId) || !IAPManager::Instance()->FindOffer(aOfferId)) return false;
  return Record().TryAddOfferData({aOfferId, PlayFabManager::ServerTime()});
}

bool IsOnSale(const std::string& aOfferId) {
  return Record().IsOfferActive(aOfferId) && !Record().IsOfferExpired(aOfferId);
}

void Sweep(const std::string& aOfferId) {
  const SpecialOffer* lOffer = IAPManager::Instance()->FindOffer(aOfferId);
  // Without a definition there are no dates or stock to judge by, so the record is simply expired.
  // The return also keeps the null pointer from the checks below.
  if (!lOffer) {
    if (Record().MarkOfferExpired(aOfferId))
      Log::Warning("Special offers does not contain key: {}. Expiring offer.", aOfferId);
    return;
  }
  if (OfferRules::HasRunOut(*lOffer) || OfferRules::IsPastEndDate(*lOffer)) {
    Log::Info("[LocationSceneController]- Special Offer '{}' expired.", aOfferId);
    OfferRules::End(*lOffer);
  }
  // Selling out is a second way to end, asked apart from the dates, so a fashion offer still
  // within its time can end here.
  if (lOffer->offerType == OfferType::FashionOffer && OfferRules::IsSoldOut(*lOffer))
    Record().MarkOfferExpired(aOfferId);
}

}  // namespace

void OfferSchedule::Describe(Type<OfferSchedule> aType) {
  aType.Field("popups", &OfferSchedule::popups).Field("offerButtons", &OfferSchedule::offerButtons);
}

void OfferSchedule::SetOffers() const {
  // Swept before the rest, so that an offer that has run out is marked as such when the steps
  // below ask whether it is on sale.
  for (const ActiveOfferData& lActive : Record().IterateOffers()) Sweep(lActive.offerId);
  std::vector<std::string> lFlashSales;
  for (const auto& [lId, lOffer] : IAPManager::Instance()->SpecialOffersById()) {
    if (lOffer.offerType == OfferType::FashionOffer) lFlashSales.push_back(lId);
  }
  CheckFashionOffers(lFlashSales);
  SetTrifolds();
  SetSingleOffers();
}

void OfferSchedule::CheckFashionOffers(const std::vector<std::string>& aOfferIds) const {
  for (const std::string& lId : aOfferIds) {
    const SpecialOffer* lSale = IAPManager::Instance()->FindOffer(lId);
    if (!lSale) continue;
    // Outside its dates a sale never reaches TryStart, so nothing is recorded for it. A sale begun
    // on an earlier visit fails TryStart because it is active already, and RemindOf then gives it
    // a button in this load.
    if (!OfferRules::IsWithinDates(*lSale) || !TryStart(lId)) {
      RemindOf(*lSale);
      continue;
    }
    popups->Show(lId, OfferType::FashionOffer);
    if (IsOnSale(lId)) SetOfferButton(lId, OfferType::FashionOffer);
  }
}

void OfferSchedule::SetTrifolds() const {
  const OrderedSet<std::string>& lCompleted = PersistentGameData::Instance()->StoryData().CompletedModules();
  const bool lStartsEarly = ABTestContoller::Instance()->SubPopupData().showStylishSaleEarly;
  // The tuning can waive the story module for this sale alone; the three below wait for theirs.
  SetOfferTrifold("stylish_sale", lStartsEarly || lCompleted.Contains("3892ae60-623b-411a-be3c-d1975b0b8936"));
  SetOfferTrifold("sleek_sale", lCompleted.Contains("9bdc50da-ed66-4b5b-9a51-c3472a98323b"));
  SetOfferTrifold("rockin_sale", lCompleted.Contains("2abed860-e31f-473b-9b94-78ae60bc9406"));
  SetOfferTrifold("insane_sale", lCompleted.Contains("aac97151-c13a-446d-ba3b-d31bdd25d02e"));
}

void OfferSchedule::SetOfferTrifold(const std::string& aOfferId, bool aIsEarned) const {
  if (aIsEarned && TryStart(aOfferId)) {
    // The button comes first, and with none free the popup is left out. The sale is on record by
    // then, so RemindOf can take it up on a later visit.
    if (SetOfferButton(aOfferId, OfferType::Trifold)) popups->Show(aOfferId, OfferType::Trifold);
  } else if (const SpecialOffer* lSale = IAPManager::Instance()->FindOffer(aOfferId)) {
    RemindOf(*lSale);
  }
}

// A sale gets its button once in each load of the scene, so that is also the most that it comes up by itself.
void OfferSchedule::RemindOf(const SpecialOffer& aSale) const {
  const std::string& lId = aSale.specialOfferId;
  // The button is claimed before IsDueAgain is asked, so a sale that is not due yet still gets its
  // button, without a popup.
  if (IsOnSale(lId) && SetOfferButton(lId, aSale.offerType) && OfferRules::IsDueAgain(aSale))
    popups->Show(lId, aSale.offerType);
}

void OfferSchedule::SetSingleOffers() const {
  const PersistentGameData& lGame = *PersistentGameData::Instance();
  const bool lHasSettledIn = lGame.Match3LevelProgress() > kLastProgressWithoutOffers;
  const bool lIsReturning =
      lGame.TimeSinceLastSession().TotalDays() >= kDaysAwayToReturn && !Record().returningPlayerOfferGranted;
  SetSingleOffer("new_player_offer", lHasSettledIn);
  // An offer that could not start, for want of a definition, leaves the grant unset, so the player
  // can still qualify for it.
  if (SetSingleOffer("returning_player_offer", lIsReturning)) Record().returningPlayerOfferGranted = true;
  SetSingleOffer("first_fail_offer", lGame.match3GameLost && lGame.match3Level < kFirstFailLevelLimit && lHasSettledIn);
}

bool OfferSchedule::SetSingleOffer(const std::string& aOfferId, bool aIsEarned) const {
  if (aIsEarned && TryStart(aOfferId)) popups->Show(aOfferId, OfferType::SpecialOffer);
  // Asked apart from the start above: an offer begun earlier gets its button in a new load even
  // when aIsEarned is false by now, as it is for a returning player once the grant is recorded.
  if (IsOnSale(aOfferId)) SetOfferButton(aOfferId, OfferType::SpecialOffer);
  return Record().IsOfferActive(aOfferId);
}

bool OfferSchedule::SetOfferButton(const std::string& aOfferId, OfferType aType) const {
  const auto lButtonWith = [this](const std::string& aId) {
    return std::ranges::find(offerButtons, aId,
                             [](const Ref<OfferPopupButton>& aButton) { return aButton->OfferId(); });
  };
  if (lButtonWith(aOfferId) != offerButtons.end()) return false;
  const auto lFree = lButtonWith("");
  // The check against end() must come first, as the iterator cannot be dereferenced when every
  // button is taken.
  return lFree != offerButtons.end() && (*lFree)->SetOfferId(aOfferId, aType);
}

}  // namespace zyla
