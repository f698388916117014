// A map and a set that enumerate in slot order: insertion order, except that a new entry takes the slot freed last.
// Saves and screens show this order, so it must not depend on a hash. Adding an entry invalidates pointers to values;
// erasing does not, and is allowed while enumerating.
#pragma once

#include <initializer_list>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Error.h"

namespace zyla {

// Entries sit in slots that never move down, and slotOf finds the slot of a key. A slot is either
// filled and listed in slotOf, or empty and listed in freeSlots; each change must keep the three
// members in step.
template <class Key, class Entry>
class SlotTable {
 public:
  // Holds the table and an index, not a pointer to an entry, so it survives the vector's growth.
  // Slots is const for a const table, which makes the entries const too.
  template <class Slots>
  class Iterator {
   public:
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(Slots& aSlots, size_t aIndex) : slots(&aSlots), index(aIndex) { SkipFree(); }
    // The key of an entry must not be changed through this, because slotOf would still list the
    // old one.
    auto& operator*() const { return *(*slots)[index]; }
    auto* operator->() const { return &**this; }
    Iterator& operator++() {
      ++index;
      SkipFree();
      return *this;
    }
    Iterator operator++(int) { return std::exchange(*this, Iterator(*slots, index + 1)); }
    bool operator==(const Iterator& aOther) const { return Position() == aOther.Position(); }

   private:
    // Every index past the last slot counts as the end, so a loop also stops properly when the
    // table was cleared under it.
    size_t Position() const { return index < slots->size() ? index : kEnd; }
    void SkipFree() {
      while (index < slots->size() && !(*slots)[index]) ++index;
    }

    Slots* slots = nullptr;
    size_t index = 0;
  };

  auto begin() { return Iterator(slots, 0); }
  // Not tied to the current size: a range-for asks for the end once, and entries appended during
  // the loop are still reached.
  auto end() { return Iterator(slots, kEnd); }
  auto begin() const { return Iterator(slots, 0); }
  auto end() const { return Iterator(slots, kEnd); }

  int Count() const { return static_cast<int>(slotOf.size()); }
  bool IsEmpty() const { return slotOf.empty(); }
  bool Contains(const Key& aKey) const { return slotOf.contains(aKey); }

  bool Remove(const Key& aKey) {
    const auto lFound = slotOf.find(aKey);
    if (lFound == slotOf.end()) return false;
    freeSlots.push_back(lFound->second);
    slotOf.erase(lFound);
    // Last, so that the key is already unlisted when the entry's destructor runs. If aKey refers
    // to the entry's own key, it is dead from here on.
    slots[freeSlots.back()].reset();
    return true;
  }

  void Clear() {
    slots.clear();
    // Must go together with slots, or Insert would take a slot number beyond the emptied vector.
    freeSlots.clear();
    slotOf.clear();
  }

 protected:
  Entry* FindEntry(const Key& aKey) {
    const auto lFound = slotOf.find(aKey);
    return lFound == slotOf.end() ? nullptr : &*slots[lFound->second];
  }

  // The key must be absent: emplace would keep the old slot number, and the new entry would be
  // enumerated but not found by its key. After A, B, C with A and then B removed, D takes slot 1
  // and E slot 0, so the order is E, D, C.
  Entry& Insert(const Key& aKey, Entry aEntry) {
    size_t lSlot = slots.size();
    if (!freeSlots.empty()) {
      lSlot = freeSlots.back();
      freeSlots.pop_back();
    }
    slotOf.emplace(aKey, lSlot);
    if (lSlot == slots.size()) slots.emplace_back();
    return slots[lSlot].emplace(std::move(aEntry));
  }

 private:
  static constexpr size_t kEnd = ~size_t{0};

  std::vector<std::optional<Entry>> slots;
  std::vector<size_t> freeSlots;
  std::unordered_map<Key, size_t> slotOf;
};

template <class Key, class Value>
class OrderedMap : public SlotTable<Key, std::pair<Key, Value>> {
 public:
  OrderedMap() = default;
  OrderedMap(std::initializer_list<std::pair<Key, Value>> aEntries) {
    // Add refuses a key it already has, so the first of two equal keys wins.
    for (const auto& [lKey, lValue] : aEntries) Add(lKey, lValue);
  }

  Value* Find(const Key& aKey) {
    auto* lEntry = this->FindEntry(aKey);
    return lEntry ? &lEntry->second : nullptr;
  }
  const Value* Find(const Key& aKey) const { return const_cast<OrderedMap*>(this)->Find(aKey); }

  const Value& At(const Key& aKey) const {
    if (const Value* lValue = Find(aKey)) return *lValue;
    throw Error("The key is not in the map");
  }

  // Even a mere read adds a default value for a missing key; Find and At don't. The reference
  // lasts until the next entry is added.
  Value& operator[](const Key& aKey) {
    Value* lValue = Find(aKey);
    return lValue ? *lValue : this->Insert(aKey, {aKey, Value()}).second;
  }

  // False, and no change, when the key is already there.
  bool Add(const Key& aKey, Value aValue) {
    if (this->Contains(aKey)) return false;
    this->Insert(aKey, {aKey, std::move(aValue)});
    return true;
  }

  std::vector<Key> Keys() const {
    std::vector<Key> lKeys;
    for (const auto& lEntry : *this) lKeys.push_back(lEntry.first);
    return lKeys;
  }

  std::vector<Value> Values() const {
    std::vector<Value> lValues;
    for (const auto& lEntry : *this) lValues.push_back(lEntry.second);
    return lValues;
  }
};

template <class Key>
class OrderedSet : public SlotTable<Key, Key> {
 public:
  OrderedSet() = default;
  explicit OrderedSet(const std::vector<Key>& aKeys) {
    for (const Key& lKey : aKeys) Add(lKey);
  }

  bool Add(const Key& aKey) {
    if (this->Contains(aKey)) return false;
    this->Insert(aKey, aKey);
    return true;
  }

  std::vector<Key> ToVector() const {
    std::vector<Key> lKeys;
    for (const Key& lKey : *this) lKeys.push_back(lKey);
    return lKeys;
  }
};

}  // namespace zyla
