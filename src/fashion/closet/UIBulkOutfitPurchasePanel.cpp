/*
 * Lists what the rig wears but may not keep, and sells it in one go. Opening fills
 * itemInstanceLookup, and the total, the empty notice and the purchase all read from it; a single
 * purchase or an item taken off removes its entry, and closing empties it. Buying the lot checks
 * the balance, records each item, keeps the look, and then a routine flies bucks to the cards
 * before going home. With nothing bought, or if the look is not kept, control goes to the scene's
 * confirm step instead.
 */
#include "fashion/closet/UIBulkOutfitPurchasePanel.h"

#include "engine/Engine.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "fashion/closet/AvatarCreationSceneController.h"
#include "fashion/closet/InventoryItemInstance.h"
#include "fashion/closet/InventoryMenuController.h"
#include "fashion/rig/MannequinController.h"
#include "fashion/wardrobe/DressUpHandler.h"
#include "foundation/widgets/SimpleAnimatorVFX.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/MenuTranslator.h"
#include "state/analytics/AnalyticsManager.h"

namespace zyla {
namespace {

void LogPurchase(const UnlockableContent& aItem) {
  AnalyticsManager::LogEvent("purchase_fashion_item",
                             {{"item_name", aItem.contentName}, {"purchase_menu", "Avatar Creation"}});
}

}  // namespace

void UIBulkOutfitPurchasePanel::Describe(Type<UIBulkOutfitPurchasePanel> aType) {
  using Self = UIBulkOutfitPurchasePanel;
  PopupMenuController::Describe(aType);
  aType.Field("sceneController", &Self::sceneController)
      .Field("inventoryMenuController", &Self::inventoryMenuController)
      .Field("bucksContainer", &Self::bucksContainer)
      .Field("bucksParent", &Self::bucksParent)
      .Field("bucksIconVFX", &Self::bucksIconVFX)
      .Field("menuTranslator", &Self::menuTranslator)
      .Field("itemContainer", &Self::itemContainer)
      .Field("textCost", &Self::textCost)
      .Field("emptyNotice", &Self::emptyNotice)
      .Field("buttonBuyAll", &Self::buttonBuyAll)
      .Field("buttonBack", &Self::buttonBack)
      .Field("headingText", &Self::headingText)
      .Field("flightTemplate", &Self::flightTemplate)
      .Field("flightLayer", &Self::flightLayer)
      .Field("flightSpeed", &Self::flightSpeed)
      .Field("flightGap", &Self::flightGap)
      .Field("boughtLingerSeconds", &Self::boughtLingerSeconds);
}

// A closed panel lists nothing, so it has nothing to do on these events.
void UIBulkOutfitPurchasePanel::OnCreate() {
  PopupMenuController::OnCreate();
  buttonBuyAll->onClick.Add(this, &UIBulkOutfitPurchasePanel::TryBuyAll);
  buttonBack->onClick.Add(this, [this] { Close(); });
  InventoryItemInstance::OnPurchased().Add(this, &UIBulkOutfitPurchasePanel::HandleIndividualItemPurchase);
  DressUpHandler::Instance()->OnClothingItemUnequipped.Add(this, &UIBulkOutfitPurchasePanel::HandleUnequip);
  // The cost line holds translated words, so a new language means writing it again.
  if (const auto lLocalization = LocalizationManager::Instance()) {
    lLocalization->OnLanguageChange.Add(this, &UIBulkOutfitPurchasePanel::UpdateTotalCost);
  }
}

void UIBulkOutfitPurchasePanel::PrepareOpen() {
  PopupMenuController::PrepareOpen();
  // originalBucksParent also tells whether the container has been moved. Without this test, a
  // second opening before a close would record bucksParent as the original place, and the
  // container would never get back.
  if (!originalBucksParent) {
    originalBucksParent = bucksContainer->Parent();
    bucksContainer->SetParent(bucksParent, Keep::World);
  }
  Initialize();
}

void UIBulkOutfitPurchasePanel::FinalizeClose() {
  PopupMenuController::FinalizeClose();
  // Emptying the field while giving the container back lets the next opening move it again.
  if (originalBucksParent) bucksContainer->SetParent(std::exchange(originalBucksParent, {}), Keep::World);
  Clear();
}

void UIBulkOutfitPurchasePanel::Initialize() {
  // Initialize may run on a filled panel, and the old cards would otherwise stay beside the new
  // ones.
  Clear();
  for (const std::string& lGuid : sceneController->Mannequin().EquippedClothingGuids()) {
    const UnlockableContent* lItem = sceneController->MasterInventory().Find(lGuid);
    if (!lItem || !inventoryMenuController->CheckItemIsUnownedAndEquipped(lGuid)) continue;
    // MakeCard returns null for an exclusive item that is not owned; such an item is neither
    // listed nor counted in the total.
    if (const auto lCard = inventoryMenuController->MakeCard(*lItem, itemContainer))
      itemInstanceLookup.Add(lGuid, lCard);
  }
  UpdateTotalCost();
}

void UIBulkOutfitPurchasePanel::Clear() {
  // The entries go before the objects, so the lookup never refers to destroyed cards.
  itemInstanceLookup.Clear();
  itemContainer->DestroyChildren();
}

int UIBulkOutfitPurchasePanel::CalculateTotalCost() const {
  int lTotal = 0;
  for (const auto& [lGuid, lCard] : itemInstanceLookup) lTotal += lCard->Data().purchaseValue;
  return lTotal;
}

void UIBulkOutfitPurchasePanel::UpdateTotalCost() {
  const int lTotal = CalculateTotalCost();
  // The wording follows the total and the notice follows the list. A single card priced at 0
  // therefore gives the continue text without the empty notice.
  textCost->SetText(lTotal > 0
                        ? menuTranslator->GetAltText("BulkCostPrefix") + COST_INLINE_SPRITE + std::to_string(lTotal)
                        : menuTranslator->GetAltText("BulkCostContinue"));
  emptyNotice->SetActive(itemInstanceLookup.IsEmpty());
}

void UIBulkOutfitPurchasePanel::TryBuyAll() {
  // The lookup is already empty while the bought cards are on show, so another press would cost 0,
  // buy nothing and fall through to the confirm step.
  if (isLeaving) return;
  // The whole sum is tested before the first item is bought, so a short balance buys none of them.
  // A balance equal to the total is enough.
  if (PersistentGameData::Instance()->ZylaBucks().Value() < CalculateTotalCost()) return bucksIconVFX->Play("Boing");
  std::vector<Ref<InventoryItemInstance>> lBought;
  // The lookup is emptied before anything is bought, so an unequip event during the steps below
  // finds no entry and cannot destroy a card that is still to be shown as bought.
  for (const auto& lCard : std::exchange(itemInstanceLookup, {}).Values()) {
    if (Buy(lCard->Data())) lBought.push_back(lCard);
  }
  // KeepTheLook is not called when nothing was bought.
  if (lBought.empty() || !sceneController->KeepTheLook()) return sceneController->ReportConfirmButtonPressed();
  StartRoutine(ShowBoughtAndLeave(std::move(lBought)));
}

bool UIBulkOutfitPurchasePanel::Buy(const UnlockableContent& aItem) const {
  PersistentGameData& lState = *PersistentGameData::Instance();
  // Ownership is recorded before the price is taken, and an item already owned is refused here, so
  // it is not charged twice.
  if (!lState.UnlockableContent().TryAddUnlockableContent({aItem.myGuid, true})) {
    Log::Error("[UIBulkOutfitPurchasePanel] - Attempted to purchase item that has already owned.");
    return false;
  }
  lState.ZylaBucks().SubtractValue(aItem.purchaseValue);
  LogPurchase(aItem);
  return true;
}

// Bought and kept already, so a player who quits meanwhile loses nothing.
Routine UIBulkOutfitPurchasePanel::ShowBoughtAndLeave(std::vector<Ref<InventoryItemInstance>> aCards) {
  isLeaving = true;
  flightLayer->SetActive(true);
  // Has to be reset before the first launch, because the wait below compares it with the number of
  // flights of this round.
  flightsLanded = 0;
  headingText->SetText(menuTranslator->GetAltText("AllYoursNow"));
  for (const Ref<Button>& lButton : {buttonBuyAll, buttonBack}) lButton->SetInteractable(false);
  bucksIconVFX->Play("Boing");
  // Flights leave one after another: the first has no delay, the third has twice flightGap.
  for (size_t i = 0; i < aCards.size(); ++i) FlyBucksTo(aCards[i], flightGap * static_cast<float>(i));
  const int lFlights = static_cast<int>(aCards.size());
  co_await Until([this, lFlights] { return flightsLanded >= lFlights; });
  co_await Seconds(boughtLingerSeconds);
  sceneController->GoHome();
}

void UIBulkOutfitPurchasePanel::FlyBucksTo(const Ref<InventoryItemInstance>& aCard, float aDelay) {
  const Ref<Object> lBucks = flightTemplate->Instantiate(flightLayer);
  const Vec2 lFrom = bucksIconVFX->GetObject().WorldPosition();
  lBucks->SetWorldPosition(lFrom);
  flights.CreateNewCurve(lBucks, lFrom, aCard->PriceTagPosition());
  flights.SetTopSpeed(flightSpeed);
  // The delay is passed on multiplied by the speed: 0.5 at a speed of 10 becomes 5.
  flights.SetDelay(aDelay * flightSpeed);
  // The delegate runs after this method has returned, so it holds its own references to the card
  // and the bucks. The card may be gone by then and is tested, but the landing is counted either
  // way, or the routine would wait for ever.
  flights.SetEndDelegate({this, [this, aCard, lBucks] {
                            lBucks->Destroy();
                            if (aCard) aCard->ShowBought();
                            ++flightsLanded;
                          }});
  flights.LaunchCurve();
}

// While the lot is shown bought, the way on is home.
void UIBulkOutfitPurchasePanel::HandleAndroidBackButton() {
  if (!isLeaving) PopupMenuController::HandleAndroidBackButton();
}

// The event is raised for cards outside this panel too, so the guid decides. The purchase is
// logged here only if the item was listed.
void UIBulkOutfitPurchasePanel::HandleIndividualItemPurchase(InventoryItemInstance& aItem) {
  if (Unlist(aItem.Data().myGuid)) LogPurchase(aItem.Data());
}

void UIBulkOutfitPurchasePanel::HandleUnequip(MannequinController& /*aMannequin*/, const std::string& aGuid) {
  Unlist(aGuid);
}

bool UIBulkOutfitPurchasePanel::Unlist(const std::string& aGuid) {
  const auto* lCard = itemInstanceLookup.Find(aGuid);
  if (!lCard) return false;
  (*lCard)->GetObject().Destroy();
  // lCard points into the lookup, so the card is destroyed through it before the entry is removed.
  // The total comes after the removal, or it would still include this item.
  itemInstanceLookup.Remove(aGuid);
  UpdateTotalCost();
  inventoryMenuController->RefreshCards();
  return true;
}

}  // namespace zyla
