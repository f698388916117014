/*
 * Turns the live player state into a flat snapshot and back. Write copies profile, currencies,
 * collections and sub-records out of PersistentGameData. Read puts them back in a fixed order,
 * since later steps use what earlier ones restored, and raises its events at the end. Overwrite
 * merges a save's JSON into the snapshot and undoes values it can't accept; it only consults the
 * live state, so a Read has to follow before the game changes. ForEachSubRecord and ForEachCount
 * are the shared lists that keep writing, reading and checking on the same pairs.
 */
#include "state/save/SaveFile.h"

#include "engine/Engine.h"
#include "engine/data/JsonFields.h"
#include "engine/platform/Environment.h"
#include "state/PersistentGameData.h"
#include "state/backend/PlayFabManager.h"

namespace zyla {
namespace {

using Problems = std::vector<std::string>;

// Pairs each sub-record's text in the file with the live record.
template <class File, class Visitor>
void ForEachSubRecord(File& aFile, PersistentGameData& aGame, Visitor aVisit) {
  // File may be const or not, so one list serves Write, which assigns the texts, Read, which
  // parses them, and CheckSubRecords. A record missing here would be neither saved, restored nor
  // checked.
  aVisit(aFile.unlockableContentData, aGame.UnlockableContent());
  aVisit(aFile.subscriptionData, aGame.Subscriptions());
  aVisit(aFile.iapData, aGame.IAPs());
  aVisit(aFile.notificationData, aGame.Notifications());
  aVisit(aFile.storyData, aGame.StoryData());
  aVisit(aFile.inboxData, aGame.InboxData());
  aVisit(aFile.fashionShowData, aGame.FashionShowData());
  aVisit(aFile.adData, aGame.AdData());
  aVisit(aFile.specialOfferData, aGame.SpecialOfferData());
  aVisit(aFile.lifeRequestData, aGame.LifeRequestData());
  aVisit(aFile.liveEventEntries, aGame.LiveEventEntries());
  aVisit(aFile.newsFeedData, aGame.NewsFeedData());
}

// Likewise for the currencies that are just a count.
template <class File, class Visitor>
void ForEachCount(File& aFile, PersistentGameData& aGame, Visitor aVisit) {
  // Lives are handled apart, in WriteCurrencies and ReadCurrencies, because their count comes with
  // timers.
  aVisit(aFile.coins, aGame.Coins());
  aVisit(aFile.zylaBucks, aGame.ZylaBucks());
  aVisit(aFile.bank, aGame.Bank());
  aVisit(aFile.followers, aGame.Followers());
  aVisit(aFile.boosterCameras, aGame.BoosterCameras());
  aVisit(aFile.boosterCarpet, aGame.BoosterCarpet());
  aVisit(aFile.boosterLipstick, aGame.BoosterLipstick());
  aVisit(aFile.boosterGlitterBomb, aGame.BoosterGlitterBomb());
  aVisit(aFile.eliteBoosterBlocked, aGame.EliteBoosterBlocked());
  aVisit(aFile.eliteBoosterPrivateJet, aGame.EliteBoosterPrivateJet());
}

// Puts back what aBefore had wherever one of the record's enumerations holds a number that is none of its members.
void RevertUnknownMembers(const TypeInfo& aType, void* aRecord, void* aBefore, Problems& aProblems) {
  // Both pointers must be records of aType, because the same field description finds the address
  // in each.
  for (const FieldInfo& lField : aType.fields) {
    const Shape& lShape = lField.shape();
    void* lValue = lField.AddressIn(aRecord);
    void* lOldValue = lField.AddressIn(aBefore);
    if (lShape.kind == Shape::Kind::Record) RevertUnknownMembers(lShape.type(), lValue, lOldValue, aProblems);
    if (lShape.kind != Shape::Kind::Enum || lShape.names().Find(lShape.toJson(lValue).AsInt())) continue;
    aProblems.push_back(lField.name + " is out of range");
    lShape.assign(lValue, lOldValue);
  }
}

// As the name field takes it: so many characters at most, and none of them a control character.
bool IsEnterableName(std::string_view aName) {
  int lCharacters = 0;
  for (const char lByte : aName) {
    // Where char is signed, a byte such as 0xC3 is negative and would pass for a control character
    // without this cast.
    const auto lUnit = static_cast<unsigned char>(lByte);
    if (lUnit < ' ' || lUnit == 0x7F) return false;
    // Counts UTF-8 characters, not bytes, by skipping continuation bytes (10xxxxxx). "é" is 0xC3
    // 0xA9: the first gives 0xC0 under the mask and counts, the second gives 0x80 and doesn't.
    if ((lUnit & 0xC0) != 0x80 && ++lCharacters > PlayerProfile::MAX_PLAYER_NAME_CHARACTERS) return false;
  }
  return true;
}

// A gift that was revealed but never collected is paid at the next start.
void PayRevealedGift(PersistentGameData& aGame) {
  // Runs after ReadCurrencies, whose SetValue calls would overwrite anything the claim adds to a
  // count. The pending reward is zeroed whatever the claim answers, so it is tried once.
  if (aGame.StoreDailyRewardRevealedButUnclaimed()) aGame.TryClaimStoreDailyReward(aGame.unclaimedStoreDailyReward);
  aGame.unclaimedStoreDailyReward = 0;
}

// An attempt at a level that the game never saw end, killed or otherwise, costs what quitting it would have.
void ChargeUnfinishedAttempt(PersistentGameData& aGame) {
  // The attempt is taken from the life request record, so Read calls this once the sub-records are
  // in and the lives restored.
  const std::optional<LevelAttempt> lAttempt = aGame.LifeRequestData().TakeUnfinishedAttempt();
  if (!lAttempt) return;
  // Levels count from 0 inside and from 1 in the log: level 0 is logged as 1.
  Log::Info("[Persistent Game Data] - The level {} was left unfinished. It costs a life.", lAttempt->level + 1);
  if (!lAttempt->infiniteLives) aGame.Lives().SubtractValue(1);
  if (!lAttempt->streetGoal) aGame.TryClearMatch3WinStreak();
}

}  // namespace

void SaveFile::Write(PersistentGameData& aGame) {
  // The cast limits the assignment to the PlayerProfile part, which both classes inherit.
  static_cast<PlayerProfile&>(*this) = aGame;
  deviceId = Environment::Current().deviceId;
  playerId = PlayFabManager::CurrentUser().id;
  versionId = Environment::Current().appVersion;
  saveTime = PlayFabManager::ServerTime().ToString();
  dailyResetTime = aGame.DailyResetTimestamp().ToString();
  selectedLanguageAbbreviation = Utilities::GetAbbreviationFromLanguage(aGame.SelectedLanguage());
  WriteCurrencies(aGame);
  WriteCollections(aGame);
  const std::optional<DateTime> lPaidUntil = aGame.Lives().PaidUntil();
  // Goes into the live record before ForEachSubRecord turns that record into text; afterwards, the
  // file would carry the previous value.
  aGame.LifeRequestData().livesPaidUntil = lPaidUntil ? lPaidUntil->ToString() : "";
  ForEachSubRecord(*this, aGame, [](std::string& aText, const auto& aRecord) { aText = ToJson(aRecord).Dump(); });
}

void SaveFile::WriteCurrencies(PersistentGameData& aGame) {
  lives = aGame.Lives().Value();
  livesResetTime = aGame.Lives().LifeUpCounter();
  livesInfiniteTime = aGame.Lives().InfiniteLives().Value();
  socialRank = aGame.Followers().CurrentRankIndex();
  ForEachCount(*this, aGame, [](int& aCount, const VirtualCurrency& aCurrency) { aCount = aCurrency.Value(); });
}

void SaveFile::WriteCollections(const PersistentGameData& aGame) {
  StreetGoalCooldownInfo::Split(aGame.streetGoalCooldownData, streetGoalCooldownIndices, streetGoalCooldownStartTimes);
  completedStreetGoalMatch3Levels = aGame.completedStreetGoalMatch3Levels.ToVector();
  // Keys and counts are stored as two lists that belong together by index, which is how
  // ReadCollections pairs them again.
  zidovevuvidItemsEncountered = aGame.zidovevuvidInventory.Keys();
  zidovevuvidItemCounts = aGame.zidovevuvidInventory.Values();
}

void SaveFile::Read(PersistentGameData& aGame) const {
  // Comes first because ReadCurrencies hands this span to the lives, to account for the time away.
  aGame.timeSinceLastSession = TimeSinceWritten();
  aGame.dailyResetTimestamp = ReadStoredDate(dailyResetTime);
  if (!DateTime::Parse(dailyResetTime)) {
    Log::Warning("[Persistent Game Data] - The next daily reset \"{}\" can't be read. It is due now.", dailyResetTime);
  }
  Log::Info("[Persistent Game Data] - Time since last session: {}", aGame.timeSinceLastSession.ToString());
  ReadProfile(aGame);
  ReadCurrencies(aGame);
  PayRevealedGift(aGame);
  ReadCollections(aGame);
  ForEachSubRecord(*this, aGame, [](const std::string& aText, auto& aRecord) { FromJsonText(aText, aRecord); });
  ChargeUnfinishedAttempt(aGame);
  // Needs the unlockable content record, which the sub-records' pass has just filled.
  aGame.UnlockableContent().Initialize(aGame.defaultContent);
  aGame.selectedLanguage = Utilities::GetLanguageFromAbbreviation(selectedLanguageAbbreviation);
  aGame.OnLanguageRestored.Raise(aGame.selectedLanguage);
  // Raised last, so that listeners find the whole state restored.
  aGame.OnSaveApplied.Raise();
}

TimeSpan SaveFile::TimeSinceWritten() const {
  if (!PlayFabManager::ServerTimeFetched()) {
    Log::Warning(
        "[Persistent Game Data] - Reading save file before Server Time was fetched. Time difference will be calculated "
        "using system clock.");
  }
  const std::optional<DateTime> lWritten = DateTime::Parse(saveTime);
  if (!lWritten) Log::Error("[Persistent Game Data] - Unable to read Save File Timestamp. Time difference set to 0.");
  const DateTime lNow = PlayFabManager::ServerTime();
  // Never negative. Written at 10:00 and read at 12:30 gives two and a half hours; a save dated
  // 13:00, ahead of the clock, gives zero, as does an unreadable date.
  return lWritten && *lWritten < lNow ? lNow - *lWritten : TimeSpan();
}

void SaveFile::ReadProfile(PersistentGameData& aGame) const {
  static_cast<PlayerProfile&>(aGame) = *this;
  // Follows the copy above, which would otherwise replace the default outfit with the empty one.
  if (equippedClothingGuids.empty()) aGame.DressInDefaults();
  // A street goal's level that was under way is abandoned.
  aGame.ReturnToMainProgress();
}

void SaveFile::ReadCurrencies(PersistentGameData& aGame) const {
  // The lives' own record says up to when they were paid for; the record itself is read later.
  LifeRequestSaveData lLivesRecord;
  FromJsonText(lifeRequestData, lLivesRecord);
  aGame.Lives().Restore(lives, livesResetTime, livesInfiniteTime, aGame.timeSinceLastSession.TotalSeconds(),
                        DateTime::Parse(lLivesRecord.livesPaidUntil));
  ForEachCount(*this, aGame, [](int aCount, VirtualCurrency& aCurrency) { aCurrency.SetValue(aCount); });
  aGame.Followers().SetCurrentRankIndex(socialRank);
  // Taken from the currency and not from the file's number, so that it matches what the currency
  // accepted.
  aGame.cachedFollowers = aGame.Followers().Value();
}

void SaveFile::ReadCollections(PersistentGameData& aGame) const {
  aGame.streetGoalCooldownData = StreetGoalCooldownInfo::Merge(streetGoalCooldownIndices, streetGoalCooldownStartTimes);
  aGame.completedStreetGoalMatch3Levels = OrderedSet<int>(completedStreetGoalMatch3Levels);
  aGame.zidovevuvidInventory.Clear();
  // Stops at the shorter list: three keys with two counts restore two items.
  for (size_t i = 0; i < zidovevuvidItemsEncountered.size() && i < zidovevuvidItemCounts.size(); ++i) {
    aGame.zidovevuvidInventory.Add(zidovevuvidItemsEncountered[i], zidovevuvidItemCounts[i]);
  }
}

Problems SaveFile::Overwrite(const Json& aJson, PersistentGameData& aGame) {
  Problems lProblems;
  // Copied before the JSON is merged, as it is the source for every value put back from lBefore.
  SaveFile lBefore = *this;
  FromJson(aJson, *this, &lProblems);
  RevertUnknownMembers(TypeOf<SaveFile>(), this, &lBefore, lProblems);
  // Ranks are indices: with 10 ranks, 0 to 9 pass and 10 is refused.
  if (socialRank < 0 || socialRank >= aGame.Followers().TotalRanks()) {
    lProblems.emplace_back("socialRank is out of range");
    socialRank = lBefore.socialRank;
  }
  // What the currencies themselves would refuse is refused here, where it can be reported.
  ForEachCount(*this, aGame, [&](int& aCount, const VirtualCurrency& aCurrency) {
    // Both limits are allowed values.
    if (aCount >= aCurrency.Min() && aCount <= aCurrency.Max()) return;
    lProblems.push_back(fmt::format("{} {} is out of range", aCurrency.ID(), aCount));
    // Falls back on the live count and not on lBefore; the two agree when the snapshot was written
    // from this state just before.
    aCount = aCurrency.Value();
  });
  if (!IsEnterableName(playerName)) {
    lProblems.emplace_back("playerName is not a name that could have been entered");
    playerName = lBefore.playerName;
  }
  CheckSubRecords(aGame, lProblems);
  return lProblems;
}

void SaveFile::CheckSubRecords(PersistentGameData& aGame, Problems& aProblems) {
  // The template parameter gives the lambda the record's type, needed to create a blank one for
  // the trial read.
  ForEachSubRecord(*this, aGame, [&]<class Record>(std::string& aText, const Record& aLive) {
    Record lTrial;
    Problems lFound;
    // The trial read keeps a broken text away from the live record. An empty text is left alone,
    // and a text that fails is replaced by the live record's own. Whatever lFound gathered is
    // reported in either case.
    if (!aText.empty() && !FromJsonText(aText, lTrial, &lFound)) aText = ToJson(aLive).Dump();
    for (const std::string& lProblem : lFound) aProblems.push_back(TypeOf<Record>().name + ": " + lProblem);
  });
}

std::string SaveFile::ToText() const { return ToJson(*this).Dump(); }

}  // namespace zyla
