// What a rig wears: drawing and layering it, and loading and storing the list.

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "fashion/rig/CharacterSpriteManager.h"
#include "fashion/rig/MannequinController.h"
#include "fashion/wardrobe/DressUpHandler.h"

namespace zyla {

using enum ClothingAnchorType;

namespace {

// Both are distances in drawing order, where a higher order lies above a lower one.
constexpr int kShoesAboveBottom = 2;
constexpr int kBottomBelowBootleg = 4;

// One foot is enough to make an item a shoe.
bool HasShoe(const SpriteAssetPayload& aPayload) { return aPayload.Fills(SHOE_LEFT) || aPayload.Fills(SHOE_RIGHT); }

void Show(const RigAnchors::Anchor& aAnchor, bool aShown) {
  if (aAnchor) aAnchor->SetActive(aShown);
}

void RemoveDuplicates(PersistentGameData& aState) {
  Outfit lDistinct = OrderedSet<std::string>(aState.equippedClothingGuids).ToVector();
  // The set can only be smaller when a guid was listed twice, so a list without repeats is neither
  // rewritten nor marked for saving.
  if (lDistinct.size() == aState.equippedClothingGuids.size()) return;
  aState.equippedClothingGuids = std::move(lDistinct);
  Log::Info("Removed duplicates from equipped clothing. Updating save data...");
  aState.MarkDirty();
}

}  // namespace

const Outfit& MannequinController::EquippedClothingGuids() const {
  return sharedOutfit ? *sharedOutfit : equippedClothingGuids;
}

// While the rig shares the saved list, putting on and taking off write straight into the game
// data; otherwise they touch the rig's own list.
Outfit& MannequinController::WornList() { return sharedOutfit ? *sharedOutfit : equippedClothingGuids; }

void MannequinController::ForgetOutfit() {
  sharedOutfit = nullptr;
  // Clears the rig's own list directly and not WornList(), which could be the saved outfit.
  // Sprites already drawn stay in their slots.
  equippedClothingGuids.clear();
  isPantsBellBottomed = false;
  shoeSqueezeSpritePayload = nullptr;
  hatSpritePayload = nullptr;
}

void MannequinController::RemoveAccessories() {
  Clear({PURSE_ARM, PURSE_ARM_BACK, PURSE_HAND, HAT, EARRINGS_LEFT, EARRINGS_RIGHT, GLASSES, NECKWEAR, HAT_BACK});
}

void MannequinController::EquipClothingPayload(const Asset<SpriteAssetPayload>& aPayload, const std::string& aGuid) {
  // Without a payload nothing is drawn and the guid is not recorded either.
  if (!aPayload) return;
  // Shoes come first: they layer against the bottoms that were worn until now.
  if (HasShoe(*aPayload)) PrepareForShoes(aPayload);
  if (aPayload->Fills(BOTTOM)) PrepareForBottoms(*aPayload);
  if (aPayload->Fills(TORSO)) {
    // The order is set for every top, so that one forced beneath the bottoms does not leave its
    // order to the next.
    SetClothingOrder(TORSO, aPayload->isForcingTopBelowBottoms ? sortingOrderTorsoBeneathBottom : defaultOrderTorso);
  }
  // Clearing has to come before drawing: a top with sleeves fills some of these very slots, and
  // clearing later would wipe them.
  ClearCompanionSlots(*aPayload);
  Draw(aPayload->itemSprites);
  // Draw has just put on the usual shoe sprites; with flared trousers already worn, the squeezed
  // ones now replace them.
  if (HasShoe(*aPayload)) ManualDressSequeezeShoes(isPantsBellBottomed);
  // Drawn after the usual sprites, so that a version made for the current hairstyle wins in the
  // slots they share.
  DrawHairstyleAlternatives(*aPayload);
  if (aPayload->Fills(HAT)) {
    Log::Info("Mannequin - Detected hat, recording payload");
    hatSpritePayload = aPayload;
  }
  // The check keeps the list free of repeats when an item is put on again, as happens when a saved
  // outfit is loaded.
  if (std::ranges::count(WornList(), aGuid) == 0) WornList().push_back(aGuid);
}

void MannequinController::PrepareForShoes(const Asset<SpriteAssetPayload>& aPayload) {
  // Shoes without squeezed sprites reset this to null; otherwise the sprites of the pair before
  // would be drawn over them.
  shoeSqueezeSpritePayload = aPayload->squeezedBootlegSprites.empty() ? nullptr : aPayload;
  Show(GetBodyAnchor(BodyAnchorType::FOOT_RIGHT_HIGHHEEL), aPayload->requiresHighHeelFootSprite);
  Show(GetBodyAnchor(BodyAnchorType::FOOT_RIGHT), !aPayload->requiresHighHeelFootSprite);

  const Anchor lBottom = GetClothingAnchor(BOTTOM);
  const bool lIsAbove = aPayload->isForcingShoeLayeringAbovePants && lBottom;
  // With bottoms at order 10, such shoes go to 12. Other shoes, or a rig without that anchor, get
  // the default back, which also undoes what an earlier pair had raised.
  SetClothingOrder(SHOE_LEFT, lIsAbove ? lBottom->order + kShoesAboveBottom : defaultOrderShoeBootlegLeft);
  SetClothingOrder(SHOE_RIGHT, lIsAbove ? lBottom->order + kShoesAboveBottom : defaultOrderShoeBootlegRight);
}

void MannequinController::PrepareForBottoms(const SpriteAssetPayload& aPayload) {
  if (aPayload.isPantsAndBellBottomed) isPantsBellBottomed = true;
  ManualDressSequeezeShoes(aPayload.isPantsAndBellBottomed);
  // Counted from the default and not from the present order, so repeated changes do not add up: a
  // default of 10 gives 6 for such bottoms and 10 again for the next.
  SetClothingOrder(BOTTOM, defaultOrderBottom - (aPayload.isForcingBottomsBelowBootleg ? kBottomBelowBootleg : 0));
}

// The slots that the last item of the kind may have used and this one may not.
void MannequinController::ClearCompanionSlots(const SpriteAssetPayload& aPayload) const {
  if (aPayload.Fills(SHOE_LEFT)) Clear({BOOTLEG_LEFT});
  if (aPayload.Fills(SHOE_RIGHT)) Clear({BOOTLEG_RIGHT});
  if (aPayload.Fills(TORSO)) {
    Clear({ARM_SLEEVE_LEFT, ARM_SLEEVE_RIGHT, ARM_SLEEVE_HAND_LEFT, ARM_SLEEVE_HAND_RIGHT, TORSO_HOOD, COLLAR});
  }
  if (aPayload.Fills(BOTTOM)) Clear({DRESS_BACK});
  if (aPayload.Fills(PURSE_ARM)) Clear({PURSE_ARM_BACK});
  if (aPayload.Fills(HAT)) Clear({HAT_BACK});
}

// The bootlegs are hidden in one case: flared trousers over shoes that have no squeezed sprites,
// or over none. With such sprites recorded, the shoes are redrawn squeezed or as usual, so the
// same call also undoes the squeeze.
void MannequinController::ManualDressSequeezeShoes(bool aIsSqueezeSprite) const {
  ShowBootlegs(shoeSqueezeSpritePayload || !aIsSqueezeSprite);
  if (!shoeSqueezeSpritePayload) return;
  Draw(aIsSqueezeSprite ? shoeSqueezeSpritePayload->squeezedBootlegSprites : shoeSqueezeSpritePayload->itemSprites);
}

// Redraws the worn hat for the current hairstyle. It starts from the usual sprites, because those
// drawn for another hairstyle may still be in the slots; HAT_BACK is cleared first, as the usual
// sprites need not fill it.
void MannequinController::ManualDressHairstyleAlternativeSprite() const {
  if (!hatSpritePayload) return;
  Clear({HAT_BACK});
  Draw(hatSpritePayload->itemSprites);
  DrawHairstyleAlternatives(*hatSpritePayload);
}

void MannequinController::DrawHairstyleAlternatives(const SpriteAssetPayload& aPayload) const {
  for (const HairstyleItemSpritePair& lPair : aPayload.hairstyleLockedItemSprites) {
    // When several entries name the current hairstyle they are drawn in turn, and a later one wins
    // in a shared slot.
    if (std::ranges::count(lPair.validHairStyleIDs, thisBodyAttributes.hairType) == 0) continue;
    Log::Info("MannequinControl  - Found alternative hairstyle sprite {}", thisBodyAttributes.hairType);
    Draw(lPair.itemSprites);
  }
}

void MannequinController::UnequipClothingPayload(const Asset<SpriteAssetPayload>& aPayload, const std::string& aGuid) {
  // The copy matters: aGuid may refer to an element of this very list, and std::erase moves
  // elements while it still compares against the value.
  std::erase(WornList(), std::string(aGuid));
  // An item without a payload has left the list by now, but there is nothing known to take off the
  // rig.
  if (!aPayload) return;
  for (const ItemSprite& lSprite : aPayload->itemSprites) Clear({lSprite.clothingAnchorSlot});
  if (aPayload->isPantsAndBellBottomed) isPantsBellBottomed = false;
  // Taking off another item leaves the worn shoes recorded, so they can still be squeezed or
  // redrawn.
  if (aPayload == shoeSqueezeSpritePayload) shoeSqueezeSpritePayload = nullptr;
  if (aPayload->Fills(HAT)) {
    Log::Info("Mannequin - Detected hat, removing payload");
    // The back of the hat may have come from a hairstyle's version, which the loop over
    // itemSprites does not cover.
    Clear({HAT_BACK});
    hatSpritePayload = nullptr;
  }
}

void MannequinController::ForceEquipClothingGuid(const std::string& aGuid) {
  if (!CharacterSpriteManager::IsReady()) return Log::Info("Sprite Manager - sprite Payload lookup was null");
  if (aGuid.empty()) return;
  const Asset<SpriteAssetPayload> lPayload = CharacterSpriteManager::FindPayload(aGuid);
  if (!lPayload) return Log::Info("Clothing not found in the dictionary {}", aGuid);
  EquipClothingPayload(lPayload, aGuid);
}

void MannequinController::LoadClothing() {
  if (!PersistentGameData::Instance()) return;
  if (!DressUpHandler::Instance()) Log::Warning("[Mannequin] - {} has no DressUpHandler in its scene", Path());
  if (isThePlayerMannequin) return LoadClothingFromPlayerData();
  LoadClothingFromNPCData(selectedNPC);
}

void MannequinController::LoadClothingFromPlayerData() {
  PersistentGameData& lState = *PersistentGameData::Instance();
  RemoveDuplicates(lState);
  Log::Info("Mannequin Control: Loading Clothing from player data");
  // Goes through a copy, because dressing works on WornList(), which can be this same saved list.
  // Items that are not unlocked are skipped.
  for (const std::string& lGuid : Outfit(lState.equippedClothingGuids)) {
    if (lState.UnlockableContent().Contains(lGuid))
      EquipClothingPayload(CharacterSpriteManager::FindPayload(lGuid), lGuid);
  }
  if (const auto lHandler = DressUpHandler::Instance()) lHandler->CheckForEmptyClothingSlots(*this);
}

void MannequinController::LoadClothingFromNPCData(MannequinNPCType aType) {
  Log::Info("Mannequin - Loading clothing for NPC {}", aType);
  const Outfit* lSaved = SavedList();
  const Ref<DressUpHandler> lHandler = DressUpHandler::Instance();
  Outfit lOutfit;
  // The saved outfit counts only in dress-up mode and when it is not empty. Otherwise the
  // character's default is used, and without a handler or a default the rig puts on nothing.
  if (lSaved && isNPCInDressUpMode && !lSaved->empty()) {
    Log::Info("Mannequin - Loading Clothing from npc equip data");
    lOutfit = *lSaved;
  } else if (lHandler && lHandler->GetNpcDefaultClothing(aType)) {
    Log::Info("Mannequin - We found default clothing for NPC:{}", aType);
    lOutfit = lHandler->DefaultOutfit(aType);
  }
  // A game that ended in the middle of a fitting has left unbought clothes in the saved list.
  const size_t lDropped =
      std::erase_if(lOutfit, [&](const auto& aGuid) { return lHandler && !lHandler->MayKeep(*this, aGuid); });
  for (const std::string& lGuid : lOutfit) ForceEquipClothingGuid(lGuid);
  // A count above zero implies a handler, since nothing is dropped without one. The check comes
  // after dressing, so that it sees the slots as the remaining clothes have filled them.
  if (lDropped > 0) lHandler->CheckForEmptyClothingSlots(*this);
}

// The player flag goes before the NPC flag. A rig that is neither has no saved list and gets null.
Outfit* MannequinController::SavedList() const {
  PersistentGameData& lState = *PersistentGameData::Instance();
  if (isThePlayerMannequin) return &lState.equippedClothingGuids;
  return isThisAnNpc ? lState.GetNpcEquipList(selectedNPC) : nullptr;
}

void MannequinController::StoreClothingToGameData() {
  if (isThePlayerMannequin) {
    Log::Info("Mannequin - Storing PLAYER clothing to game data");
  } else if (isThisAnNpc) {
    Log::Info("Mannequin - Storing NPC: {} to game data", selectedNPC);
  } else {
    return;
  }
  // The first store moves the rig onto the saved list. From then on its changes are already in
  // there, and storing merely marks the data for saving.
  if (Outfit* lSaved = SavedList(); lSaved && sharedOutfit.Get() != lSaved) ShareOutfit(*lSaved);
  PersistentGameData::Instance()->MarkDirty();
}

// Another rig of the same character that had the saved list goes on with a copy, which still matches what it draws.
void MannequinController::ShareOutfit(Outfit& aSaved) {
  for (const auto& lRig : Scenes::FindAllOfType<MannequinController>(Search::IncludeInactive)) {
    if (lRig->sharedOutfit.Get() != &aSaved) continue;
    // The other rig takes its copy before the saved list is overwritten below; later it would get
    // this rig's clothes.
    lRig->equippedClothingGuids = aSaved;
    lRig->sharedOutfit = nullptr;
  }
  // The rig's present outfit is copied in before sharing begins. In the other order this would
  // copy the saved list onto itself, and the rig's own clothes would be lost.
  aSaved = EquippedClothingGuids();
  sharedOutfit = {&aSaved, PersistentGameData::Instance().Life()};
}

void MannequinController::ShowBootlegs(bool aShown) const {
  Show(GetClothingAnchor(BOOTLEG_LEFT), aShown);
  Show(GetClothingAnchor(BOOTLEG_RIGHT), aShown);
}

void MannequinController::SetClothingOrder(ClothingAnchorType aSlot, int aOrder) const {
  // A rig may lack an anchor for a slot; setting an order or a sprite there does nothing.
  if (const Anchor lAnchor = GetClothingAnchor(aSlot)) lAnchor->order = aOrder;
}

void MannequinController::SetClothingSprite(ClothingAnchorType aSlot, const Asset<Sprite>& aSprite) const {
  if (const Anchor lAnchor = GetClothingAnchor(aSlot)) lAnchor->sprite = aSprite;
}

void MannequinController::Draw(const std::vector<ItemSprite>& aSprites) const {
  for (const ItemSprite& lSprite : aSprites) SetClothingSprite(lSprite.clothingAnchorSlot, lSprite.sprite);
}

void MannequinController::Clear(std::initializer_list<ClothingAnchorType> aSlots) const {
  // An empty slot is an anchor with a null sprite; the anchor itself stays shown or hidden as it
  // was.
  for (const ClothingAnchorType lSlot : aSlots) SetClothingSprite(lSlot, nullptr);
}

}  // namespace zyla
