// The player's whole progress through the story: what is done, where they are, who stands where in each room, how the
// rooms are furnished and what they posted. Operations that answer a bool say whether anything changed.
#pragma once

#include <string>
#include <vector>

#include "state/records/Characters.h"
#include "state/records/SaveRecord.h"
#include "state/records/SocialMediaSaveData.h"

namespace zyla {

NAMED_ENUM(RoomID, None, A, B, C);

// Which scene target each character stands at.
using CharacterPlacement = OrderedMap<ZylaCharacter::ID, std::string>;

struct RoomSaveData {
  static void Describe(Type<RoomSaveData> aType);
  static std::string DeriveRoomKey(const std::string& aChapterId, RoomID aRoomId);

  void SetMannequinPositions(const CharacterPlacement& aActiveTargets);
  const std::vector<MannequinTargetSettings>& GetMannequinTargetSettings() const { return mannequinTargets; }

  std::string key;
  std::vector<MannequinTargetSettings> mannequinTargets;
};

// The look chosen at one customise-room event, and those already paid for.
struct RoomCustomizationData {
  static void Describe(Type<RoomCustomizationData> aType);

  RoomCustomizationData() = default;
  RoomCustomizationData(std::string aId, int aChoice);

  // True when this unlocked the choice.
  bool SetChoice(int aChoice);

  std::string id;
  int choice = 0;
  // Saves from before choices were paid for have no such list, and keep all three.
  OrderedSet<int> unlockedChoices{std::vector{0, 1, 2}};
};

class StorySaveData : public SaveRecord {
 public:
  static void Describe(Type<StorySaveData> aType);

  const OrderedSet<std::string>& CompletedModules() const { return completedModules; }
  // True only the first time, which is what lets rewards be paid once.
  bool SetModuleCompleted(const std::string& aModuleId);
  bool SetModuleIncomplete(const std::string& aModuleId);
  bool SetModuleStatus(const std::string& aModuleId, bool aIsCompleted);
  bool SetModulesCompleted(const std::vector<std::string>& aModuleIds);

  // Newest first.
  const std::vector<SocialMediaSaveData>& SocialMediaPosts() const { return socialMediaPosts; }
  void AddSocialMediaPost(SocialMediaSaveData aSocialMediaPost);

  const std::string& CurrentChapterId() const { return currentChapterId; }
  RoomID CurrentRoomId() const { return currentRoomId; }
  // Another chapter starts in room A.
  void SetCurrentChapter(const std::string& aChapterId);
  void SetCurrentChapterRoom(RoomID aRoomId);

  const RoomSaveData* GetRoomSaveData(const std::string& aChapterId, RoomID aRoomId) const;
  void SetRoomData(const std::string& aChapterId, RoomID aRoomId, const CharacterPlacement& aActiveMannequinTargets);
  void ClearRoomSaveData();

  bool RoomCustomizationDataContains(const std::string& aId) const { return customizations.Contains(aId); }
  const RoomCustomizationData* TryGetRoomCustomizationData(const std::string& aId) const {
    return customizations.Find(aId);
  }
  bool TryAddRoomCustomizationData(const RoomCustomizationData& aData);
  bool TrySetRoomCustomizationChoice(const std::string& aCustomizationId, int aChoice, bool aForceCreateData);
  // Raises no event.
  bool TryEraseRoomCustomizationData(const std::string& aEventId) { return customizations.Remove(aEventId); }

 private:
  OrderedSet<std::string> completedModules;
  std::vector<SocialMediaSaveData> socialMediaPosts;
  RecordMap<RoomSaveData, &RoomSaveData::key> roomData;
  std::string currentChapterId;
  RoomID currentRoomId = RoomID::None;
  RecordMap<RoomCustomizationData, &RoomCustomizationData::id> customizations;
};

}  // namespace zyla
