// The model's life: how it is set up, how it keeps time, and the player's profile and outfits.
#include "state/PersistentGameData.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/platform/Environment.h"
#include "state/backend/PlayFabManager.h"

namespace zyla {
namespace {

// In the order of MannequinNPCType, from its second member.
constexpr std::array kNpcOutfits{
    &PlayerProfile::npcQuennaEquippedClothingGuids,     &PlayerProfile::npcIsoldeEquippedClothingGuids,
    &PlayerProfile::npcCorinEquippedClothingGuids,      &PlayerProfile::npcFenwickEquippedClothingGuids,
    &PlayerProfile::npcWynneEquippedClothingGuids,      &PlayerProfile::npcMallModel1EquippedClothingGuids,
    &PlayerProfile::npcMallModel2EquippedClothingGuids, &PlayerProfile::npcMallModel3EquippedClothingGuids,
    &PlayerProfile::npcTamsinEquippedClothingGuids,     &PlayerProfile::npcWendelEquippedClothingGuids,
    &PlayerProfile::npcAuretteEquippedClothingGuids,    &PlayerProfile::npcHelkaEquippedClothingGuids};

bool Wears(const Outfit& aOutfit, const std::string& aId) { return std::ranges::find(aOutfit, aId) != aOutfit.end(); }

// Turns "1.10.2" into {1, 10, 2}; a part that ParseInt can't read counts as 0. Vectors compare
// number by number, so 1.9 sorts below 1.10, which a comparison of the texts would get the wrong
// way round.
std::vector<int> VersionNumbers(std::string_view aVersion) {
  std::vector<int> lNumbers;
  for (const std::string& lPart : SplitTrimmed(aVersion, '.')) lNumbers.push_back(ParseInt(lPart).value_or(0));
  return lNumbers;
}

}  // namespace

// Names the fields that authored data can fill: the currencies and the authored lists. The profile
// and the sub-records are not described here.
void PersistentGameData::Describe(Type<PersistentGameData> aType) {
  aType.Field("lives", &PersistentGameData::lives)
      .Field("coins", &PersistentGameData::coins)
      .Field("zylaBucks", &PersistentGameData::zylaBucks)
      .Field("bank", &PersistentGameData::bank)
      .Field("followers", &PersistentGameData::followers)
      .Field("boosterCameras", &PersistentGameData::boosterCameras)
      .Field("boosterCarpet", &PersistentGameData::boosterCarpet)
      .Field("boosterLipstick", &PersistentGameData::boosterLipstick)
      .Field("boosterGlitterBomb", &PersistentGameData::boosterGlitterBomb)
      .Field("eliteBoosterBlocked", &PersistentGameData::eliteBoosterBlocked)
      .Field("eliteBoosterPrivateJet", &PersistentGameData::eliteBoosterPrivateJet)
      .Field("defaultContent", &PersistentGameData::defaultContent)
      .Field("dailyFashonShowRewards", &PersistentGameData::dailyFashonShowRewards)
      .Field("fashionShowPostMessages", &PersistentGameData::fashionShowPostMessages)
      .Field("streetGoalSlotOverrides", &PersistentGameData::streetGoalSlotOverrides);
}

void PersistentGameData::OnCreate() {
  Singleton::OnCreate();
  // A second copy stops here, before it subscribes to anything, so no event is handled twice.
  if (!IsInstance()) return;
  // Comes before WatchSubRecords, so a change raised while the default content is granted can't
  // mark the fresh model dirty.
  unlockableContent.Initialize(defaultContent);
  // Starts the home screen's remembered count at the real one, so that it does not begin from 0.
  cachedFollowers = followers.Value();
  WatchCurrencies();
  WatchSubRecords();
  lives.OnValueSpent.Add(this, [this] { OnRemindersChanged.Raise(); });
  OnAppRefocused.Add(this, [this](float aSeconds) { lives.CatchUp(aSeconds); });
  OnDailyReset.Add(this, [this] { fashionShowData.OnDailyReset(dailyFashonShowRewards); });
  Scenes::OnActiveSceneChanged().Add(this, [this](const std::string&, const std::string& aTo) { TrackScene(aTo); });
}

// Fills the lookup behind Currency and Pay, then listens to each entry in it. The map holds
// pointers to this object's own members, so the model must stay where it is in memory. A
// Currencies member needs an entry here, because Pay checks only IsDefined and the lookup throws
// for an absent key.
void PersistentGameData::WatchCurrencies() {
  currenciesDictionary = {{Currencies::LIVES, &lives},
                          {Currencies::INFINITE_LIVES, &lives.InfiniteLives()},
                          {Currencies::COINS, &coins},
                          {Currencies::ZYLA_BUCKS, &zylaBucks},
                          {Currencies::BANK, &bank},
                          {Currencies::FOLLOWERS, &followers},
                          {Currencies::BOOSTER_CAMERAS, &boosterCameras},
                          {Currencies::BOOSTER_CARPET, &boosterCarpet},
                          {Currencies::BOOSTER_LIPSTICK, &boosterLipstick},
                          {Currencies::BOOSTER_GLITTERBOMB, &boosterGlitterBomb},
                          {Currencies::ELITE_BOOSTER_BLOCKED, &eliteBoosterBlocked},
                          {Currencies::ELITE_BOOSTER_PRIVATE_JET, &eliteBoosterPrivateJet}};
  for (const auto& [lId, lCurrency] : currenciesDictionary) {
    lCurrency->OnValueChanged.Add(this, &PersistentGameData::HandleSubDataChanged);
  }
}

// Purchases and notifications are left out: their writers save at once.
void PersistentGameData::WatchSubRecords() {
  // A new sub-record belongs in this list, or its changes will neither raise OnDataChanged nor get
  // saved by themselves.
  const std::initializer_list<SaveRecord*> lRecords{
      &unlockableContent, &subscriptions,   &storyData,        &inboxData,   &fashionShowData, &adData,
      &specialOfferData,  &lifeRequestData, &liveEventEntries, &newsFeedData};
  for (SaveRecord* lRecord : lRecords) lRecord->OnDataChanged.Add(this, &PersistentGameData::HandleSubDataChanged);
}

// Shared by the subscriptions above and by setters that want their change saved. A method that
// raises OnDataChanged alone tells the listeners but causes no write.
void PersistentGameData::HandleSubDataChanged() {
  OnDataChanged.Raise();
  MarkDirty();
}

void PersistentGameData::Update() {
  if (!IsInstance()) return;
  lives.Tick(Time::Delta());
  // Both delays stop at zero, so a long frame leaves no negative rest: 0.01 left and a frame of
  // 0.03 gives 0. They run on different clocks, this one on Delta and the next on RealDelta.
  cloudSaveCooldown = std::max(cloudSaveCooldown - Time::Delta(), 0.0F);
  writeRetryDelay = std::max(writeRetryDelay - Time::RealDelta(), 0.0F);
  RetryCloudSave();
}

// Pausing only stamps the time. On return a signed-in player's time is asked of the server again,
// with the device's clock as the fallback, so OnAppRefocused may be raised some time after the app
// is back. Without a sign-in the device's clock is used at once.
void PersistentGameData::OnPause(bool aPaused) {
  if (aPaused) {
    pausedDateTime = PlayFabManager::ServerTime();
  } else if (PlayFabManager::IsLoggedIn()) {
    PlayFabManager::GetServerTime({this, [this] { AnnounceRefocus(PlayFabManager::ServerTime()); }},
                                  {this, [this] { AnnounceRefocus(Device::UtcNow()); }});
  } else {
    AnnounceRefocus(Device::UtcNow());
  }
}

// The two times may come from different clocks, so the difference can be negative. Paused at
// 12:00:00 and back at 11:59:50 counts as 0 seconds, not -10, and lives.CatchUp never receives a
// negative time.
void PersistentGameData::AnnounceRefocus(DateTime aNow) {
  OnAppRefocused.Raise(static_cast<float>(std::max((aNow - pausedDateTime).TotalSeconds(), 0.0)));
}

// Skips the scene called "Nothing" and a reload of the same scene, so neither overwrites the
// previous one. Going from Home through Nothing to Shop leaves Shop as current and Home as
// previous.
void PersistentGameData::TrackScene(const std::string& aName) {
  if (aName != "Nothing" && aName != currentScene) previousScene = std::exchange(currentScene, aName);
}

std::array<VirtualCurrency*, 4> PersistentGameData::Boosters() {
  return {&boosterCameras, &boosterCarpet, &boosterLipstick, &boosterGlitterBomb};
}

// The check comes first because Currency throws for an unknown number. For a known one the answer
// is whatever AddValue returns.
bool PersistentGameData::Pay(Currencies aCurrency, int aAmount) {
  if (IsDefined(aCurrency)) return Currency(aCurrency).AddValue(aAmount);
  Log::Warning("[Persistent Game Data] - {} is no currency. Skipping the reward.", aCurrency);
  return false;
}

void PersistentGameData::SetPlayerName(std::string aName) {
  playerName = std::move(aName);
  HandleSubDataChanged();
}

void PersistentGameData::SetPronounChoice(PronounType aPronouns) {
  pronounChoice = aPronouns;
  HandleSubDataChanged();
}

// Raises the event without marking the model dirty, so the choice causes no write of its own.
void PersistentGameData::SetSelectedLanguage(Language aLanguage) {
  selectedLanguage = aLanguage;
  OnDataChanged.Raise();
}

// Answers true only for a real save from an older app. A save at 1.4.2 under app 1.10.0 is out of
// date; one at the same or a newer version is not.
bool PersistentGameData::IsSaveFileAppVersionOutOfDate() const {
  // A version below 0.0.1, such as 0.0.0, marks a save that has no real version yet, so there is
  // nothing to bring up to date.
  if (VersionNumbers(appVersion) < VersionNumbers("0.0.1")) {
    Log::Info("PersistentGameData - default save detected");
    return false;
  }
  const std::string& lRunning = Environment::Current().appVersion;
  Log::Info("PersistentGameData - instance version:{} app version:{}", appVersion, lRunning);
  return VersionNumbers(appVersion) < VersionNumbers(lRunning);
}

// After this IsSaveFileAppVersionOutOfDate answers false, so whoever needs that answer must ask
// before calling this.
void PersistentGameData::UpdateSaveFileAppVersionToCurrent() {
  appVersion = Environment::Current().appVersion;
  Log::Info("PersistentGame - Updating app version to : {}", appVersion);
  MarkDirty();
}

void PersistentGameData::Debug_ResetInterstitialAdTimers() {
  timeOfLastInterstitalAdWatched.clear();
  HandleSubDataChanged();
}

// An empty list counts as owned.
bool PersistentGameData::CheckAllEquipmentOwned(const Outfit& aEquipList) const {
  return std::ranges::all_of(aEquipList, [this](const std::string& aId) { return unlockableContent.Contains(aId); });
}

// An item passes if the player owns it or if it belongs to this character's default outfit. While
// no wardrobe is set the defaults are empty, and ownership alone decides.
bool PersistentGameData::CheckIfAllClothingOwnedOrNpcDefaults(const Outfit& aEquipList,
                                                              MannequinNPCType aNpcType) const {
  const Outfit lDefaults = npcWardrobe ? npcWardrobe->DefaultOutfit(aNpcType) : Outfit();
  return std::ranges::all_of(
      aEquipList, [&](const std::string& aId) { return unlockableContent.Contains(aId) || Wears(lDefaults, aId); });
}

bool PersistentGameData::CheckClothingItemIsEquipped(const std::string& aClothingGUID) const {
  return Wears(equippedClothingGuids, aClothingGUID);
}

Outfit* PersistentGameData::GetNpcEquipList(MannequinNPCType aType) {
  // NONE is 0, so subtracting 1 wraps round to the largest size_t and fails the range check below.
  // Value 1 gives the first of the twelve outfits, and value 13 gives index 12, which is out of
  // range and answers null.
  const size_t lIndex = static_cast<size_t>(aType) - 1;
  return lIndex < kNpcOutfits.size() ? &(this->*kNpcOutfits[lIndex]) : nullptr;
}

// Does nothing for a type without an outfit. It neither raises an event nor marks the model dirty,
// and the same goes for edits made through GetNpcEquipList.
void PersistentGameData::SetNPCEquipList(MannequinNPCType aType, Outfit aList) {
  if (Outfit* lOutfit = GetNpcEquipList(aType)) *lOutfit = std::move(aList);
}

// Touches only the player's own outfit, not those of the cast. The model is marked dirty only if
// something was taken off.
void PersistentGameData::RemoveAllUnownedEquippedClothes() {
  const auto lIsUnowned = [this](const std::string& aId) { return !unlockableContent.Contains(aId); };
  if (std::erase_if(equippedClothingGuids, lIsUnowned) > 0) MarkDirty();
}

}  // namespace zyla
