#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "services/ServiceOptions.h"
#include "state/backend/PlayFabManager.h"
#include "state/support/GameStateTest.h"

namespace zyla {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SavingTest : public GameStateTest {
 protected:
  std::string SavePath(const std::string& aSuffix = {}) const { return folder / ("savefile.ovs" + aSuffix); }
  std::string SavedText(const std::string& aSuffix = {}) { return disk->Read(SavePath(aSuffix)).value_or(""); }
  int SavedCoins() { return Json::Parse(SavedText()).value_or(Json())["coins"].AsInt(-1); }

  // Saves to the disk, and to the cloud if that can be done.
  void SaveCoins(int aCoins) {
    State().Coins().SetValue(aCoins);
    State().SaveImmediate();
    Game().Frames(3);
  }

  // Which handlers an immediate save calls.
  std::string SaveAndListen() {
    std::string lHeard;
    State().SaveImmediate({&Game(), [&] { lHeard += "success"; }}, {&Game(), [&] { lHeard += "error"; }});
    Game().Frames(3);
    return lHeard;
  }

  int CloudCoins() { return Json::Parse(CloudText()).value_or(Json())["coins"].AsInt(-1); }
};

TEST_F(SavingTest, TheFileHasItsMarkAndEveryKeyInOrder) {
  SaveCoins(7);
  EXPECT_TRUE(SavedText().starts_with("\xEF\xBB\xBF{\"deviceId\":"));
  EXPECT_FALSE(disk->Exists(SavePath(".bac")));
  const Json lSave = *Json::Parse(SavedText());
  ASSERT_EQ(lSave.Members().size(), 102U);
  const std::pair<int, const char*> kLandmarks[] = {{8, "lives"},
                                                    {22, "recievedStartingCash"},
                                                    {36, "saveFile_bodyAttributes"},
                                                    {65, "saveFile_hasTutorialCompleted_HasForcedFirstGoal"},
                                                    {76, "newsFeedData"},
                                                    {94, "notificationData"},
                                                    {102, "didPlayerStartZidovevuvidEvent"}};
  for (const auto& [lPlace, lKey] : kLandmarks) EXPECT_EQ(lSave.Members()[lPlace - 1].first, lKey);
  EXPECT_EQ(lSave["newsFeedData"].AsString(), R"({"readMessageArray":[]})");
  EXPECT_EQ(CloudText(), SavedText().substr(3));
}

TEST_F(SavingTest, EverythingComesBackAfterARestart) {
  PersistentGameData& lState = State();
  int lAmount = 0;
  for (const auto& [lId, lCurrency] : lState.CurrenciesDictionary()) lCurrency->AddValue(lAmount += 100);
  lState.Lives().InfiniteLives().SetValue(0);
  lState.SetPlayerName("Zoë \"Z\"");
  lState.SetSelectedLanguage(Language::French);
  lState.equippedClothingGuids = {"hat"};
  lState.SetNPCEquipList(MannequinNPCType::HELKA, {"boots"});
  lState.SetStreetGoalCooldown(2);
  lState.IncrementZidovevuvidInventoryItem("shell");
  lState.completedStreetGoalMatch3Levels.Add(30);
  lState.StoryData().SetModuleCompleted("goal");
  lState.IAPs().AddPurchase("bank");
  lState.PerformDailyReset();
  Game().Frames(1);
  SaveFile lBefore = lState.Snapshot();

  Restart();
  Game().Frames(1);
  lBefore.saveTime = State().Snapshot().saveTime;
  EXPECT_EQ(State().Snapshot().ToText(), lBefore.ToText());
  EXPECT_THAT(*State().GetNpcEquipList(MannequinNPCType::HELKA), ElementsAre("boots"));
  EXPECT_THAT(Game().TakeErrors(), IsEmpty());
}

TEST_F(SavingTest, ChangesAreWrittenOnceAFrameAndNotUnderTheLock) {
  const EventCounter lLockChanges(State().OnWriteLockChanged);
  State().Coins().AddValue(1);
  State().Coins().AddValue(1);
  Game().Frames(10);
  EXPECT_EQ(disk->saveAttempts, 1);

  State().SetWriteLock();
  State().SetWriteLock();
  State().Coins().AddValue(1);
  Game().Frames(10);
  EXPECT_EQ(SavedCoins(), 2);
  State().ReleaseWriteLock();
  Game().Frames(1);
  EXPECT_EQ(SavedCoins(), 3);
  EXPECT_EQ(lLockChanges.count, 2);
}

TEST_F(SavingTest, APushInsideTheCooldownIsDroppedUnlessItIsImmediate) {
  SaveCoins(1);
  State().Coins().SetValue(2);
  Game().Seconds(6);
  EXPECT_EQ(CloudCoins(), 1);
  State().Coins().SetValue(3);
  Game().Frames(3);
  EXPECT_EQ(CloudCoins(), 3);
  State().SetWriteLock();
  SaveCoins(4);
  EXPECT_EQ(CloudCoins(), 4);
}

TEST_F(SavingTest, NothingIsSavedBeforeTheLocalRead) {
  Stop();
  Launch();
  State().Coins().AddValue(1);
  Game().Frames(5);
  EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("Attempted to save before any data has been read.")));
  EXPECT_FALSE(disk->Exists(SavePath()));
}

TEST_F(SavingTest, AnImmediateSaveCallsExactlyOneHandler) {
  EXPECT_EQ(SaveAndListen(), "success");
  disk->FailEverything();
  EXPECT_EQ(SaveAndListen(), "error");
  disk->Mend();
  SetOnline(false);
  EXPECT_EQ(SaveAndListen(), "error");
  State().SetMergedAccounts(true);
  EXPECT_EQ(SaveAndListen(), "success");
  Restart();
  EXPECT_EQ(SaveAndListen(), "success");
}

TEST_F(SavingTest, AFailedWriteIsTriedAgainEverySecond) {
  disk->FailEverything();
  State().Coins().SetValue(9);
  Game().Seconds(2.5F);
  EXPECT_EQ(disk->saveAttempts, 3);
  disk->Mend();
  Game().Seconds(1);
  EXPECT_EQ(SavedCoins(), 9);
  EXPECT_FALSE(State().IsDirty());
}

TEST_F(SavingTest, WhicheverStepOfASaveFailsAWholeSaveRemains) {
  SetOnline(false);
  Restart();
  const std::pair<int, int> kStepsAndSurvivors[] = {{0, 1}, {1, 2}, {2, 2}};
  for (const auto& [lSteps, lCoins] : kStepsAndSurvivors) {
    SaveCoins(1);
    disk->FailAfter(lSteps);
    SaveCoins(2);
    Stop();
    disk->Mend();
    Start();
    EXPECT_EQ(State().Coins().Value(), lCoins) << lSteps;

    disk->FailEverything();
    SaveCoins(3);
    Stop();
    disk->Mend();
    Start();
    EXPECT_EQ(State().Coins().Value(), lCoins) << "after a second crash, " << lSteps;
  }
}

TEST_F(SavingTest, AnUnusableFileIsKeptAndTheCloudCopyReturns) {
  SaveCoins(40);
  Stop();
  disk->Delete(SavePath());
  Start();
  EXPECT_EQ(State().Coins().Value(), 40);

  int lKept = 0;
  for (const char* lText : {"{\"coins\":4", "[]", ""}) {
    Stop();
    folder.Write("savefile.ovs", lText);
    Start();
    EXPECT_FALSE(State().LocalFile());
    EXPECT_EQ(State().Coins().Value(), 40);
    EXPECT_EQ(disk->Read(SavePath(++lKept == 1 ? ".damaged" : fmt::format(".damaged{}", lKept))), lText);
  }
}

TEST_F(SavingTest, AnUnreadableFileIsNotOverwrittenUntilItIsMovedAside) {
  SaveCoins(40);
  const std::string lPrecious = SavedText();
  Stop();
  Launch();
  disk->unreadablePath = SavePath();
  disk->FailEverything();
  State().SetLocalSave();
  disk->unreadablePath.clear();
  disk->Mend();
  SaveCoins(1);
  EXPECT_EQ(SavedText(".damaged"), lPrecious);
  EXPECT_EQ(SavedCoins(), 1);
}

TEST_F(SavingTest, BadKeysCountAsAbsentAndTheRestIsRead) {
  const std::string lText =
      R"({"coins":"many","zylaBucks":12,"socialRank":6,"match3Level":-4,"pronounChoice":9,"saveFile_avatarHairType":30,)"
      R"("saveFile_equippedClothingGuids":["hat"],"saveFile_bodyAttributes":{"skinType":-1,"hairType":2},)"
      R"("storyData":"{oops","newsFeedData":"{\"readMessageArray\":[\"n\"]}","unlockableContentData":"{\"dataList\":[]}"})";
  StartWithSave(lText);
  PersistentGameData& lState = State();
  EXPECT_EQ(lState.Coins().Value(), 0);
  EXPECT_EQ(lState.ZylaBucks().Value(), 12);
  EXPECT_EQ(lState.Followers().CurrentRankIndex(), 0);
  EXPECT_EQ(lState.match3Level, 0);
  EXPECT_EQ(lState.pronounChoice, PronounType::Female);
  EXPECT_EQ(lState.avatarHairType, HairType::LONG);
  EXPECT_EQ(lState.avatarBodyAttributes, BodyAttributes{.hairType = HairType::UNDERCUT});
  EXPECT_TRUE(lState.NewsFeedData().Contains("n"));
  EXPECT_EQ(lState.UnlockableContent().OwnedIds(), lState.defaultContent);
  EXPECT_EQ(SavedText(".damaged").substr(3), lText);
}

TEST_F(SavingTest, ReadingSettlesWhatWasLeftUnfinished) {
  StartWithSave(R"({"unclaimedStoreDailyReward":150,"match3Level":7,"cachedMatch3Level":42,)"
                R"("zidovevuvidItemsEncountered":["a","b","c"],"zidovevuvidItemCounts":[1,2]})");
  PersistentGameData& lState = State();
  lState.LoadLocalSave();
  EXPECT_EQ(lState.ZylaBucks().Value(), 150);
  EXPECT_TRUE(lState.storeDailyRewardClaimedToday);
  EXPECT_EQ(lState.match3Level, 42);
  EXPECT_FALSE(lState.StreetGoalInProgress());
  EXPECT_THAT(lState.ZidovevuvidInventory().Keys(), ElementsAre("a", "b"));
  EXPECT_EQ(lState.equippedClothingGuids, lState.defaultContent);
  EXPECT_EQ(lState.avatarSkinType, SkinType::SKIN2);
}

TEST_F(SavingTest, LivesCatchUpWithTheTimeAway) {
  const auto lStartAfter = [&](int aSeconds) {
    StartWithSave(fmt::format(R"({{"lives":2,"livesResetTime":100,"livesInfiniteTime":1600,"saveTime":"{}"}})",
                              Now().AddSeconds(-aSeconds).ToString()));
    State().LoadLocalSave();
  };
  lStartAfter(1000);
  EXPECT_EQ(State().Lives().Value(), 3);
  EXPECT_NEAR(State().Lives().LifeUpCounter(), 900, 1);
  EXPECT_NEAR(State().Lives().InfiniteLives().Value(), 600, 1);
  lStartAfter(36000);
  EXPECT_EQ(State().Lives().Value(), 5);
  EXPECT_EQ(State().Lives().InfiniteLives().Value(), 0);
}

TEST_F(SavingTest, LivesComeBackDuringAPauseWithOrWithoutTheBackend) {
  const auto lLivesAfterPause = [&] {
    State().Lives().SetValue(1);
    Game().Skip(1900);
    Game().Frames(5);
    return State().Lives().Value();
  };
  EXPECT_EQ(lLivesAfterPause(), 2);
  SetOnline(false);
  EXPECT_EQ(lLivesAfterPause(), 2);
  Restart();
  EXPECT_EQ(lLivesAfterPause(), 2);
}

// An hour of the clock set forward brings two lives; set back and forward again, it brings none, over a pause or a
// restart. Set back by more than a day, the clock is taken to have been wrong before.
TEST_F(SavingTest, AClockMovedBackAndForthPaysNoHourTwice) {
  constexpr double kHour = 3600;
  const auto lJump = [&](double aSeconds, bool aRestart) {
    if (aRestart) {
      Restart(aSeconds);
    } else {
      Game().Skip(aSeconds);
    }
    Game().Frames(5);
    return State().Lives().Value();
  };
  for (const bool lRestart : {false, true}) {
    // Offline, so that no cloud copy comes in between.
    SetOnline(!lRestart);
    State().Lives().SetValue(1);
    Game().Frames(1);
    EXPECT_EQ(lJump(kHour, lRestart), 3) << lRestart;
    EXPECT_EQ(lJump(-kHour, lRestart), 3) << lRestart;
    EXPECT_EQ(lJump(kHour, lRestart), 3) << lRestart;
    EXPECT_EQ(lJump(kHour, lRestart), 5) << lRestart;
  }
  State().Lives().SetValue(1);
  Game().Frames(1);
  EXPECT_EQ(lJump(-3 * 24 * kHour, true), 1);
  EXPECT_EQ(lJump(kHour, true), 3);
}

TEST_F(SavingTest, OfTwoCopiesFromThisDeviceTheNewerWins) {
  SaveCoins(1);
  const std::string lOlder = SavedText();
  Game().Skip(60);
  SaveCoins(2);
  Stop();
  folder.Write("savefile.ovs", lOlder);
  Start();
  EXPECT_EQ(State().Coins().Value(), 2);

  Game().Skip(60);
  SetOnline(false);
  SaveCoins(3);
  SetOnline(true);
  Restart();
  EXPECT_EQ(State().Coins().Value(), 3);
}

TEST_F(SavingTest, AnotherDevicesCopyStopsPushesUntilThePlayerChooses) {
  SaveCoins(1);
  SetCloudText(R"({"deviceId":"tablet","coins":50})");
  Restart();
  EXPECT_TRUE(State().MergedAccounts());
  EXPECT_EQ(State().Coins().Value(), 1);
  SaveCoins(2);
  State().Coins().SetValue(3);
  Game().Seconds(6);
  EXPECT_EQ(CloudCoins(), 50);

  State().LoadCloudSave();
  State().SetMergedAccounts(false);
  Game().Frames(3);
  Restart();
  EXPECT_FALSE(State().MergedAccounts());
  EXPECT_EQ(State().Coins().Value(), 50);
}

// Its stamp may come from a clock that ran ahead, on another device or this one.
TEST_F(SavingTest, ACloudCopyFromLaterThanNowIsThePlayersChoice) {
  SaveCoins(4321);
  Json lCopy = Json::Parse(SavedText()).value();
  lCopy.Set("coins", 1);
  lCopy.Set("saveTime", Now().AddDays(1).ToString());
  SetCloudText(lCopy.Dump());
  Restart();
  EXPECT_TRUE(State().MergedAccounts());
  EXPECT_EQ(State().Coins().Value(), 4321);
  Game().Seconds(6);
  EXPECT_EQ(SavedCoins(), 4321);
  EXPECT_EQ(CloudCoins(), 1);
}

// Nothing else is the matter, so the player plays on, without a popup.
TEST_F(SavingTest, APushThatFailsIsTriedAgainQuietly) {
  const EventCounter lPopups(PlayFabManager::OnConnectionError());
  ServiceFaults::Current().backendCalls["UpdateUserData"] = PlayFabErrorCode::ServiceUnavailable;
  EXPECT_EQ(SaveAndListen(), "error");
  State().Coins().SetValue(6);
  Game().Seconds(40);
  PlayFabManager::GetServerTime();
  Game().Frames(3);
  EXPECT_EQ(lPopups.count, 0);
  ServiceFaults::Current().backendCalls.Clear();
  EXPECT_EQ(CloudCoins(), -1);
  Game().Seconds(31);
  EXPECT_EQ(CloudCoins(), 6);
  EXPECT_EQ(SavedCoins(), 6);
  ServiceOptions::Current().offline = true;
  PlayFabManager::GetServerTime();
  Game().Frames(3);
  EXPECT_EQ(lPopups.count, 1);
}

TEST_F(SavingTest, AnEmptyOrInvalidCloudCopyIsNoSave) {
  for (const char* lText : {"", "{}", "7", "{\"coins\":"}) {
    SaveCoins(1);
    SetCloudText(lText);
    Restart();
    EXPECT_FALSE(State().CloudFile()) << lText;
    EXPECT_EQ(State().Coins().Value(), 1);
  }
}

}  // namespace
}  // namespace zyla
