// The catalogue items that the player owns. Operations that answer a bool say whether anything changed.
#pragma once

#include <string>
#include <vector>

#include "state/records/SaveRecord.h"

namespace zyla {

struct UnlockableContentData {
  static void Describe(Type<UnlockableContentData> aType);
  DateTime LastUsedDate() const { return ReadStoredDate(lastUsedDate); }

  std::string id;
  bool isNew = false;                                // not yet selected in the closet
  std::string lastUsedDate = DateTime().ToString();  // in a fashion show
};

class UnlockableContentSaveData : public SaveRecord {
 public:
  static void Describe(Type<UnlockableContentSaveData> aType);

  // Adds whichever of these is not owned yet.
  void Initialize(const std::vector<std::string>& aDefaultContent);

  bool Contains(const std::string& aContentId) const { return dataById.Contains(aContentId); }
  const UnlockableContentData* TryGetUnlockableContent(const std::string& aContentId) const {
    return dataById.Find(aContentId);
  }
  std::vector<std::string> OwnedIds() const { return dataById.Keys(); }

  // Refuses an empty or owned id. A refund for a duplicate is the caller's business.
  bool TryAddUnlockableContent(const UnlockableContentData& aData);
  // Raises no event.
  bool TryRemoveUnlockableContent(const std::string& aContentId) { return dataById.Remove(aContentId); }
  bool SetContentIsNew(const std::string& aContentId, bool aIsNew);
  bool SetContentLastUsedDate(const std::string& aContentId, DateTime aDate);

 private:
  RecordMap<UnlockableContentData, &UnlockableContentData::id> dataById;
};

}  // namespace zyla
