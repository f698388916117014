/*
 * Lists the catalogue as one row per item and lets a tester buy a row's item or be granted a
 * random one. The first opening loads the catalogue and creates the rows, while later openings
 * only refresh them. An enabled menu listens to the ZylaBucks balance, so a purchase redraws the
 * list through that event and not by a direct call. Ownership is read from the save data at each
 * refresh; names, prices and styles come from the copy a row takes in Initialize.
 */
#include "devtools/items/DebugItemInventoryMenu.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/platform/Random.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "fashion/wardrobe/ItemAssets.h"
#include "shell/bundles/AssetBundleManager.h"
#include "state/PersistentGameData.h"
#include "store/purchasing/MasterInventory.h"

namespace zyla {

namespace {

constexpr const char* kTestBundle = "test_bundle";
// Indexed by the numeric value of the style, so the order must follow the enum, and a new style
// needs its label in the matching position.
constexpr std::array kStyleLabels{"Simple: ",     "Fashionable: ", "Activewear: ", "Frilly: ", "Vintage: ",
                                  "High Class: ", "Cute: ",        "Bright: ",     "Gothic: ", "Urban: "};
constexpr std::array kRarityLabels{"Rarity: Common",    "Rarity: Uncommon",  "Rarity: Rare",
                                   "Rarity: Very Rare", "Rarity: Legendary", "Rarity: Exclusive"};

PersistentGameData& Game() { return *PersistentGameData::Instance(); }

bool IsExclusive(const UnlockableContent& aItem) { return aItem.myRarity == UnlockableContent::Rarity::EXCLUSIVE; }

std::string StylesText(const UnlockableContent& aItem) {
  std::string lText;
  // Style value 0 with 3 stars and value 4 with 2 stars give "Simple: 3 Vintage: 2 ". An undefined
  // style shows its stars without a label, as its value cannot index the table.
  for (const StyleLevel& lLevel : aItem.styles) {
    lText += fmt::format("{}{} ", IsDefined(lLevel.myStyle) ? kStyleLabels[static_cast<size_t>(lLevel.myStyle)] : "",
                         lLevel.stars);
  }
  return lText;
}

}  // namespace

void DebugItemInstance::Describe(Type<DebugItemInstance> aType) {
  aType.Field("itemImage", &DebugItemInstance::itemImage)
      .Field("itemNameText", &DebugItemInstance::itemNameText)
      .Field("itemStatusText", &DebugItemInstance::itemStatusText)
      .Field("itemBuyButton", &DebugItemInstance::itemBuyButton)
      .Field("itemStylesText", &DebugItemInstance::itemStylesText)
      .Field("itemRarity", &DebugItemInstance::itemRarity)
      .Field("itemBuyText", &DebugItemInstance::itemBuyText)
      .Field("itemSellText", &DebugItemInstance::itemSellText)
      .Action("BuyItem", &DebugItemInstance::BuyItem);
}

void DebugItemInstance::Initialize(const UnlockableContent& aData) {
  data = aData;
  GetObject().SetName(data.contentName);
  itemNameText->SetText(data.contentName);
  itemBuyText->SetText(fmt::format("Buy: {}", data.purchaseValue));
  itemSellText->SetText(fmt::format("Refund: {}", data.refundValue));
  itemStylesText->SetText(StylesText(data));
  if (IsDefined(data.myRarity)) itemRarity->SetText(kRarityLabels[static_cast<size_t>(data.myRarity)]);
}

void DebugItemInstance::Refresh() {
  // The icon is set only once its bundle is loaded; until then the image keeps what it had.
  if (AssetBundleManager::Instance()->IsBundleLoaded(data.assetBundleName)) itemImage->SetSprite(LoadItemIcon(data));
  const ItemStatus lStatus = GetItemStatus();
  // StatusText looks the status up again, so it must run before the new mark is cleared below. The
  // row reads (NEW!) after this refresh and (OWNED) after the next.
  itemStatusText->SetText(StatusText());
  itemBuyButton->SetActive(lStatus == ItemStatus::UNOWNED && !IsExclusive(data) && IsAffordable());
  if (lStatus == ItemStatus::NEW) Game().UnlockableContent().SetContentIsNew(data.myGuid, false);
}

DebugItemInstance::ItemStatus DebugItemInstance::GetItemStatus() const {
  const UnlockableContentData* lOwned = Game().UnlockableContent().TryGetUnlockableContent(data.myGuid);
  if (!lOwned) return ItemStatus::UNOWNED;
  return lOwned->isNew ? ItemStatus::NEW : ItemStatus::OWNED;
}

bool DebugItemInstance::IsAffordable() const { return Game().ZylaBucks().Value() >= data.purchaseValue; }

const char* DebugItemInstance::StatusText() const {
  if (GetItemStatus() == ItemStatus::NEW) return "(NEW!)";
  if (GetItemStatus() == ItemStatus::OWNED) return "(OWNED)";
  if (IsExclusive(data)) return "(EXCLUSIVE)";
  return IsAffordable() ? "(PURCHASABLE)" : "(UNOWNED)";
}

void DebugItemInstance::BuyItem() {
  if (!IsAffordable()) return;
  // Adding fails for an item already owned, and nothing is charged then. The item goes in before
  // the balance changes, so that a refresh set off by the balance finds it owned.
  if (!Game().UnlockableContent().TryAddUnlockableContent({.id = data.myGuid, .isNew = true})) {
    return Log::Error("[Debug Item Instance] - Attempted to purchase item that was already owned.");
  }
  Game().ZylaBucks().SubtractValue(data.purchaseValue);
}

void DebugItemInventoryMenu::Describe(Type<DebugItemInventoryMenu> aType) {
  aType.Field("content", &DebugItemInventoryMenu::content)
      .Field("itemPrefab", &DebugItemInventoryMenu::itemPrefab)
      .Action("GetRandomContent", &DebugItemInventoryMenu::GetRandomContent);
}

void DebugItemInventoryMenu::OnEnable() {
  Game().ZylaBucks().OnValueChanged.Add(this, &DebugItemInventoryMenu::Refresh);
  if (!items.empty()) return Refresh();
  StartRoutine(CreateRows());
}

void DebugItemInventoryMenu::OnDisable() {
  // Game() dereferences the instance, so it is tested first in case the save data is gone before
  // this menu.
  if (PersistentGameData::Instance()) Game().ZylaBucks().OnValueChanged.Remove(this);
}

Routine DebugItemInventoryMenu::CreateRows() {
  // The lease lives as long as the routine, so the catalogue is held while the rows are built from
  // it.
  BundleLease lCatalogue(UnlockableContentInventory::kMasterBundle);
  co_await lCatalogue.Load();
  const Ref<AssetBundleManager> lBundles = AssetBundleManager::Instance();
  if (lBundles->IsBundleTracked(kTestBundle)) co_await lBundles->EnsureLoaded(kTestBundle);
  for (const UnlockableContent& lItem : MasterInventory::Read().Values()) {
    items.push_back(itemPrefab->Instantiate<DebugItemInstance>(content));
    items.back()->Initialize(lItem);
    // DrawRow relies on this being the sum over the rows in items, so the two must grow together.
    weightSum += lItem.RarityWeight();
  }
  Refresh();
}

void DebugItemInventoryMenu::Refresh() {
  // Sorts a copy, as items keeps the catalogue's order. The enum's order counts here: with
  // std::greater, NEW comes before OWNED and OWNED before UNOWNED, and more stars come first
  // within a status. Sorting ends before a row's Refresh can clear its new mark.
  std::vector<Ref<DebugItemInstance>> lRows = items;
  std::ranges::stable_sort(lRows, std::greater(), [](const Ref<DebugItemInstance>& aRow) {
    return std::pair(aRow->GetItemStatus(), aRow->Data().TotalStarLevel());
  });
  for (const Ref<DebugItemInstance>& lRow : lRows) {
    lRow->GetObject().MoveToFront();
    lRow->Refresh();
  }
}

DebugItemInstance& DebugItemInventoryMenu::DrawRow() const {
  // A weighted draw: with weights 5, 3 and 2 for ordinary items, a draw of 6 passes the first row,
  // leaves 1, and stops at the second. The caller makes sure that items is not empty.
  float lDraw = Random::Shared().Range(0.0F, weightSum);
  for (const Ref<DebugItemInstance>& lRow : items) {
    if (lDraw <= lRow->Data().RarityWeight() && !IsExclusive(lRow->Data())) return *lRow;
    lDraw -= lRow->Data().RarityWeight();
  }
  return *items.back();
}

void DebugItemInventoryMenu::GetRandomContent() {
  if (items.empty()) return;
  DebugItemInstance& lRow = DrawRow();
  Log::Info("[Debug Item Inventory Menu] - Granting random item: {}", lRow.Data().contentName);
  // False means the item was already owned and its refund value was given, so the row is neither
  // refreshed nor moved.
  if (!MasterInventory::GrantOrRefund(lRow.Data())) {
    return Log::Info("[Debug Item Inventory Menu] - random item already owned. Rewarding refund value instead.");
  }
  lRow.Refresh();
  lRow.GetObject().SetSiblingIndex(0);
}

}  // namespace zyla
