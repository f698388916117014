/*
 * Shows one item of the closet as a card and handles wearing it, taking it off and buying it. A
 * tap dresses the rig whether or not the item is owned, and the buy button opens on a card that is
 * worn but unowned. Both ways of paying meet in TakeOwnership, which adds the ownership record,
 * and in ReportPurchase, which updates the card and tells listeners. Refresh derives the card's
 * look from the ownership record and the rig, so it has to run after either changes.
 */
#include "fashion/closet/InventoryItemInstance.h"

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "fashion/closet/AvatarCreationSceneController.h"
#include "fashion/closet/InventoryMenuController.h"
#include "fashion/closet/StyleStars.h"
#include "fashion/closet/UIInventoryItemBuyButton.h"
#include "fashion/rig/CharacterSpriteManager.h"
#include "fashion/rig/MannequinController.h"
#include "fashion/wardrobe/DressUpHandler.h"
#include "fashion/wardrobe/ItemAssets.h"
#include "foundation/widgets/SimpleAnimatorVFX.h"
#include "shell/ads/AdManager.h"
#include "shell/audio/PlaySound.h"
#include "state/analytics/AnalyticsManager.h"

namespace zyla {
namespace {

struct CardEvents {
  // One event serves all cards, so a listener learns of any purchase without knowing the card
  // beforehand.
  Event<InventoryItemInstance&> onPurchased;
};

UnlockableContentSaveData& Ownership() { return PersistentGameData::Instance()->UnlockableContent(); }

void LogAlreadyOwned() { Log::Error("[Inventory Item Instance] - Attempted to purchase item that has already owned."); }

// A payload may hold several sprites, and each matching slot sets off its own animation: a top and
// bottoms in one item give both. Shoes go by the left one alone, so that a pair does not trigger
// twice.
void ShowOff(MannequinController& aRig, const SpriteAssetPayload& aPayload) {
  using enum ClothingAnchorType;
  for (const ItemSprite& lSprite : aPayload.itemSprites) {
    if (lSprite.clothingAnchorSlot == TORSO) aRig.TriggerMannequinAnimation("New Top");
    if (lSprite.clothingAnchorSlot == SHOE_LEFT) aRig.TriggerMannequinAnimation("New Shoe");
    if (lSprite.clothingAnchorSlot == BOTTOM) aRig.TriggerMannequinAnimation("New Bottoms");
  }
}

}  // namespace

void InventoryItemInstance::Describe(Type<InventoryItemInstance> aType) {
  using Self = InventoryItemInstance;
  aType.Field("itemImage", &Self::itemImage)
      .Field("newItemObj", &Self::newItemObj)
      .Field("itemNameText", &Self::itemNameText)
      .Field("itemSellObj", &Self::itemSellObj)
      .Field("itemSellText", &Self::itemSellText)
      .Field("tagPriceGroup", &Self::tagPriceGroup)
      .Field("tagAdGroup", &Self::tagAdGroup)
      .Field("starsObj", &Self::starsObj)
      .Field("priceTagVFX", &Self::priceTagVFX)
      .Field("buyButton", &Self::buyButton)
      .Field("unequipButton", &Self::unequipButton)
      .Field("wornFrame", &Self::wornFrame)
      .Field("styles", &Self::styles)
      .Field("onBought", &Self::onBought)
      .Action("OnItemSelected", &Self::OnItemSelected)
      .Action("OnBuyButtonPressed", &Self::OnBuyButtonPressed)
      .Action("Unequip", &Self::Unequip);
}

Event<InventoryItemInstance&>& InventoryItemInstance::OnPurchased() { return RunState<CardEvents>().onPurchased; }

const Asset<Sprite>& InventoryItemInstance::ItemSprite() const { return itemImage->sprite; }

InventoryItemInstance::ItemStatus InventoryItemInstance::GetItemStatus() const {
  // Ownership is the presence of a record; whether it is marked as new just tells NEW from OWNED.
  // Both count as owned.
  const UnlockableContentData* lRecord = Ownership().TryGetUnlockableContent(data.myGuid);
  if (!lRecord) return ItemStatus::UNOWNED;
  return lRecord->isNew ? ItemStatus::NEW : ItemStatus::OWNED;
}

void InventoryItemInstance::Initialize(Ref<InventoryMenuController> aParent, const UnlockableContent& aData) {
  parent = std::move(aParent);
  data = aData;
  GetObject().SetName(data.contentName);
  itemImage->SetSprite(LoadItemIcon(data));
  // An item without an icon hides the image instead of drawing an empty one.
  itemImage->SetEnabled(itemImage->sprite != nullptr);
  UpdateNameText();
  itemSellText->SetText(std::to_string(data.purchaseValue));
  tagAdGroup->SetActive(data.canPurchaseWithAd);
  tagPriceGroup->SetActive(!data.canPurchaseWithAd);
  ShowStyles();
  Refresh();
}

void InventoryItemInstance::UpdateNameText() { itemNameText->SetText(ItemName(data)); }

void InventoryItemInstance::ShowStyles() const {
  for (size_t i = 0; i < styles.size(); ++i) {
    styles[i]->SetActive(i < data.styles.size());
    // Widgets beyond the item's styles are hidden and must not read the list: with three widgets
    // and two styles, the third stops here.
    if (i >= data.styles.size()) continue;
    const Style lStyle = data.styles[i].myStyle;
    styles[i]->Initialize(parent->Scene().StyleSprite(lStyle), data.GetCalculatedStarValue(lStyle),
                          data.WasWornRecently());
  }
}

// Stars and name replace each other, so one of them is always the active one.
void InventoryItemInstance::ShowStars(bool aShown) {
  starsObj->SetActive(aShown);
  itemNameText->SetActive(!aShown);
}

void InventoryItemInstance::Refresh() {
  const ItemStatus lStatus = GetItemStatus();
  const bool lIsWorn = DressUpHandler::CheckIfClothingItemIsEquipped(parent->Mannequin(), data.myGuid);
  itemSellObj->SetActive(lStatus == ItemStatus::UNOWNED);
  newItemObj->SetActive(lStatus == ItemStatus::NEW);
  wornFrame->SetActive(lIsWorn);
  RefreshBuyButton();
  // Default clothing gets no such button even while it is worn.
  unequipButton->SetActive(lIsWorn && !DressUpHandler::Instance()->CheckClothingItemIsDefault(data.myGuid));
}

// A card that a filter hid has lost its open buy button.
void InventoryItemInstance::OnEnable() {
  // The card can be enabled before Initialize has given it a parent.
  if (parent) RefreshBuyButton();
}

void InventoryItemInstance::RefreshBuyButton() const {
  // An inactive card is passed over here and catches up in OnEnable.
  if (!IsActive()) return;
  if (parent->CheckItemIsUnownedAndEquipped(data.myGuid)) return buyButton->Open();
  // Closing is asked for only while the button is showing, so repeated refreshes do not close it
  // again.
  if (buyButton->IsActive()) buyButton->Close({}, {}, true);
}

void InventoryItemInstance::OnItemSelected() {
  const ItemStatus lStatus = GetItemStatus();
  // Equipping does not depend on the status, which is how an unowned item is tried on. The status
  // matters below just for the NEW tag, which goes at the first tap.
  Equip();
  if (lStatus == ItemStatus::OWNED) Log::Info("[Inventory Item Instance] - Equipping item '{}'", data.contentName);
  if (lStatus != ItemStatus::NEW) return;
  if (!Ownership().SetContentIsNew(data.myGuid, false)) {
    return Log::Error("[Inventory Item Instance] - Item NEW tag already set to false.");
  }
  Log::Info("[Inventory Item Instance] - Equipping item '{}'. Removing NEW tag.", data.contentName);
}

void InventoryItemInstance::Equip() {
  const Asset<SpriteAssetPayload> lPayload = CharacterSpriteManager::FindPayload(data.myGuid);
  // Without a payload there is nothing to draw, so the rig, the saved clothing and the sound are
  // left as they are.
  if (!lPayload) return;
  MannequinController& lRig = parent->Mannequin();
  DressUpHandler::Instance()->EquipClothingToMannequin(lRig, data.myGuid);
  ShowOff(lRig, *lPayload);
  PlayUiSound("BodyChange");
  lRig.StoreClothingToGameData();
}

void InventoryItemInstance::Unequip() {
  MannequinController& lRig = parent->Mannequin();
  DressUpHandler::Instance()->UnequipClothing(lRig, data.myGuid);
  // Must come between the removal and the storing, so that whatever it puts in the emptied slot is
  // saved as well.
  DressUpHandler::Instance()->CheckForEmptyClothingSlots(lRig);
  lRig.StoreClothingToGameData();
  PlayUiSound("BodyChange");
}

void InventoryItemInstance::OnBuyButtonPressed() {
  if (data.canPurchaseWithAd) return parent->ShowPurchaseOption(*this);
  Purchase();
}

void InventoryItemInstance::Purchase() {
  VirtualCurrency& lBucks = PersistentGameData::Instance()->ZylaBucks();
  // A balance equal to the price is enough: 50 bucks buy an item at 50, while 49 shake the tag.
  if (lBucks.Value() < data.purchaseValue) return priceTagVFX->Play("Shake");
  // Ownership is taken before the money, so an item that is already owned costs nothing.
  if (!TakeOwnership()) return;
  lBucks.SubtractValue(data.purchaseValue);
  ReportPurchase(false);
}

void InventoryItemInstance::PurchaseWithAd() {
  if (!data.canPurchaseWithAd) return;
  // Checked before the video, so that nobody watches one for an item they have. TakeOwnership
  // checks again when the reward arrives, as the item may have been gained meanwhile.
  if (GetItemStatus() != ItemStatus::UNOWNED) return LogAlreadyOwned();
  // Bound to this card, and run at once if there is no AdManager.
  const Callback<> lGrant{this, [this] {
                            if (TakeOwnership()) ReportPurchase(true);
                          }};
  const Ref<AdManager> lAds = AdManager::Instance();
  if (!lAds) return lGrant();
  lAds->WatchRewardedVideoAd(lAds->fashionItemPurchaseId, lGrant);
}

bool InventoryItemInstance::TakeOwnership() const {
  const bool lWasAdded = Ownership().TryAddUnlockableContent({data.myGuid, true});
  if (!lWasAdded) LogAlreadyOwned();
  return lWasAdded;
}

void InventoryItemInstance::ReportPurchase(bool aWithAd) {
  // The card is brought up to date first, so listeners to OnPurchased meet it in its bought state.
  ShowBought();
  OnPurchased().Raise(*this);
  AnalyticsManager::LogEvent("purchase_fashion_item", {{"item_name", data.contentName},
                                                       {"purchase_menu", "Avatar Creation"},
                                                       {"purchased_with_ad", aWithAd ? "true" : "false"}});
  SoundPurchase(!aWithAd);
}

void InventoryItemInstance::ShowBought() {
  Refresh();
  onBought.Raise();
}

void InventoryItemInstance::SoundPurchase(bool aPaidInBucks) {
  // A purchase with bucks plays both sounds, one with an ad just the second.
  if (aPaidInBucks) PlayUiSound("Purchase");
  PlayUiSound("StorePurchase");
}

Vec2 InventoryItemInstance::PriceTagPosition() const { return priceTagVFX->GetObject().WorldPosition(); }

}  // namespace zyla
