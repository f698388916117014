/*
 * Drives the store scene in one of two layouts, chosen by a test flag. Enabling it lays out the
 * scene, ends offers that have run out and builds the products; Start sets up the back key and age
 * gate and then builds a section for each offer that qualifies. A purchase in a section comes back
 * to RefreshSpecialOffers, which throws the sections away and builds them anew from the save data.
 * The sections it made are kept in specialOffers, and whether that list is empty decides what the
 * player sees.
 */
#include "store/shop/StoreSceneController.h"

#include "engine/Engine.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "shell/agegate/AgeGateMenuController.h"
#include "shell/audio/AudioManager.h"
#include "shell/panels/AndroidBackButtonController.h"
#include "state/PersistentGameData.h"
#include "state/analytics/AnalyticsManager.h"
#include "state/tuning/ABTestContoller.h"
#include "store/StoreSupport.h"
#include "store/offers/OfferRules.h"
#include "store/offers/SpecialOfferUI.h"
#include "store/shop/StoreBuilder.h"

namespace zyla {
namespace {

bool IsTabbed() { return ABTestContoller::Instance()->UseOldDailyRewardFlow(); }

// The home screen's sweep also looks at end dates.
void SweepOffers() {
  // An offer that cannot be found is marked expired below, so the sweep has to wait until there is
  // a catalogue to look in.
  if (!IAPManager::IsCatalogueBuilt()) return;
  SpecialOfferSaveData& lRecord = PersistentGameData::Instance()->SpecialOfferData();
  for (const ActiveOfferData& lActive : lRecord.IterateOffers()) {
    const SpecialOffer* lOffer = IAPManager::Instance()->FindOffer(lActive.offerId);
    if (!lOffer) {
      // With no catalogue entry there is nothing to hand to OfferRules::End, so the record is
      // marked by id alone.
      lRecord.MarkOfferExpired(lActive.offerId);
    } else if (OfferRules::HasRunOut(*lOffer)) {
      Log::Info("[Store Scene Controller] - Special Offer '{}' expired.", lActive.offerId);
      OfferRules::End(*lOffer);
    }
  }
}

}  // namespace

void StoreSceneController::Describe(Type<StoreSceneController> aType) {
  using Store = StoreSceneController;
  aType.Field("audioDatabase", &Store::audioDatabase)
      .Field("bucksText", &Store::bucksText)
      .Field("anim", &Store::anim)
      .Field("closeStoreButton", &Store::closeStoreButton)
      .Field("specialOfferSection", &Store::specialOfferSection)
      .Field("specialOfferContent", &Store::specialOfferContent)
      .Field("noOffersNotice", &Store::noOffersNotice)
      .Field("mergedSpecialOfferContent", &Store::mergedSpecialOfferContent)
      .Field("mergedSpecialOfferScrollView", &Store::mergedSpecialOfferScrollView)
      .Field("offerSectionTemplate", &Store::offerSectionTemplate)
      .Field("ageGate", &Store::ageGate)
      .Field("dailyLoginButton", &Store::dailyLoginButton)
      .Field("storeTabs", &Store::storeTabs)
      .Field("storeBuilder", &Store::storeBuilder)
      .Action("ToggleStoreSection", &Store::ToggleStoreSection)
      .Action("ToggleSpecialOfferSection", &Store::ToggleSpecialOfferSection);
}

void StoreSceneController::OnCreate() {
  AudioManager::Instance()->cachedDatabase = audioDatabase;
  ShowBucksIn(bucksText);
}

void StoreSceneController::OnEnable() {
  ApplyLayout();
  PersistentGameData::Instance()->ReleaseWriteLock();
  SweepOffers();
  storeBuilder->Build();
  AnalyticsManager::LogEvent("store_open");
}

void StoreSceneController::Start() {
  GuardEntrance();
  RefreshSpecialOffers();
}

void StoreSceneController::ApplyLayout() const {
  storeTabs->SetActive(IsTabbed());
  specialOfferSection->SetActive(IsTabbed());
  // Stays hidden until RefreshSpecialOffers knows whether there is a section to put in it.
  mergedSpecialOfferScrollView->SetActive(false);
  dailyLoginButton->SetActive(!IsTabbed());
}

void StoreSceneController::GuardEntrance() {
  // Raises the close button's own click, so the back key and the age gate leave by the same path
  // as a tap on the button.
  const Callback<> lLeave{this, [this] { closeStoreButton->onClick.Raise(); }};
  AndroidBackButtonController& lBackKey = *AndroidBackButtonController::Instance();
  // Cleared first, so that at this point leaving the store is the one action on the stack.
  lBackKey.ClearStack();
  lBackKey.AddBackButtonActionToStack(lLeave);
  lBackKey.backButtonEnabled = true;
  ageGate->PrimeAgeGate({}, lLeave, lLeave, true);
  ageGate->Open();
}

void StoreSceneController::RefreshSpecialOffers() {
  // The list is swapped for an empty one before the old sections are destroyed, so the ones added
  // below start from nothing however often this runs.
  for (const Ref<Object>& lSection : std::exchange(specialOffers, {})) lSection->Destroy();
  for (const ActiveOfferData& lActive : PersistentGameData::Instance()->SpecialOfferData().IterateOffers()) {
    const SpecialOffer* lOffer = IAPManager::Instance()->FindOffer(lActive.offerId);
    // An id the catalogue does not know gets no section, and neither does a FashionOffer.
    if (lOffer && lOffer->offerType != SpecialOffer::OfferType::FashionOffer) AddSection(lActive.offerId);
  }
  // Without tabs, two sections show the scroll view and hide the notice, while none does the
  // reverse. With tabs the merged view stays hidden whatever the count.
  mergedSpecialOfferScrollView->SetActive(!IsTabbed() && !specialOffers.empty());
  noOffersNotice->SetActive(specialOffers.empty());
}

void StoreSceneController::AddSection(const std::string& aOfferId) {
  const auto lSection = offerSectionTemplate->Instantiate<SpecialOfferSection>(SpecialOfferContent());
  lSection->GetObject().SetName(aOfferId);
  lSection->Initialize(aOfferId);
  // A purchase rebuilds the whole list, this section included.
  lSection->OnOfferPurchased().Add(this, &StoreSceneController::RefreshSpecialOffers);
  specialOffers.emplace_back(&lSection->GetObject());
}

Ref<Object> StoreSceneController::SpecialOfferContent() const {
  return IsTabbed() ? specialOfferContent : mergedSpecialOfferContent;
}

void StoreSceneController::MoveTo(StoreSectionState aState, const char* aTrigger) {
  // exchange returns the old state, so a tap on the section already shown fires nothing: from
  // STORE, the first move to SPECIAL_OFFERS triggers "Move R" and a second one does not.
  if (std::exchange(state, aState) != aState) anim->SetTrigger(aTrigger);
}

}  // namespace zyla
