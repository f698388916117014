// What the save's sub-records are built from. Each is stored as a JSON text of its own inside the save file.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/platform/DateTime.h"

namespace zyla {

template <class T>
class Type;

class SaveRecord {
 public:
  Event<> OnDataChanged;

 protected:
  bool AnnounceIf(bool aChanged) const {
    if (aChanged) OnDataChanged.Raise();
    return aChanged;
  }
};

// Records found by the id that each carries. It is stored as a plain array (see StoredCollections.h).
template <class Record, auto kId>
class RecordMap : public OrderedMap<std::string, Record> {
 public:
  // False, and no change, when the id is taken.
  bool Add(const Record& aRecord) { return OrderedMap<std::string, Record>::Add(aRecord.*kId, aRecord); }
  Record& Set(Record aRecord) {
    Record& lSlot = (*this)[aRecord.*kId];
    return lSlot = std::move(aRecord);
  }
};

// Dates are stored as text. One that is empty or unreadable is the earliest date, which makes whatever waits on it due.
inline DateTime ReadStoredDate(std::string_view aText) { return DateTime::Parse(aText).value_or(DateTime()); }

}  // namespace zyla
