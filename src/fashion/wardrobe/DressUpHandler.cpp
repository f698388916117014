/*
 * Dresses rigs and keeps their top, bottom and shoes filled. EquipClothingToMannequin swaps in one
 * item, while KeepOnly strips whatever fails a test; both work through UnequipClothing and finish
 * with CheckForEmptyClothingSlots. That refill has to come last, because it judges the slots by
 * what the rig wears at that moment. The clothes it puts on come from the described fields, which
 * are looked up by NPC type for the cast.
 */
#include "fashion/wardrobe/DressUpHandler.h"

#include <algorithm>

#include "engine/Engine.h"
#include "fashion/rig/CharacterSpriteManager.h"
#include "fashion/rig/MannequinController.h"

namespace zyla {
namespace {

bool Lists(const Outfit& aList, const std::string& aGuid) { return std::ranges::count(aList, aGuid) > 0; }

// A slot counts as filled when the payload of at least one worn item fills it. Worn items whose
// payload can't be found are passed over, so they never keep a default away.
bool IsFilled(const MannequinController& aMannequin, ClothingAnchorType aSlot) {
  return std::ranges::any_of(aMannequin.EquippedClothingGuids(), [aSlot](const std::string& aGuid) {
    const Asset<SpriteAssetPayload> lPayload = CharacterSpriteManager::FindPayload(aGuid);
    return lPayload && lPayload->Fills(aSlot);
  });
}

// The first entry of the type wins if the list holds two. The pointer leads into the vector
// itself, so it is good only as long as that vector is not changed.
template <class Entry>
const Entry* EntryFor(const std::vector<Entry>& aEntries, MannequinNPCType aNpcType) {
  const auto lFound = std::ranges::find(aEntries, aNpcType, &Entry::npcType);
  return lFound == aEntries.end() ? nullptr : &*lFound;
}

}  // namespace

// True means that nothing worn fills the slot.
struct DressUpHandler::EmptySlots {
  bool top;
  bool bottom;
  bool shoes;
};

void DressUpHandler::DefaultClothingSet::Describe(Type<DefaultClothingSet> aType) {
  aType.Field("npcType", &DefaultClothingSet::npcType)
      .Field("shirtGUID", &DefaultClothingSet::shirtGUID)
      .Field("bottomGUID", &DefaultClothingSet::bottomGUID)
      .Field("shoesGUID", &DefaultClothingSet::shoesGUID);
}

bool DressUpHandler::DefaultClothingSet::IsDefaultClothing(const std::string& aGuid) const {
  return aGuid == shirtGUID || aGuid == bottomGUID || aGuid == shoesGUID;
}

void DressUpHandler::NPCClothingSelection::Describe(Type<NPCClothingSelection> aType) {
  aType.Field("npcType", &NPCClothingSelection::npcType)
      .Field("topsList", &NPCClothingSelection::topsList)
      .Field("bottomsList", &NPCClothingSelection::bottomsList)
      .Field("shoesList", &NPCClothingSelection::shoesList)
      .Field("accessoriesList", &NPCClothingSelection::accessoriesList);
}

// The four lists are pooled: an item is allowed whichever of them names it, and its slot is not
// compared with the list.
bool DressUpHandler::NPCClothingSelection::IsAllowedClothing(const std::string& aGuid) const {
  return Lists(topsList, aGuid) || Lists(bottomsList, aGuid) || Lists(shoesList, aGuid) ||
         Lists(accessoriesList, aGuid);
}

void DressUpHandler::Describe(Type<DressUpHandler> aType) {
  aType.Field("defaultShirtGUID", &DressUpHandler::defaultShirtGUID)
      .Field("defaultBottomGUID", &DressUpHandler::defaultBottomGUID)
      .Field("defaultShoesGUID", &DressUpHandler::defaultShoesGUID)
      .Field("defaultNpcClothingSets", &DressUpHandler::defaultNpcClothingSets)
      .Field("npcClothingSelections", &DressUpHandler::npcClothingSelections);
}

// Replaces the base's hook so that the handler stays with its scene. A duplicate fails the
// IsInstance test and so never registers itself as the wardrobe; the real one registers at once,
// or when PersistentGameData becomes ready.
void DressUpHandler::OnCreate() {
  InitializeSingleton(false);
  if (IsInstance()) PersistentGameData::WhenReady(this, [this] { PersistentGameData::Instance()->npcWardrobe = this; });
}

// Overlaps go first, then the item goes on, then gaps are filled. If the player wears a dress over
// TORSO and BOTTOM and picks trousers for BOTTOM, the dress comes off, the trousers go on, and the
// default shirt fills the torso.
void DressUpHandler::EquipClothingToMannequin(MannequinController& aMannequin, const std::string& aClothingGuid) {
  // Without this early return a worn item would be found to overlap itself, and would be taken off
  // and put on again.
  if (CheckIfClothingItemIsEquipped(aMannequin, aClothingGuid))
    return Log::Info("Already has clothing equipped : {}", aClothingGuid);
  if (!CharacterSpriteManager::FindPayload(aClothingGuid)) {
    Log::Info("Dressup - Sprite dictionary did not contain: {}", aClothingGuid);
  } else {
    const Outfit lOverlaps = CheckForOverlappingClothing(aMannequin, aClothingGuid);
    Log::Info("DressUpHandler - Attempting Clothing: {}, Found {} overlaps", aClothingGuid, lOverlaps.size());
    for (const std::string& lGuid : lOverlaps) UnequipClothing(aMannequin, lGuid);
  }
  // Also reached for an item without a payload: EquipClothing then leaves the rig as it is, and
  // the refill still runs.
  EquipClothing(aMannequin, aClothingGuid);
  CheckForEmptyClothingSlots(aMannequin);
}

bool DressUpHandler::CheckIfClothingItemIsEquipped(const MannequinController& aMannequin, const std::string& aGuid) {
  return std::ranges::count(aMannequin.EquippedClothingGuids(), aGuid) > 0;
}

// A worn item is listed once for every slot it shares with the new one; taking it off the second time only logs.
Outfit DressUpHandler::CheckForOverlappingClothing(const MannequinController& aMannequin,
                                                   const std::string& aClothingGuid) {
  const Asset<SpriteAssetPayload> lNew = CharacterSpriteManager::FindPayload(aClothingGuid);
  Outfit lOverlaps;
  if (!lNew) return lOverlaps;
  for (const std::string& lGuid : aMannequin.EquippedClothingGuids()) {
    const Asset<SpriteAssetPayload> lWorn = CharacterSpriteManager::FindPayload(lGuid);
    if (!lWorn) continue;
    for (const ItemSprite& lOwn : lNew->itemSprites) {
      for (const ItemSprite& lTheirs : lWorn->itemSprites) {
        // Every matching pair of sprites adds an entry. Two sprites of the new item and two of a
        // worn one, all in the same slot, list that worn item 2 x 2 = 4 times, so the size of the
        // result is not a number of items.
        if (lOwn.clothingAnchorSlot == lTheirs.clothingAnchorSlot) lOverlaps.push_back(lGuid);
      }
    }
  }
  return lOverlaps;
}

void DressUpHandler::EquipClothing(MannequinController& aMannequin, const std::string& aClothingGuid) {
  const Asset<SpriteAssetPayload> lPayload = CharacterSpriteManager::FindPayload(aClothingGuid);
  if (!lPayload) return Log::Info("Dressup - Sprite dictionary did not contain: {}", aClothingGuid);
  Log::Info("Dressup - Equipping item: {}", aClothingGuid);
  aMannequin.EquipClothingPayload(lPayload, aClothingGuid);
  // Raised only after the rig was given the item, and not at all when the payload was missing.
  OnClothingItemEquipped.Raise(aMannequin, aClothingGuid);
}

// The guid is taken by value, so it stays intact for the event even if the caller's string
// belonged to the rig's own list and went away with the item.
void DressUpHandler::UnequipClothing(MannequinController& aMannequin, std::string aClothingGuid) {
  if (!CheckIfClothingItemIsEquipped(aMannequin, aClothingGuid)) {
    return Log::Info("DressUpHandler: Mannequin does not contain clothing: {}", aClothingGuid);
  }
  aMannequin.UnequipClothingPayload(CharacterSpriteManager::FindPayload(aClothingGuid), aClothingGuid);
  OnClothingItemUnequipped.Raise(aMannequin, aClothingGuid);
}

// The slots are read once, before anything is added. SHOE_LEFT stands for the pair. A rig that is
// neither the player's nor an NPC's gets no defaults.
void DressUpHandler::CheckForEmptyClothingSlots(MannequinController& aMannequin) {
  using enum ClothingAnchorType;
  const EmptySlots lEmpty{!IsFilled(aMannequin, TORSO), !IsFilled(aMannequin, BOTTOM),
                          !IsFilled(aMannequin, SHOE_LEFT)};
  if (aMannequin.isThePlayerMannequin) RefillPlayer(aMannequin, lEmpty);
  if (aMannequin.isThisAnNpc) RefillNpc(aMannequin, lEmpty);
}

// Uses EquipClothing and not EquipClothingToMannequin, which would end in another check of the
// slots and lead back here.
void DressUpHandler::RefillPlayer(MannequinController& aMannequin, EmptySlots aEmpty) {
  if (aEmpty.top) {
    Log::Info("DressUp - Player torso is empty, grabbing default clothing");
    EquipClothing(aMannequin, defaultShirtGUID);
  }
  if (aEmpty.bottom) {
    Log::Info("DressUp - Player Bottom is empty, grabbing default clothing");
    EquipClothing(aMannequin, defaultBottomGUID);
  }
  if (aEmpty.shoes) {
    Log::Info("DressUp - Player Shoes is empty, grabbing default clothing");
    EquipClothing(aMannequin, defaultShoesGUID);
  }
}

void DressUpHandler::RefillNpc(MannequinController& aMannequin, EmptySlots aEmpty) {
  Log::Info("DressUp - Grabbing NPC default clothing {}", aMannequin.selectedNPC);
  const DefaultClothingSet* lDefaults = GetNpcDefaultClothing(aMannequin.selectedNPC);
  // An NPC type without a default set keeps its empty slots.
  if (!lDefaults) return;
  if (aEmpty.top) {
    Log::Info("DressUp - Using NPC default shirt: {}", lDefaults->shirtGUID);
    EquipClothing(aMannequin, lDefaults->shirtGUID);
  }
  if (aEmpty.bottom) {
    Log::Info("DressUp - Using NPC default bottom: {}", lDefaults->bottomGUID);
    EquipClothing(aMannequin, lDefaults->bottomGUID);
  }
  if (aEmpty.shoes) {
    Log::Info("DressUp - Using NPC default shoes: {}", lDefaults->shoesGUID);
    EquipClothing(aMannequin, lDefaults->shoesGUID);
  }
}

template <class Test>
bool DressUpHandler::KeepOnly(MannequinController& aMannequin, Test aMayStay) {
  // Works on a list of its own, since each removal changes what the rig wears. The test names what
  // may stay, so erasing those entries leaves what has to go.
  Outfit lToRemove = aMannequin.EquippedClothingGuids();
  std::erase_if(lToRemove, aMayStay);
  for (const std::string& lGuid : lToRemove) {
    Log::Info("DressUpHandler - Found and Removing Unowned clothing: {}", lGuid);
    UnequipClothing(aMannequin, lGuid);
  }
  CheckForEmptyClothingSlots(aMannequin);
  // Tells only whether something was taken off; defaults added by the refill do not count.
  return !lToRemove.empty();
}

// The test is the saved outfit and not ownership: an item that the player owns but has not saved
// as worn comes off too.
void DressUpHandler::RemoveAndReplaceAllUnownedEquippedClothes(MannequinController& aMannequin) {
  const PersistentGameData& lState = *PersistentGameData::Instance();
  KeepOnly(aMannequin, [&](const std::string& aGuid) { return lState.CheckClothingItemIsEquipped(aGuid); });
}

bool DressUpHandler::RemoveTriedOnClothes(MannequinController& aMannequin) {
  return KeepOnly(aMannequin, [&](const std::string& aGuid) { return MayKeep(aMannequin, aGuid); });
}

// Owning an item is enough on any rig. Beyond that only an NPC has exceptions, its defaults and
// its permitted choices, and a type without a selection has just the defaults.
bool DressUpHandler::MayKeep(const MannequinController& aMannequin, const std::string& aGuid) const {
  if (PersistentGameData::Instance()->UnlockableContent().Contains(aGuid)) return true;
  if (!aMannequin.isThisAnNpc) return false;
  const NPCClothingSelection* lChoices = GetNpcClothingSelection(aMannequin.selectedNPC);
  return IsDefaultNpcClothing(aMannequin.selectedNPC, aGuid) || (lChoices && lChoices->IsAllowedClothing(aGuid));
}

bool DressUpHandler::CheckClothingItemIsDefault(const std::string& aGuid) const {
  return aGuid == defaultShirtGUID || aGuid == defaultBottomGUID || aGuid == defaultShoesGUID;
}

bool DressUpHandler::IsDefaultNpcClothing(MannequinNPCType aNpcType, const std::string& aGuid) const {
  const DefaultClothingSet* lDefaults = GetNpcDefaultClothing(aNpcType);
  return lDefaults && lDefaults->IsDefaultClothing(aGuid);
}

const DressUpHandler::DefaultClothingSet* DressUpHandler::GetNpcDefaultClothing(MannequinNPCType aNpcType) const {
  return EntryFor(defaultNpcClothingSets, aNpcType);
}

const DressUpHandler::NPCClothingSelection* DressUpHandler::GetNpcClothingSelection(MannequinNPCType aNpcType) const {
  return EntryFor(npcClothingSelections, aNpcType);
}

// Listed as shirt, bottom, shoes; a type without a set gives an empty outfit.
Outfit DressUpHandler::DefaultOutfit(MannequinNPCType aNpcType) const {
  const DefaultClothingSet* lSet = GetNpcDefaultClothing(aNpcType);
  return lSet ? Outfit{lSet->shirtGUID, lSet->bottomGUID, lSet->shoesGUID} : Outfit();
}

}  // namespace zyla
