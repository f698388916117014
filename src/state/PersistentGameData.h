// The one live model of the player: currencies, profile (see PlayerProfile for its public fields) and the sub-records
// of every feature. It also decides when to save. Changes to currencies and sub-records mark it dirty by themselves,
// and a dirty model is written at the end of the frame unless the write lock is held.
//
// The template "state/GameState" carries it, with the currencies' authored values.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Json.h"
#include "foundation/Singleton.h"
#include "foundation/utilities/Language.h"
#include "state/currency/Followers.h"
#include "state/currency/Lives.h"
#include "state/records/AdSaveData.h"
#include "state/records/DailyFashionShowData.h"
#include "state/records/InboxSaveData.h"
#include "state/records/LifeRequestSaveData.h"
#include "state/records/LiveEventSaveData.h"
#include "state/records/NewsFeedSaveData.h"
#include "state/records/NotificationSaveData.h"
#include "state/records/PurchaseRecords.h"
#include "state/records/SpecialOfferSaveData.h"
#include "state/records/StorySaveData.h"
#include "state/records/StreetGoalCooldownInfo.h"
#include "state/records/UnlockableContentSaveData.h"
#include "state/save/FileUtilites.h"
#include "state/save/SaveFile.h"

namespace zyla {

class ABZidovevuvidData;

// Why the player's progress is not reaching the disk: every write fails, or the save there could not be read at the
// start and so must not be written over.
enum class SaveTrouble { None, CantWrite, CantRead };

// Knows what the cast wears until the player dresses them.
class INpcWardrobe {
 public:
  virtual ~INpcWardrobe() = default;
  virtual Outfit DefaultOutfit(MannequinNPCType aNpcType) const = 0;
};

class PersistentGameData : public Singleton<PersistentGameData>, public PlayerProfile {
 public:
  static constexpr const char* FILE_NAME = "savefile.ovs";
  static constexpr float CLOUD_SAVE_COOLDOWN_INTERVAL = 5;
  static constexpr int STREET_GOAL_SHUFFLE_INCREMENT_AMT = 5;

  NESTED_ENUM(CreationSceneEntryMode, NORMAL, JUMP_TO_TOPS, JUMP_TO_BOTTOMS, JUMP_TO_SHOES, JUMP_TO_FASHION_STARS,
              JUMP_TO_ACCESSORIES, NORMAL_STYLES = 1000);

  struct StreetGoalRuntimeData {
    int slotIndex = -1;
    int levelIndex = -1;
    bool didWin = false;
  };

  struct Reminder {
    std::string title;
    std::string text;
    DateTime pushTime;
  };

  static void Describe(Type<PersistentGameData> aType);

  // Currencies.
  zyla::Lives& Lives() { return lives; }
  VirtualCurrency& Coins() { return coins; }
  VirtualCurrency& ZylaBucks() { return zylaBucks; }
  zyla::Bank& Bank() { return bank; }
  zyla::Followers& Followers() { return followers; }
  VirtualCurrency& BoosterCameras() { return boosterCameras; }
  VirtualCurrency& BoosterCarpet() { return boosterCarpet; }
  VirtualCurrency& BoosterLipstick() { return boosterLipstick; }
  VirtualCurrency& BoosterGlitterBomb() { return boosterGlitterBomb; }
  VirtualCurrency& EliteBoosterBlocked() { return eliteBoosterBlocked; }
  VirtualCurrency& EliteBoosterPrivateJet() { return eliteBoosterPrivateJet; }
  std::array<VirtualCurrency*, 4> Boosters();
  std::array<VirtualCurrency*, 2> EliteBoosters() { return {&eliteBoosterBlocked, &eliteBoosterPrivateJet}; }
  const OrderedMap<Currencies, IVirtualCurrency*>& CurrenciesDictionary() { return currenciesDictionary; }
  // Throws for a number that is no currency.
  IVirtualCurrency& Currency(Currencies aCurrency) { return *currenciesDictionary.At(aCurrency); }
  // A number that is no currency is logged and skipped.
  bool Pay(Currencies aCurrency, int aAmount);
  bool Pay(const RewardGroup& aReward) { return Pay(aReward.rewardType, aReward.value); }

  // Sub-records.
  UnlockableContentSaveData& UnlockableContent() { return unlockableContent; }
  SubscriptionSaveData& Subscriptions() { return subscriptions; }
  IAPSaveData& IAPs() { return iaps; }
  NotificationSaveData& Notifications() { return notifications; }
  StorySaveData& StoryData() { return storyData; }
  InboxSaveData& InboxData() { return inboxData; }
  DailyFashionShowData& FashionShowData() { return fashionShowData; }
  AdSaveData& AdData() { return adData; }
  SpecialOfferSaveData& SpecialOfferData() { return specialOfferData; }
  LifeRequestSaveData& LifeRequestData() { return lifeRequestData; }
  LiveEventSaveDataCollection& LiveEventEntries() { return liveEventEntries; }
  NewsFeedSaveData& NewsFeedData() { return newsFeedData; }

  // Profile and session.
  void SetPlayerName(std::string aName);
  void SetPronounChoice(PronounType aPronouns);
  Language SelectedLanguage() const { return selectedLanguage; }
  void SetSelectedLanguage(Language aLanguage);
  const std::string& CurrentScene() const { return currentScene; }
  const std::string& PreviousScene() const { return previousScene; }
  bool IsSaveFileAppVersionOutOfDate() const;
  void UpdateSaveFileAppVersionToCurrent();
  void Debug_ResetInterstitialAdTimers();

  // Saving. To save before SetLocalSave has run is a programming error.
  void MarkDirty() { isDirty = true; }
  bool IsDirty() const { return isDirty; }
  bool IsFileWriteLocked() const { return isFileWriteLocked; }
  void SetWriteLock() { SetFileWriteLocked(true); }
  void ReleaseWriteLock(bool aShouldSaveImmediately = false, Callback<> aSaveImmediateCompleteAction = {});
  // Ignores the lock and the cloud's cool-down. Exactly one of the two handlers is called, perhaps before this returns.
  void SaveImmediate(Callback<> aOnSuccess = {}, Callback<const std::string& /*why*/> aOnError = {});
  // The live state as the save file would hold it.
  SaveFile Snapshot();
  // Whether the player's progress reaches the disk. The player is told when it stops and when it starts again.
  SaveTrouble CurrentSaveTrouble() const { return saveTrouble; }
  Event<SaveTrouble> OnSaveTroubleChanged;

  // Loading. At start-up, once the sign-in has succeeded or failed: SetLocalSave, LoadLocalSave, SetCloudSave.
  void SetLocalSave();
  void LoadLocalSave();
  // Applies the cloud copy if it is the only or the newer one. One from another device or player is a conflict.
  void SetCloudSave();
  void LoadCloudSave();
  bool ReadLocalFile() const { return readLocalFile; }
  const std::optional<SaveFile>& LocalFile() const { return localFile; }
  const std::optional<SaveFile>& CloudFile() const { return cloudFile; }
  TimeSpan TimeSinceLastSession() const { return timeSinceLastSession; }
  // True while the two copies conflict. Nothing is pushed to the cloud until the player has chosen.
  bool MergedAccounts() const { return mergedAccounts; }
  void SetMergedAccounts(bool aMerged);

  // The day.
  DateTime DailyResetTimestamp() const { return dailyResetTimestamp; }
  // Also sets the next reset again from the clock when a clock that ran ahead put it more than a day away.
  bool IsDailyResetDue();
  void PerformDailyReset();
  void AttemptAllocateStartingCash();
  bool CheckStartingCash() const { return recievedStartingCash; }
  bool StoreDailyRewardRevealedButUnclaimed() const;
  void MarkStoreDailyRewardRevealed(int aRewardValue);
  void TryClaimStoreDailyReward(int aRewardValue);

  // The piggy bank's notices.
  void SetHasSeenBankIntro(bool aSeen);
  bool ShouldShowBankNotificationDot() const;
  void MarkBankPopupSeen();
  void HandleBankPurchased();

  // Levels and street goals. Only TryClearMatch3WinStreak marks the model dirty.
  bool StreetGoalInProgress() const { return cachedMatch3Level >= 0; }
  int Match3LevelProgress() const { return StreetGoalInProgress() ? cachedMatch3Level : match3Level; }
  void SetMatch3Level(int aMatch3Level);
  void SetMatch3LevelForStreetGoal(int aMatch3Level, int aSlotIndex);
  bool ClearMatch3StreetGoalLevel();
  void SetMatch3LevelComplete(int aMatch3Level);
  void TryClearMatch3WinStreak();
  void Debug_SetWinStreak(int aValue) { winStreak = aValue; }
  std::optional<StreetGoalCooldownInfo> GetStreetGoalCooldownInfoForSlot(int aSlotIndex) const;
  void SetStreetGoalCooldown(int aSlotIndex);
  void ClearStreetGoalCooldownData() { streetGoalCooldownData.clear(); }
  void RefreshStreetGoalShuffleData(bool aIncrementCost);
  void IncrementStreetGoalShuffleCost();
  void ResetStreetGoalShuffleCost();

  // Outfits.
  bool CheckAllEquipmentOwned(const Outfit& aEquipList) const;
  bool CheckPlayerOwnsAllEquippedClothes() const { return CheckAllEquipmentOwned(equippedClothingGuids); }
  bool CheckIfAllClothingOwnedOrNpcDefaults(const Outfit& aEquipList, MannequinNPCType aNpcType) const;
  bool CheckClothingItemIsEquipped(const std::string& aClothingGUID) const;
  // Null for NONE. The list lives as long as the model.
  Outfit* GetNpcEquipList(MannequinNPCType aType);
  void SetNPCEquipList(MannequinNPCType aType, Outfit aList);
  void RemoveAllUnownedEquippedClothes();

  // The collectible event. The check answers its payload, or null when it is not on for this player.
  const ABZidovevuvidData* CheckZidovevuvidEventIsActive(float aOffsetSeconds = 0);
  // The same until a collectible is won.
  std::string GetNextZidovevuvidItemId() const;
  // An id that is absent has not been encountered.
  const OrderedMap<std::string, int>& ZidovevuvidInventory() const { return zidovevuvidInventory; }
  int GetZidovevuvidItemCount(const std::string& aCollectible) const;
  bool TrySetZidovevuvidItemEncountered(const std::string& aCollectible);
  void IncrementZidovevuvidInventoryItem(const std::string& aCollectible);
  void DecrementZidovevuvidInventoryItem(const std::string& aCollectible);

  // The pet's crate, which opens a day after it was first seen.
  bool CanOpenPetCrate() const;
  bool TrySetPetCrateSeen();
  bool TryOpenPetCrate();
  void ResetPetData(double aSecondsRemaining);

  // A referral link becomes a gift in the inbox. The data are JSON objects from an attribution service.
  void SetAttributionData(Json aAttributionData);
  void SetConversionData(Json aConversionData);
  void SetReadyForDeepLink(bool aReady);
  void CheckForReferralLink(const Json& aAttributionData);

  // Says that something changed; it does not mark the model dirty.
  Event<> OnDataChanged;
  Event<> OnDailyReset;
  Event<bool> OnWriteLockChanged;
  Event<float /*seconds paused*/> OnAppRefocused;
  Event<> OnAccountMerged;

  // What the model asks of the features above it.
  Event<Language> OnLanguageRestored;  // a save was applied
  Event<> OnSaveApplied;               // a copy was read into the model, after all of it
  Event<> OnPerksDue;                  // in the middle of the daily reset
  Event<> OnRemindersChanged;          // a life was spent, or the crate seen or opened
  Event<const Reminder&> OnReminderRequested;
  Ref<INpcWardrobe> npcWardrobe;

  // Authored.
  std::vector<std::string> defaultContent;
  std::vector<DailyFashionShowData::Reward> dailyFashonShowRewards;
  std::vector<std::string> fashionShowPostMessages;
  std::vector<std::string> streetGoalSlotOverrides{3};  // for testers: a street goal's id for each slot, or empty

  OrderedSet<int> completedStreetGoalMatch3Levels;

  // What one scene leaves for the next. None of it is saved.
  bool bonusCameraBooster = false;
  bool bonusCarpetBooster = false;
  bool bonusLipstickBooster = false;
  bool bonusGlitterBombBooster = false;
  bool match3GameLost = false;
  bool hasJustFailedAMatch3Level = false;
  StreetGoalRuntimeData streetGoalRuntimeData;
  int cachedFollowers = 0;  // the count that the home screen showed last
  bool isCreationSceneEntryOverrideActive = false;
  CreationSceneEntryMode creationEntryMode = CreationSceneEntryMode::NORMAL;
  ZylaCharacter::ID creationEntryCharacter = ZylaCharacter::ID::None;
  bool creationOutfitModeLocked = false;

 private:
  friend class SaveFile;

  void OnCreate() override;
  void Update() override;
  void OnEndOfFrame() override;
  void OnPause(bool aPaused) override;

  void WatchCurrencies();
  void WatchSubRecords();
  void HandleSubDataChanged();
  void TrackScene(const std::string& aName);
  void AnnounceRefocus(DateTime aNow);

  void SetFileWriteLocked(bool aLocked);
  void RequireLocalRead() const;
  void Save();
  bool WriteLocalFile(const std::string& aJson);
  void SetSaveTrouble(SaveTrouble aTrouble);
  std::optional<SaveFile> ReadLocalCopies(const FileUtilites::SafeRead& aRead);
  void TryCloudSave(const std::string& aJson);
  void PushImmediately(const std::string& aJson, Callback<> aOnSuccess, Callback<const std::string&> aOnError);
  void PushCloudCopy(const std::string& aJson, Callback<> aOnSuccess, Callback<const std::string&> aOnError);
  void RetryCloudSave();
  // True when the cloud copy wins. Raises the conflict when only the player can say.
  bool CompareCopies();

  void ClearDailyClaims();
  void ApplyAbsencePenalties(DateTime aNow);
  bool IsBankThresholdNoticeDue() const;
  bool IsBankFullNoticeDue() const;
  void ReturnToMainProgress();

  zyla::Lives lives;
  VirtualCurrency coins;
  VirtualCurrency zylaBucks;
  zyla::Bank bank;
  zyla::Followers followers;
  VirtualCurrency boosterCameras;
  VirtualCurrency boosterCarpet;
  VirtualCurrency boosterLipstick;
  VirtualCurrency boosterGlitterBomb;
  VirtualCurrency eliteBoosterBlocked;
  VirtualCurrency eliteBoosterPrivateJet;
  OrderedMap<Currencies, IVirtualCurrency*> currenciesDictionary;

  UnlockableContentSaveData unlockableContent;
  SubscriptionSaveData subscriptions;
  IAPSaveData iaps;
  NotificationSaveData notifications;
  StorySaveData storyData;
  InboxSaveData inboxData;
  DailyFashionShowData fashionShowData;
  AdSaveData adData;
  SpecialOfferSaveData specialOfferData;
  LifeRequestSaveData lifeRequestData;
  LiveEventSaveDataCollection liveEventEntries;
  NewsFeedSaveData newsFeedData;

  std::vector<StreetGoalCooldownInfo> streetGoalCooldownData;
  OrderedMap<std::string, int> zidovevuvidInventory;
  Language selectedLanguage = Language::Unknown;
  DateTime dailyResetTimestamp;

  bool isDirty = false;
  bool isFileWriteLocked = false;
  bool readLocalFile = false;
  bool mergedAccounts = false;
  bool hasDamagedFile = false;       // one that must be moved aside before anything is written
  bool localFileUnreadable = false;  // nothing is saved over a file that could not be read
  SaveTrouble saveTrouble = SaveTrouble::None;
  float cloudSaveCooldown = 0;
  float writeRetryDelay = 0;
  int cloudPushesSent = 0;
  std::string unpushedCloudText;  // the newest save when the cloud copy is behind it
  float cloudRetryDelay = 0;
  std::optional<SaveFile> localFile;
  std::optional<SaveFile> cloudFile;

  TimeSpan timeSinceLastSession;
  DateTime pausedDateTime;
  std::string currentScene;
  std::string previousScene;
  std::string appVersion;
  Json cachedAttributionData;
  Json cachedConversionData;
  bool isReadyForDeepLink = false;
};

}  // namespace zyla
