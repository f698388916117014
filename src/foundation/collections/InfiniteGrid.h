// Sparse grids with at most one item in each cell, keyed by Utilities::CantorPairing. No cell has a negative
// coordinate. Items come in the order stored, except that a new one takes the place of the one removed last. A grid
// does not own its items.
#pragma once

#include <type_traits>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "foundation/collections/GridSpace.h"
#include "foundation/utilities/Utilities.h"

namespace zyla {

// Holds values or handles of any kind, and refuses a store silently.
template <class Item>
class InfiniteGridNonComponent : public GridSpace {
 public:
  bool SetOnGrid(const Item& aItem, Vec2Int aCell) { return SetOnGrid(aItem, KeyOf(aCell)); }
  bool SetOnGrid(const Item& aItem, int aKey) { return aKey >= 0 && !IsNull(aItem) && itemsOnGrid.Add(aKey, aItem); }

  bool GetItemOnGrid(Vec2Int aCell, Item& aItem) const {
    const Item* lFound = Find(aCell);
    aItem = lFound ? *lFound : Item();
    return lFound != nullptr;
  }

  bool RemoveItemFromGrid(Vec2Int aCell, Item& aItem) {
    return GetItemOnGrid(aCell, aItem) && itemsOnGrid.Remove(KeyOf(aCell));
  }

  // Appends to aItems.
  void GetAllItemsOnGrid(std::vector<Item>& aItems) const {
    for (const auto& [lKey, lItem] : itemsOnGrid) {
      if (!IsNull(lItem)) aItems.push_back(lItem);
    }
  }

  void RemoveAllItemsFromGrid() { itemsOnGrid.Clear(); }
  void DestroyAllItemsOnGrid() { RemoveAllItemsFromGrid(); }

  // Cells that are taken in aOther keep their items.
  void CopyTo(InfiniteGridNonComponent& aOther) const {
    for (const auto& [lKey, lItem] : itemsOnGrid) aOther.SetOnGrid(lItem, lKey);
  }

 protected:
  static int KeyOf(Vec2Int aCell) { return aCell.x < 0 || aCell.y < 0 ? -1 : Utilities::CantorPairing(aCell); }
  const Item* Find(Vec2Int aCell) const { return itemsOnGrid.Find(KeyOf(aCell)); }

  OrderedMap<int, Item> itemsOnGrid;

 private:
  static bool IsNull([[maybe_unused]] const Item& aItem) {
    if constexpr (std::is_convertible_v<std::nullptr_t, Item> && std::is_constructible_v<bool, Item>) return !aItem;
    return false;
  }
};

// Holds components, and warns when it refuses one. A destroyed item leaves its cell empty.
template <class T>
class InfiniteGrid : public InfiniteGridNonComponent<Ref<T>> {
  using Base = InfiniteGridNonComponent<Ref<T>>;

 public:
  bool SetOnGrid(const Ref<T>& aItem, Vec2Int aCell) {
    if (SetOnGrid(aItem, Base::KeyOf(aCell))) return true;
    if (!aItem) {
      Log::Warning("Null item cannot be set on grid.");
    } else if (Base::KeyOf(aCell) < 0) {
      Log::Warning("Invalid coordinates.");
    } else {
      Log::Warning("Two items are trying to occupy the same cell: {}, {}", aCell.x, aCell.y);
    }
    return false;
  }

  bool SetOnGrid(const Ref<T>& aItem, int aKey) {
    if (const Ref<T>* lHeld = this->itemsOnGrid.Find(aKey); lHeld && !*lHeld) this->itemsOnGrid.Remove(aKey);
    return Base::SetOnGrid(aItem, aKey);
  }

  Ref<T> GetItemOnGrid(Vec2Int aCell) const {
    const Ref<T>* lFound = this->Find(aCell);
    return lFound ? *lFound : nullptr;
  }

  Ref<T> RemoveItemFromGrid(Vec2Int aCell) {
    Ref<T> lItem;
    Base::RemoveItemFromGrid(aCell, lItem);
    return lItem;
  }

  void SnapItemToGrid(Vec2Int aCell) const {
    if (const Ref<T> lItem = GetItemOnGrid(aCell)) lItem->GetObject().SetWorldPosition(this->GetWorldPosition(aCell));
  }

  void DestroyAllItemsOnGrid() {
    for (const auto& [lKey, lItem] : this->itemsOnGrid) {
      if (lItem) lItem->GetObject().Destroy();
    }
    this->RemoveAllItemsFromGrid();
  }
};

}  // namespace zyla
