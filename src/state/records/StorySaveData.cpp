/*
 * Changes story progress and signals each change, so that listeners hear of it. Most setters first
 * work out whether anything really differs and pass that answer to AnnounceIf; adding a post,
 * moving to another chapter and the room data calls raise OnDataChanged directly. Rooms are found
 * by a key built from chapter and room, furnishings by their own id.
 */
#include "state/records/StorySaveData.h"

#include "state/records/StoredCollections.h"

namespace zyla {

void RoomSaveData::Describe(Type<RoomSaveData> aType) {
  aType.Field("key", &RoomSaveData::key).Field("mannequinTargets", &RoomSaveData::mannequinTargets);
}

// Chapter "X" and room A give "X_A". The key is stored in the save, so a change to this format
// would leave rooms already saved out of reach.
std::string RoomSaveData::DeriveRoomKey(const std::string& aChapterId, RoomID aRoomId) {
  return aChapterId + "_" + EnumName(aRoomId);
}

// The list is rebuilt from nothing, so a character absent from the placement loses the place saved
// earlier. Each pair is turned round: target first, then character.
void RoomSaveData::SetMannequinPositions(const CharacterPlacement& aActiveTargets) {
  mannequinTargets.clear();
  for (const auto& [lCharacter, lTarget] : aActiveTargets) mannequinTargets.push_back({lTarget, lCharacter});
}

void RoomCustomizationData::Describe(Type<RoomCustomizationData> aType) {
  aType.Field("id", &RoomCustomizationData::id)
      .Count("choice", &RoomCustomizationData::choice)
      .Count("unlockedChoices", &RoomCustomizationData::unlockedChoices);
}

// The one-element list replaces the default of 0, 1 and 2, so a new record has just its first
// choice unlocked.
RoomCustomizationData::RoomCustomizationData(std::string aId, int aChoice)
    : id(std::move(aId)), choice(aChoice), unlockedChoices(std::vector{aChoice}) {}

// The answer is about the unlock, not the choice. With 1 chosen and only 1 unlocked, SetChoice(2)
// gives true; going back with SetChoice(1) gives false, though the choice has changed.
bool RoomCustomizationData::SetChoice(int aChoice) {
  choice = aChoice;
  return unlockedChoices.Add(aChoice);
}

void StorySaveData::Describe(Type<StorySaveData> aType) {
  aType.Field("completedModuleIds", &StorySaveData::completedModules)
      .Field("socialMediaPosts", &StorySaveData::socialMediaPosts)
      .Field("roomData", &StorySaveData::roomData)
      .Field("currentChapterId", &StorySaveData::currentChapterId)
      .Field("currentRoomId", &StorySaveData::currentRoomId)
      .Field("roomCustomizationDataList", &StorySaveData::customizations);
}

bool StorySaveData::SetModuleCompleted(const std::string& aModuleId) {
  return AnnounceIf(completedModules.Add(aModuleId));
}

bool StorySaveData::SetModuleIncomplete(const std::string& aModuleId) {
  return AnnounceIf(completedModules.Remove(aModuleId));
}

bool StorySaveData::SetModuleStatus(const std::string& aModuleId, bool aIsCompleted) {
  return aIsCompleted ? SetModuleCompleted(aModuleId) : SetModuleIncomplete(aModuleId);
}

bool StorySaveData::SetModulesCompleted(const std::vector<std::string>& aModuleIds) {
  // Comparing counts allows one announcement for the whole list. With 3 modules done, adding one
  // new id and one already done makes 4, a change; adding only known ids leaves 3 and is none.
  const int lCountBefore = completedModules.Count();
  for (const std::string& lId : aModuleIds) completedModules.Add(lId);
  return AnnounceIf(completedModules.Count() > lCountBefore);
}

void StorySaveData::AddSocialMediaPost(SocialMediaSaveData aSocialMediaPost) {
  socialMediaPosts.insert(socialMediaPosts.begin(), std::move(aSocialMediaPost));
  OnDataChanged.Raise();
}

void StorySaveData::SetCurrentChapter(const std::string& aChapterId) {
  // Without this return, setting the same chapter again would send the player back to room A.
  if (aChapterId == currentChapterId) return;
  currentChapterId = aChapterId;
  currentRoomId = RoomID::A;
  OnDataChanged.Raise();
}

void StorySaveData::SetCurrentChapterRoom(RoomID aRoomId) {
  // std::exchange hands back the old room, so the comparison is between old and new even though
  // the field is already overwritten.
  AnnounceIf(std::exchange(currentRoomId, aRoomId) != aRoomId);
}

const RoomSaveData* StorySaveData::GetRoomSaveData(const std::string& aChapterId, RoomID aRoomId) const {
  return roomData.Find(RoomSaveData::DeriveRoomKey(aChapterId, aRoomId));
}

void StorySaveData::SetRoomData(const std::string& aChapterId, RoomID aRoomId,
                                const CharacterPlacement& aActiveMannequinTargets) {
  roomData.Set({RoomSaveData::DeriveRoomKey(aChapterId, aRoomId), {}}).SetMannequinPositions(aActiveMannequinTargets);
  OnDataChanged.Raise();
}

void StorySaveData::ClearRoomSaveData() {
  roomData.Clear();
  OnDataChanged.Raise();
}

bool StorySaveData::TryAddRoomCustomizationData(const RoomCustomizationData& aData) {
  return AnnounceIf(customizations.Add(aData));
}

bool StorySaveData::TrySetRoomCustomizationChoice(const std::string& aCustomizationId, int aChoice,
                                                  bool aForceCreateData) {
  RoomCustomizationData* lData = customizations.Find(aCustomizationId);
  // An unknown id changes nothing unless the caller asks for a record, which then starts with this
  // choice.
  if (!lData) return aForceCreateData && TryAddRoomCustomizationData({aCustomizationId, aChoice});
  if (lData->choice == aChoice) return false;
  // The result is dropped because it would be false for a choice unlocked before, and switching to
  // such a choice is still a change to announce.
  lData->SetChoice(aChoice);
  return AnnounceIf(true);
}

}  // namespace zyla
