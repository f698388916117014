/*
 * Builds one list of cards from the catalogue, then keeps it current without rebuilding it. Two
 * readiness reports lead to TryInitialize, which sets up the rig, makes the cards and puts on the
 * entry outfit. From then on a changed balance, a changed set of owned items or a new filter runs
 * RefreshCards, which reorders the cards and switches them on or off, while a change of clothing
 * refreshes the one card concerned and tells the scene. The cards are held twice: in items for
 * passes over the whole list, and in itemMap for events that name a guid.
 */
#include "fashion/closet/InventoryMenuController.h"

#include <algorithm>
#include <tuple>

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/ui/ScrollView.h"
#include "fashion/closet/AvatarCreationSceneController.h"
#include "fashion/closet/InventoryItemInstance.h"
#include "fashion/closet/PurchaseOptionController.h"
#include "fashion/rig/MannequinController.h"
#include "fashion/wardrobe/DressUpHandler.h"
#include "shell/audio/PlaySound.h"
#include "shell/localization/InventoryLocalizationManager.h"
#include "state/analytics/AnalyticsManager.h"

namespace zyla {
namespace {

// Asked of the saved state at every call and not kept on the card, so sorting and filtering follow
// a purchase at once.
bool IsOwned(const UnlockableContent& aItem) {
  return PersistentGameData::Instance()->UnlockableContent().Contains(aItem.myGuid);
}

// Ad items first, then the cheapest, then the most stars, then by name.
using SortKey = std::tuple<bool, int, int, std::string>;

// Tuples compare from left to right and false sorts before true, hence the negated flag; the star
// total is negated to put high values first. An ad item at 500 gives {false, 500, ...} and so
// precedes an ordinary one at 100, {true, 100, ...}.
SortKey SortKeyOf(const UnlockableContent& aItem) {
  return {!aItem.canPurchaseWithAd, aItem.purchaseValue, -aItem.TotalStarLevel(), ToLower(aItem.contentName)};
}

template <class Value>
void Flip(std::optional<Value>& aFilter, Value aPressed) {
  // An empty filter equals no value, so a first press sets it. With A set, pressing A empties the
  // filter and pressing B replaces A by B.
  aFilter = aFilter == aPressed ? std::nullopt : std::optional(aPressed);
}

}  // namespace

void FilterButtons::Describe(Type<FilterButtons> aType) {
  aType.Field("images", &FilterButtons::images)
      .Field("activeSprite", &FilterButtons::activeSprite)
      .Field("inactiveSprite", &FilterButtons::inactiveSprite);
}

template <class Value>
void FilterButtons::Show(std::optional<Value> aSelected) const {
  for (size_t i = 0; i < images.size(); ++i) {
    // An empty selection equals no value, so every button then gets the inactive sprite.
    images[i]->sprite = aSelected == static_cast<Value>(i) ? activeSprite : inactiveSprite;
  }
}

void InventoryMenuController::Describe(Type<InventoryMenuController> aType) {
  using Self = InventoryMenuController;
  aType.Field("mannequin", &Self::mannequin)
      .Field("list", &Self::list)
      .Field("listFade", &Self::listFade)
      .Field("emptyNotice", &Self::emptyNotice)
      .Field("purchaseOptionController", &Self::purchaseOptionController)
      .Field("itemPrefab", &Self::itemPrefab)
      .Field("starImage", &Self::starImage)
      .Field("starButtonOnSprite", &Self::starButtonOnSprite)
      .Field("starButtonOffSprite", &Self::starButtonOffSprite)
      .Field("ownershipButtons", &Self::ownershipButtons)
      .Field("styleButtons", &Self::styleButtons)
      .Field("contentButtons", &Self::contentButtons)
      .Action("ToggleOwnershipFilter", &Self::ToggleOwnershipFilter)
      .Action("ToggleContentFilter", &Self::ToggleContentFilter)
      .Action("ToggleStyleFilter", &Self::ToggleStyleFilter)
      .Action("ToggleStarDisplay", &Self::ToggleStarDisplay);
}

void InventoryMenuController::OnEnable() {
  const Ref<PersistentGameData> lState = PersistentGameData::Instance();
  lState->ZylaBucks().OnValueChanged.Add(this, &InventoryMenuController::RefreshCards);
  lState->UnlockableContent().OnDataChanged.Add(this, &InventoryMenuController::RefreshCards);
  DressUpHandler::Instance()->OnClothingItemEquipped.Add(this, &InventoryMenuController::HandleItemEquipped);
  DressUpHandler::Instance()->OnClothingItemUnequipped.Add(this, &InventoryMenuController::HandleItemChanged);
  InventoryLocalizationManager::OnLanguageChanged().Add(this, &InventoryMenuController::HandleLanguageChanged);
}

void InventoryMenuController::OnDisable() {
  // Unlike in OnEnable, both singletons are tested here, and a missing one is skipped while the
  // rest is still unhooked.
  if (const Ref<PersistentGameData> lState = PersistentGameData::Instance()) {
    lState->ZylaBucks().OnValueChanged.Remove(this);
    lState->UnlockableContent().OnDataChanged.Remove(this);
  }
  if (const Ref<DressUpHandler> lHandler = DressUpHandler::Instance()) {
    lHandler->OnClothingItemEquipped.Remove(this);
    lHandler->OnClothingItemUnequipped.Remove(this);
  }
  InventoryLocalizationManager::OnLanguageChanged().Remove(this);
}

void InventoryMenuController::ReportOverrideReady() {
  isOverrideReady = true;
  TryInitialize();
}

void InventoryMenuController::ReportSpriteManagerReady(Ref<AvatarCreationSceneController> aParent) {
  parent = std::move(aParent);
  TryInitialize();
}

void InventoryMenuController::TryInitialize() {
  // The exchange runs only once both reports are in, because the tests before it stop the
  // evaluation. If the scene reports first, isInitialized stays false and the later override
  // report gets through; any report after that finds it true and returns.
  if (!isOverrideReady || !parent || std::exchange(isInitialized, true)) return;
  SetUpRig();
  // Comes before the cards are made, since MakeCard reads isShowingStars for each new one.
  ShowStars(isInitWithStarFilterEnabled);
  for (const auto& [lGuid, lItem] : parent->MasterInventory()) {
    if (const Ref<InventoryItemInstance> lCard = MakeCard(lItem, list->Content())) {
      items.push_back(lCard);
      itemMap.Add(lGuid, lCard);
    }
  }
  // The cards are already in itemMap here, so a handler called while the outfit goes on can find
  // the card it needs.
  PutOnEntryOutfit();
  Refresh();
}

void InventoryMenuController::SetUpRig() const {
  mannequin->isThePlayerMannequin = !IsDressingNPC();
  mannequin->isThisAnNpc = IsDressingNPC();
  mannequin->isNPCInDressUpMode = IsDressingNPC();
  mannequin->selectedNPC = selectedNPC;
  // Called last, when the rig's fields already say whether it stands for the player or for an NPC.
  mannequin->MannequinInit();
}

void InventoryMenuController::PutOnEntryOutfit() const {
  DressUpHandler& lHandler = *DressUpHandler::Instance();
  const Outfit& lTriedOn = AvatarCreationSceneController::EquipmentCache();
  for (const std::string& lGuid : lTriedOn) lHandler.EquipClothingToMannequin(*mannequin, lGuid);
  // With nothing in the cache, the player's rig is rid of unowned clothes. An NPC's rig is left as
  // it is.
  if (lTriedOn.empty() && !IsDressingNPC()) lHandler.RemoveAndReplaceAllUnownedEquippedClothes(*mannequin);
}

// An exclusive item has no card until it is owned.
Ref<InventoryItemInstance> InventoryMenuController::MakeCard(const UnlockableContent& aItem,
                                                             const Ref<Object>& aContainer) {
  if (aItem.myRarity == UnlockableContent::Rarity::EXCLUSIVE && !IsOwned(aItem)) return {};
  // Entering the card in items and itemMap is left to the caller. A card made for another panel is
  // in neither, so RefreshCards and the star button do not reach it.
  const Ref<InventoryItemInstance> lCard = itemPrefab->Instantiate<InventoryItemInstance>(aContainer);
  lCard->Initialize(this, aItem);
  lCard->ShowStars(isShowingStars);
  return lCard;
}

void InventoryMenuController::Refresh() {
  RefreshCards();
  // A list still gliding from a swipe could otherwise move on from the position set next.
  list->StopMovement();
  list->SetNormalizedPosition({});
  listFade->Reset();
}

void InventoryMenuController::RefreshCards() {
  SortCards();
  for (const Ref<InventoryItemInstance>& lCard : items) {
    lCard->Refresh();
    lCard->SetActive(PassesFilters(lCard->Data()));
  }
  // Also true when there are no cards at all, so an empty list shows the notice too.
  emptyNotice->SetActive(
      std::ranges::none_of(items, [this](const auto& aCard) { return PassesFilters(aCard->Data()); }));
  // This filter has a value at all times, so it is wrapped to fit Show; the other two may be empty
  // and light no button.
  ownershipButtons.Show(std::optional(ownershipFilter));
  styleButtons.Show(styleFilter);
  contentButtons.Show(contentTypeFilter);
}

void InventoryMenuController::SortCards() {
  // Keys are worked out once per card, since each one builds a lower-case string. The sorted order
  // is applied to the scene objects, while items keeps the order in which the cards were made.
  std::vector<std::pair<SortKey, Ref<InventoryItemInstance>>> lSorted;
  for (const Ref<InventoryItemInstance>& lCard : items) lSorted.emplace_back(SortKeyOf(lCard->Data()), lCard);
  // The explicit return type matters: with a plain auto result, each comparison would copy the
  // keys and their strings. Cards with equal keys stay in the order of items.
  std::ranges::stable_sort(lSorted, {}, [](const auto& aEntry) -> const SortKey& { return aEntry.first; });
  for (const auto& [lKey, lCard] : lSorted) lCard->GetObject().MoveToFront();
}

bool InventoryMenuController::PassesFilters(const UnlockableContent& aItem) const {
  // Under STORE the right side is false, so an owned item gives true != false and is rejected,
  // while an unowned one passes. Under OWNED it is the other way round.
  if (ownershipFilter != OwnershipFilter::ALL && IsOwned(aItem) != (ownershipFilter == OwnershipFilter::OWNED)) {
    return false;
  }
  if (contentTypeFilter && aItem.myContentType != *contentTypeFilter) return false;
  // One matching entry among the item's styles is enough, whatever its level. An item without
  // styles fails any style filter.
  return !styleFilter || std::ranges::count(aItem.styles, *styleFilter, &StyleLevel::myStyle) > 0;
}

// A second press changes nothing here, unlike with the other filters; ALL is the way back to the
// full list.
void InventoryMenuController::ToggleOwnershipFilter(OwnershipFilter aFilter) {
  ownershipFilter = aFilter;
  ApplyFilterChange();
}

void InventoryMenuController::ToggleContentFilter(ContentType aType) {
  Flip(contentTypeFilter, aType);
  ApplyFilterChange();
}

void InventoryMenuController::ToggleStyleFilter(Style aStyle) {
  Flip(styleFilter, aStyle);
  // Logged for the press that clears the style as well as for the one that sets it.
  AnalyticsManager::LogEvent("sorted_by_style", {{"style_name", EnumName(aStyle)}});
  ApplyFilterChange();
}

void InventoryMenuController::ApplyFilterChange() {
  Refresh();
  PlayUiSound("ModeChange");
}

void InventoryMenuController::ToggleStarDisplay() {
  // Needs no Refresh, as neither the order nor the filters depend on whether stars are shown.
  ShowStars(!isShowingStars);
  PlayUiSound("ModeChange");
}

void InventoryMenuController::ShowStars(bool aShown) {
  isShowingStars = aShown;
  starImage->sprite = aShown ? starButtonOnSprite : starButtonOffSprite;
  for (const Ref<InventoryItemInstance>& lCard : items) lCard->ShowStars(aShown);
}

bool InventoryMenuController::CheckItemIsUnownedAndEquipped(const std::string& aGuid) const {
  return DressUpHandler::CheckIfClothingItemIsEquipped(*mannequin, aGuid) &&
         !DressUpHandler::Instance()->MayKeep(*mannequin, aGuid);
}

void InventoryMenuController::ShowPurchaseOption(InventoryItemInstance& aCard) const {
  // The panel must have its card before it opens, because its buttons hand the purchase back to
  // that card.
  purchaseOptionController->Initialize(&aCard);
  purchaseOptionController->Open();
}

// Putting on is logged here, and the rest is shared with taking off, which goes straight to
// HandleItemChanged.
void InventoryMenuController::HandleItemEquipped(MannequinController& aMannequin, const std::string& aGuid) {
  if (const auto* lCard = itemMap.Find(aGuid)) {
    AnalyticsManager::LogEvent("wore_fashion_item", {{"item_name", (*lCard)->Data().displayName}});
  }
  HandleItemChanged(aMannequin, aGuid);
}

void InventoryMenuController::HandleItemChanged(MannequinController& /*aMannequin*/, const std::string& aGuid) {
  const auto* lCard = itemMap.Find(aGuid);
  // An item without a card ends here, before parent is used. Cards enter the map only after parent
  // has been set, so finding one means parent is there.
  if (!lCard) return;
  (*lCard)->Refresh();
  parent->OnClothingChanged.Raise();
}

void InventoryMenuController::HandleLanguageChanged() {
  // The order can stay, since the sort uses contentName and not the text on the card.
  for (const Ref<InventoryItemInstance>& lCard : items) lCard->UpdateNameText();
}

}  // namespace zyla
