// The player's part in each live event they have entered.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "state/records/SaveRecord.h"

namespace zyla {

// On a record that was never initialized the three time texts are empty, so their readers all give
// the earliest date.
struct LiveEventSaveData {
  static void Describe(Type<LiveEventSaveData> aType);

  void Initialize(std::string aEventId, DateTime aStartTime);
  void MarkActivated();

  DateTime StartTime() const { return ReadStoredDate(startTime); }
  DateTime InitializeTime() const { return ReadStoredDate(initializeTime); }
  DateTime ActivateTime() const { return ReadStoredDate(activateTime); }

  std::string eventId;
  std::string startTime;
  std::string initializeTime;
  std::string activateTime;
  bool shownMenu = false;
};

// Inherits Initialize, which leaves both numbers below as they were.
struct MultiplayerLiveEventSaveData : LiveEventSaveData {
  static void Describe(Type<MultiplayerLiveEventSaveData> aType);

  int currentStatValue = 0;
  int currentRewardTier = 0;  // how many tiers have been paid
};

// Keeps each of the two kinds of record apart; T says which is meant. To change a record, store a changed copy.
class LiveEventSaveDataCollection : public SaveRecord {
 public:
  static void Describe(Type<LiveEventSaveDataCollection> aType);

  template <class T>
  bool Contains(const std::string& aEventId) const {
    // T can't be deduced from an id, so callers name it. The same id may be present under one kind
    // and absent under the other.
    return MapOf<T>(*this).Contains(aEventId);
  }

  template <class T>
  std::vector<T> GetEventCollection() const {
    return MapOf<T>(*this).Values();
  }

  template <class T>
  const T* GetEventSaveData(const std::string& aEventId) const {
    return MapOf<T>(*this).Find(aEventId);
  }

  template <class T>
  bool TryAddOrUpdateEventData(T aEventData) {
    // Set replaces the whole record that has the same eventId, so a caller who changes one field
    // must pass the others along as well. The result is true for a new record and a replaced one
    // alike.
    MapOf<T>(*this).Set(std::move(aEventData));
    return AnnounceIf(true);
  }

  template <class T>
  bool TryRemoveEventData(const std::string& aEventId) {
    // Listeners hear of it only if there was a record to remove.
    return AnnounceIf(MapOf<T>(*this).Remove(aEventId));
  }

  template <class T>
  bool TrySetEventActivationTime(const std::string& aEventId) {
    // Changes the stored record in place, and leaves initializeTime alone. An unknown id creates
    // nothing, raises nothing and returns false.
    T* lRecord = MapOf<T>(*this).Find(aEventId);
    if (lRecord) lRecord->MarkActivated();
    return AnnounceIf(lRecord != nullptr);
  }

 private:
  // Self is deduced as const or not from the caller, so this one function serves the reading and
  // the writing methods, and a const caller gets a const map.
  template <class T, class Self>
  static auto& MapOf(Self& aSelf) {
    if constexpr (std::is_same_v<T, MultiplayerLiveEventSaveData>) {
      return aSelf.multiplayerLiveEventsById;
    } else {
      // Any other T stops the build here instead of quietly landing in the base map.
      static_assert(std::is_same_v<T, LiveEventSaveData>);
      return aSelf.baseLiveEventsById;
    }
  }

  RecordMap<LiveEventSaveData, &LiveEventSaveData::eventId> baseLiveEventsById;
  RecordMap<MultiplayerLiveEventSaveData, &LiveEventSaveData::eventId> multiplayerLiveEventsById;
};

}  // namespace zyla
