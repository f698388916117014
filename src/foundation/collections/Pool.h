// Things kept for reuse, so that play creates and destroys nothing. A pool grows by one whenever it is empty and never
// shrinks. The item checked in last is handed out first; checking in what is not checked out is ignored.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/scene/Template.h"

namespace zyla {

// Far from anything that a camera shows.
inline constexpr Vec2 kPoolParkingPosition{50'000, 50'000};

// Copies of a template, each with a T on its root. The scene owns them: the pool never destroys one, and forgets those
// that were destroyed.
template <class T>
class Pool {
 public:
  using PoolInitialization = Callback<const Ref<T>&>;

  // aInitializer is called once for each new item. With aDisableInPool, available items are inactive.
  Pool(Asset<Template> aTemplate, int aInitialAmount, PoolInitialization aInitializer, bool aDisableInPool,
       Ref<Object> aParent = {})
      : source(std::move(aTemplate)),
        parent(std::move(aParent)),
        initializer(std::move(aInitializer)),
        disableInPool(aDisableInPool) {
    for (int i = 0; i < aInitialAmount; ++i) Store(Make());
  }

  // The item is still parked: the caller places it.
  Ref<T> CheckOut() {
    Ref<T> lItem = TakeAvailable();
    if (!lItem) lItem = Make();
    checkedOut.push_back(lItem);
    if (disableInPool) lItem->SetActive(true);
    return lItem;
  }

  // Taken by value, since it may be an element of a list that the item's disable hook changes.
  bool CheckIn(Ref<T> aItem) {
    std::erase(checkedOut, Ref<T>());
    if (std::erase(checkedOut, aItem) == 0) return false;
    Store(aItem);
    return true;
  }

  int Available() const { return static_cast<int>(available.size()); }
  int CheckedOut() const { return static_cast<int>(checkedOut.size()); }
  // Oldest first; null past the last.
  Ref<T> GetCheckedOutItem(int aIndex) const {
    return aIndex >= 0 && aIndex < CheckedOut() ? checkedOut[aIndex] : nullptr;
  }

 private:
  Ref<T> Make() {
    Ref<T> lItem = source->template Instantiate<T>(parent);
    lItem->GetObject().SetWorldPosition(kPoolParkingPosition);
    initializer(lItem);
    return lItem;
  }

  void Store(const Ref<T>& aItem) {
    if (disableInPool) aItem->SetActive(false);
    aItem->GetObject().SetWorldPosition(kPoolParkingPosition);
    available.push_back(aItem);
  }

  Ref<T> TakeAvailable() {
    while (!available.empty()) {
      Ref<T> lItem = std::move(available.back());
      available.pop_back();
      if (lItem && !lItem->GetObject().IsDestroyed()) return lItem;
    }
    return {};
  }

  Asset<Template> source;
  Ref<Object> parent;
  PoolInitialization initializer;
  bool disableInPool;
  std::vector<Ref<T>> available;
  std::vector<Ref<T>> checkedOut;
};

// Plain objects, which the pool owns: a pointer to one holds for as long as the pool does. Items are not reset.
template <class T>
class PoolNonComponent {
 public:
  explicit PoolNonComponent(int aInitialAmount = 0) {
    for (int i = 0; i < aInitialAmount; ++i) available.push_back(std::make_unique<T>());
  }

  T* CheckOut() {
    if (available.empty()) available.push_back(std::make_unique<T>());
    checkedOut.push_back(std::move(available.back()));
    available.pop_back();
    return checkedOut.back().get();
  }

  void CheckIn(const T* aItem) {
    const auto lFound = std::find_if(checkedOut.begin(), checkedOut.end(), [&](auto& a) { return a.get() == aItem; });
    if (lFound == checkedOut.end()) return;
    available.push_back(std::move(*lFound));
    checkedOut.erase(lFound);
  }

  int Available() const { return static_cast<int>(available.size()); }
  int CheckedOut() const { return static_cast<int>(checkedOut.size()); }

 private:
  std::vector<std::unique_ptr<T>> available;
  std::vector<std::unique_ptr<T>> checkedOut;
};

}  // namespace zyla
