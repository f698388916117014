/*
 * Keeps one record for each owned item, found by id. Changes are compared with what is stored
 * before AnnounceIf is told, so setting a value again counts as no change.
 */
#include "state/records/UnlockableContentSaveData.h"

#include "state/records/StoredCollections.h"

namespace zyla {

void UnlockableContentData::Describe(Type<UnlockableContentData> aType) {
  aType.Field("id", &UnlockableContentData::id)
      .Field("isNew", &UnlockableContentData::isNew)
      .Field("lastUsedDate", &UnlockableContentData::lastUsedDate);
}

void UnlockableContentSaveData::Describe(Type<UnlockableContentSaveData> aType) {
  aType.Field("dataList", &UnlockableContentSaveData::dataById);
}

void UnlockableContentSaveData::Initialize(const std::vector<std::string>& aDefaultContent) {
  // An item already owned is refused, so running this again leaves its isNew flag and last-used
  // date alone.
  for (const std::string& lId : aDefaultContent) TryAddUnlockableContent({.id = lId});
}

bool UnlockableContentSaveData::TryAddUnlockableContent(const UnlockableContentData& aData) {
  return AnnounceIf(!aData.id.empty() && dataById.Add(aData));
}

bool UnlockableContentSaveData::SetContentIsNew(const std::string& aContentId, bool aIsNew) {
  UnlockableContentData* lData = dataById.Find(aContentId);
  // An unknown id stops at the null check. Otherwise std::exchange stores the new flag and returns
  // the old one for the comparison.
  return AnnounceIf(lData && std::exchange(lData->isNew, aIsNew) != aIsNew);
}

bool UnlockableContentSaveData::SetContentLastUsedDate(const std::string& aContentId, DateTime aDate) {
  UnlockableContentData* lData = dataById.Find(aContentId);
  // Compares dates rather than their text.
  if (!lData || lData->LastUsedDate() == aDate) return false;
  lData->lastUsedDate = aDate.ToString();
  return AnnounceIf(true);
}

}  // namespace zyla
