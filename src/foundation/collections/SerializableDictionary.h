// A chained hash map whose whole state is a few plain arrays, for the tables that designers fill in. In content it is
// written like any map, and the arrays are built as it is read; a table that was stored is used as it is, never hashed
// again. It enumerates in slot order: insertion order, except that a new entry takes the slot freed last. Any change
// during an enumeration makes its next step throw; walk Keys() to change entries on the way.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Error.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Strings.h"
#include "engine/data/Shape.h"
#include "foundation/collections/PrimeHelper.h"

namespace zyla {

// Compares texts, integers and enumerations, with hashes that are the same in every run.
template <class Key>
struct StableComparer {
  bool Equals(const Key& aLeft, const Key& aRight) const { return aLeft == aRight; }
  int Hash(const Key& aKey) const {
    if constexpr (std::is_same_v<Key, std::string>) {
      return HashString(aKey);
    } else {
      return static_cast<int>(aKey);
    }
  }
};

template <class Key, class Value, class Comparer = StableComparer<Key>>
class SerializableDictionary {
 public:
  using Pair = std::pair<Key, Value>;
  static constexpr int kNone = -1;

  // The five arrays have one length, the capacity.
  struct Table {
    std::vector<int> buckets;    // the first slot of each chain
    std::vector<int> hashCodes;  // kNone in a free slot
    std::vector<int> next;       // along a chain, or along the free list
    int count = 0;               // slots ever used
    int version = 0;
    int freeList = kNone;
    int freeCount = 0;
    std::vector<Key> keys;
    std::vector<Value> values;
  };

  class Enumerator {
   public:
    explicit Enumerator(const Table& aTable) : table(&aTable), version(aTable.version) { SkipFree(); }

    std::pair<const Key&, const Value&> operator*() const { return {table->keys[slot], table->values[slot]}; }
    bool operator==(std::default_sentinel_t) const { return slot >= table->count; }
    Enumerator& operator++() {
      MoveTo(slot + 1);
      return *this;
    }
    void Reset() { MoveTo(0); }

   private:
    void MoveTo(int aSlot) {
      if (version != table->version) {
        throw Error(fmt::format("Enumerator version {0} != Dictionary version {1}", version, table->version));
      }
      slot = aSlot;
      SkipFree();
    }
    void SkipFree() {
      while (slot < table->count && table->hashCodes[slot] < 0) ++slot;
    }

    const Table* table;
    int version;
    int slot = 0;
  };

  SerializableDictionary() : SerializableDictionary(0) {}
  explicit SerializableDictionary(int aCapacity, Comparer aComparer = {}) : comparer(aComparer) {
    Resize(PrimeHelper::GetPrime(aCapacity));
  }
  explicit SerializableDictionary(const OrderedMap<Key, Value>& aSource, Comparer aComparer = {})
      : SerializableDictionary(aSource.Count(), aComparer) {
    for (const auto& [lKey, lValue] : aSource) Add(lKey, lValue);
  }
  explicit SerializableDictionary(Table aStored) : table(std::move(aStored)) {}

  const Table& Stored() const { return table; }
  int Count() const { return table.count - table.freeCount; }
  bool IsEmpty() const { return Count() == 0; }
  Enumerator begin() const { return Enumerator(table); }
  std::default_sentinel_t end() const { return {}; }

  // Null for an absent key. Adding an entry invalidates the pointer.
  const Value* Find(const Key& aKey) const {
    const int lSlot = FindSlot(aKey);
    return lSlot == kNone ? nullptr : &table.values[lSlot];
  }
  Value* Find(const Key& aKey) { return const_cast<Value*>(std::as_const(*this).Find(aKey)); }

  // Throws for an absent key.
  const Value& operator[](const Key& aKey) const {
    if (const Value* lValue = Find(aKey)) return *lValue;
    throw Error(TextOf(aKey));
  }
  Value& operator[](const Key& aKey) { return const_cast<Value&>(std::as_const(*this)[aKey]); }

  Value ValueOr(const Key& aKey, const Value& aDefaultValue) const {
    const Value* lValue = Find(aKey);
    return lValue ? *lValue : aDefaultValue;
  }

  bool TryGetValue(const Key& aKey, Value& aValue) const {
    aValue = ValueOr(aKey, Value());
    return ContainsKey(aKey);
  }

  bool ContainsKey(const Key& aKey) const { return FindSlot(aKey) != kNone; }
  bool Contains(const Pair& aPair) const { return ContainsKey(aPair.first) && (*this)[aPair.first] == aPair.second; }
  bool ContainsValue(const Value& aValue) const {
    for (const auto& lEntry : *this) {
      if (lEntry.second == aValue) return true;
    }
    return false;
  }

  // Throws when the key is there already.
  Value& Add(const Key& aKey, Value aValue) {
    if (ContainsKey(aKey)) throw Error("Key already exists: " + TextOf(aKey));
    return Set(aKey, std::move(aValue));
  }

  Value& Set(Key aKey, Value aValue) {
    int lSlot = FindSlot(aKey);
    if (lSlot == kNone) {
      lSlot = TakeSlot();
      table.hashCodes[lSlot] = HashOf(aKey);
      table.keys[lSlot] = std::move(aKey);
      Link(lSlot);
    }
    ++table.version;
    return table.values[lSlot] = std::move(aValue);
  }

  bool Remove(const Key& aKey) {
    const int lSlot = FindSlot(aKey);
    if (lSlot == kNone) return false;
    Unlink(lSlot);
    table.hashCodes[lSlot] = kNone;
    table.keys[lSlot] = Key();
    table.values[lSlot] = Value();
    table.next[lSlot] = std::exchange(table.freeList, lSlot);
    ++table.freeCount;
    ++table.version;
    return true;
  }

  // Keeps the capacity.
  void Clear() {
    if (table.count == 0) return;
    const int lCapacity = Capacity();
    table = Table{.version = table.version + 1};
    Resize(lCapacity);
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

  OrderedMap<Key, Value> AsDictionary() const {
    OrderedMap<Key, Value> lCopy;
    for (const auto& [lKey, lValue] : *this) lCopy.Add(lKey, lValue);
    return lCopy;
  }

  void CopyTo(std::span<Pair> aArray, int aIndex) const {
    const int lLength = static_cast<int>(aArray.size());
    if (aIndex < 0 || aIndex > lLength) throw Error(fmt::format("index = {0} array.Length = {1}", aIndex, lLength));
    if (lLength - aIndex < Count()) {
      throw Error(
          fmt::format("The number of elements in the dictionary ({0}) is greater than the available space from index "
                      "to the end of the destination array {1}.",
                      Count(), lLength));
    }
    for (const auto& lEntry : *this) aArray[aIndex++] = lEntry;
  }

 private:
  static std::string TextOf(const Key& aKey) {
    if constexpr (fmt::is_formattable<Key>::value) {
      return fmt::format("{}", aKey);
    } else {
      return std::to_string(static_cast<int>(aKey));
    }
  }

  int Capacity() const { return static_cast<int>(table.buckets.size()); }
  int HashOf(const Key& aKey) const { return comparer.Hash(aKey) & 0x7FFFFFFF; }
  int& BucketOf(int aSlot) { return table.buckets[table.hashCodes[aSlot] % Capacity()]; }

  int FindSlot(const Key& aKey) const {
    if (table.buckets.empty()) return kNone;
    const int lHash = HashOf(aKey);
    for (int i = table.buckets[lHash % Capacity()]; i != kNone; i = table.next[i]) {
      if (table.hashCodes[i] == lHash && comparer.Equals(table.keys[i], aKey)) return i;
    }
    return kNone;
  }

  int TakeSlot() {
    if (table.freeCount > 0) {
      --table.freeCount;
      return std::exchange(table.freeList, table.next[table.freeList]);
    }
    if (table.count == Capacity()) Resize(PrimeHelper::ExpandPrime(table.count));
    return table.count++;
  }

  void Link(int aSlot) { table.next[aSlot] = std::exchange(BucketOf(aSlot), aSlot); }

  void Unlink(int aSlot) {
    int* lLink = &BucketOf(aSlot);
    while (*lLink != aSlot) lLink = &table.next[*lLink];
    *lLink = table.next[aSlot];
  }

  // Only while no slot is free.
  void Resize(int aCapacity) {
    table.buckets.assign(aCapacity, kNone);
    table.hashCodes.resize(aCapacity);
    table.next.resize(aCapacity);
    table.keys.resize(aCapacity);
    table.values.resize(aCapacity);
    for (int i = 0; i < table.count; ++i) Link(i);
  }

  Table table;
  [[no_unique_address]] Comparer comparer;
};

template <class V>
struct ShapeMaker;
template <class V>
const Shape& ShapeOf();

template <class Key, class Value, class Comparer>
struct ShapeMaker<SerializableDictionary<Key, Value, Comparer>> {
  using Dictionary = SerializableDictionary<Key, Value, Comparer>;

  static Shape Make() {
    return {.kind = Shape::Kind::Map,
            .element = &ShapeOf<Value>,
            .key = &ShapeOf<Key>,
            .clear = [](void* aDictionary) { static_cast<Dictionary*>(aDictionary)->Clear(); },
            .add = &Add,
            .visit = &Visit};
  }

  static void* Add(void* aDictionary, const void* aKey) {
    return &static_cast<Dictionary*>(aDictionary)->Add(*static_cast<const Key*>(aKey), Value());
  }

  static void Visit(void* aDictionary, const std::function<void(const void*, void*)>& aVisit) {
    Dictionary& lDictionary = *static_cast<Dictionary*>(aDictionary);
    for (const Key& lKey : lDictionary.Keys()) aVisit(&lKey, lDictionary.Find(lKey));
  }
};

}  // namespace zyla
