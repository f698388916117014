// The rules of dressing: an item replaces whatever shares a slot with it, and nobody is left without a top, a bottom or
// shoes. It also knows what the cast wears by default and may wear. Every scene with a rig has its own, from the
// template "fashion/DressUpHandler". Nothing here saves.
#pragma once

#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "state/PersistentGameData.h"

namespace zyla {

class MannequinController;

class DressUpHandler : public Singleton<DressUpHandler>, public INpcWardrobe {
 public:
  struct DefaultClothingSet {
    static void Describe(Type<DefaultClothingSet> aType);
    bool IsDefaultClothing(const std::string& aGuid) const;

    MannequinNPCType npcType = MannequinNPCType::NONE;
    std::string shirtGUID;
    std::string bottomGUID;
    std::string shoesGUID;
  };

  struct NPCClothingSelection {
    static void Describe(Type<NPCClothingSelection> aType);
    bool IsAllowedClothing(const std::string& aGuid) const;

    MannequinNPCType npcType = MannequinNPCType::NONE;
    std::vector<std::string> topsList;
    std::vector<std::string> bottomsList;
    std::vector<std::string> shoesList;
    std::vector<std::string> accessoriesList;
  };

  static void Describe(Type<DressUpHandler> aType);

  // Takes off what is in the way, puts the item on and refills.
  void EquipClothingToMannequin(MannequinController& aMannequin, const std::string& aClothingGuid);
  // One item on or off, and nothing else.
  void EquipClothing(MannequinController& aMannequin, const std::string& aClothingGuid);
  void UnequipClothing(MannequinController& aMannequin, std::string aClothingGuid);
  void CheckForEmptyClothingSlots(MannequinController& aMannequin);
  // Whether the rig wears it.
  static bool CheckIfClothingItemIsEquipped(const MannequinController& aMannequin, const std::string& aGuid);
  // The worn items that share a slot with this one.
  static Outfit CheckForOverlappingClothing(const MannequinController& aMannequin, const std::string& aClothingGuid);

  // Takes off whatever is not in the player's saved outfit, and refills.
  void RemoveAndReplaceAllUnownedEquippedClothes(MannequinController& aMannequin);
  // Takes off what was only tried on, refills, and answers whether there was any.
  bool RemoveTriedOnClothes(MannequinController& aMannequin);
  // Owned, or among the default clothes or the free choices of the NPC whom the rig shows.
  bool MayKeep(const MannequinController& aMannequin, const std::string& aGuid) const;

  // One of the player's three.
  bool CheckClothingItemIsDefault(const std::string& aGuid) const;
  bool IsDefaultNpcClothing(MannequinNPCType aNpcType, const std::string& aGuid) const;
  // Null when the type has none.
  const DefaultClothingSet* GetNpcDefaultClothing(MannequinNPCType aNpcType) const;
  const NPCClothingSelection* GetNpcClothingSelection(MannequinNPCType aNpcType) const;
  Outfit DefaultOutfit(MannequinNPCType aNpcType) const override;

  Event<MannequinController&, const std::string& /*guid*/> OnClothingItemEquipped;
  Event<MannequinController&, const std::string& /*guid*/> OnClothingItemUnequipped;

 private:
  struct EmptySlots;

  void OnCreate() override;
  void RefillPlayer(MannequinController& aMannequin, EmptySlots aEmpty);
  void RefillNpc(MannequinController& aMannequin, EmptySlots aEmpty);
  template <class Test>
  bool KeepOnly(MannequinController& aMannequin, Test aMayStay);

  std::string defaultShirtGUID;
  std::string defaultBottomGUID;
  std::string defaultShoesGUID;
  std::vector<DefaultClothingSet> defaultNpcClothingSets;
  std::vector<NPCClothingSelection> npcClothingSelections;
};

}  // namespace zyla
