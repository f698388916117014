// A live view of a set that its owner goes on changing and its readers can only query. It must not outlive the set.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/base/OrderedMap.h"

namespace zyla {

template <class T>
class ReadOnlySet {
 public:
  explicit ReadOnlySet(const OrderedSet<T>& aSet) : set(&aSet) {}
  explicit ReadOnlySet(OrderedSet<T>&&) = delete;

  auto begin() const { return set->begin(); }
  auto end() const { return set->end(); }
  int Count() const { return set->Count(); }
  bool IsEmpty() const { return set->IsEmpty(); }
  bool IsReadOnly() const { return true; }
  bool Contains(const T& aItem) const { return set->Contains(aItem); }
  std::vector<T> ToVector() const { return set->ToVector(); }

  void CopyTo(std::span<T> aArray, int aArrayIndex) const {
    if (aArrayIndex < 0 || aArrayIndex + Count() > std::ssize(aArray)) throw Error("The set does not fit in the array");
    for (const T& lItem : *set) aArray[aArrayIndex++] = lItem;
  }

  // aOther may hold repeats.
  bool IsSubsetOf(const std::vector<T>& aOther) const { return CountShared(aOther) == Count(); }
  bool IsSupersetOf(const std::vector<T>& aOther) const {
    return std::all_of(aOther.begin(), aOther.end(), [this](const T& aItem) { return Contains(aItem); });
  }
  bool IsProperSubsetOf(const std::vector<T>& aOther) const { return IsSubsetOf(aOther) && !IsSupersetOf(aOther); }
  bool IsProperSupersetOf(const std::vector<T>& aOther) const { return IsSupersetOf(aOther) && !IsSubsetOf(aOther); }
  bool SetEquals(const std::vector<T>& aOther) const { return IsSubsetOf(aOther) && IsSupersetOf(aOther); }
  bool Overlaps(const std::vector<T>& aOther) const { return CountShared(aOther) > 0; }

  // Each of these throws.
  bool Add(const T&) const { Refuse(); }
  bool Remove(const T&) const { Refuse(); }
  void Clear() const { Refuse(); }
  void UnionWith(const std::vector<T>&) const { Refuse(); }
  void IntersectWith(const std::vector<T>&) const { Refuse(); }
  void ExceptWith(const std::vector<T>&) const { Refuse(); }
  void SymmetricExceptWith(const std::vector<T>&) const { Refuse(); }

 private:
  [[noreturn]] static void Refuse() { throw Error("Set is a read only set."); }

  int CountShared(const std::vector<T>& aOther) const {
    int lShared = 0;
    for (const T& lItem : OrderedSet<T>(aOther)) lShared += Contains(lItem) ? 1 : 0;
    return lShared;
  }

  const OrderedSet<T>* set;
};

template <class T>
ReadOnlySet<T> AsReadOnly(const OrderedSet<T>& aSet) {
  return ReadOnlySet<T>(aSet);
}

}  // namespace zyla
