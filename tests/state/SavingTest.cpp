/*
 * Drives a running game through saves, crashes, restarts and clashes with the cloud, and checks
 * what is then on the disk, in the cloud copy and in memory. A test usually changes the state,
 * lets some frames pass or forces an immediate save, and then starts the game again to see what
 * comes back. The save and its temporary copy are swapped by hand only while the game is stopped,
 * so that the next start is what reads them. Faults are switched on and off through the fixture's
 * disk, the online setting and the backend's error codes.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "engine/Engine.h"
#include "services/ServiceOptions.h"
#include "state/backend/PlayFabManager.h"
#include "state/support/GameStateTest.h"

namespace zyla {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The warnings written while it exists.
struct Warnings : Owner {
  // The handler writes into this object, so it has to exist before the start whose warnings are
  // wanted: a start reads the save at once, and lines logged earlier are not collected.
  Warnings() {
    Log::OnLine().Add(this, [this](LogLevel aLevel, const std::string& aLine) {
      if (aLevel == LogLevel::Warning) lines.push_back(aLine);
    });
  }
  std::vector<std::string> lines;
};

class SavingTest : public GameStateTest {
 protected:
  // Without a suffix this is the save itself; ".bac" is the temporary copy a save goes through,
  // and ".damaged", ".damaged2" and so on are the copies kept aside.
  std::string SavePath(const std::string& aSuffix = {}) const { return folder / ("savefile.ovs" + aSuffix); }
  std::string SavedText(const std::string& aSuffix = {}) { return disk->Read(SavePath(aSuffix)).value_or(""); }
  // Gives -1 for a missing file, for text that can't be parsed and for a save without coins, so
  // that none of these passes for a balance of zero.
  int SavedCoins() { return Json::Parse(SavedText()).value_or(Json())["coins"].AsInt(-1); }

  // Saves to the disk, and to the cloud if that can be done.
  void SaveCoins(int aCoins) {
    State().Coins().SetValue(aCoins);
    State().SaveImmediate();
    // A push to the cloud is answered some frames later, so a test that looked at the cloud copy
    // at once could still see the earlier one.
    Game().Frames(3);
  }

  // Which handlers an immediate save calls.
  std::string SaveAndListen() {
    // Both handlers add to one string, so comparing it with a single word also proves the number
    // of calls: two would give "successerror", and none an empty string.
    std::string lHeard;
    State().SaveImmediate({&Game(), [&] { lHeard += "success"; }}, {&Game(), [&] { lHeard += "error"; }});
    Game().Frames(3);
    return lHeard;
  }

  // Whatever is in the folder under the save's name, files or not.
  std::vector<std::string> SaveFiles() const {
    std::vector<std::string> lNames;
    for (const auto& lEntry : std::filesystem::directory_iterator(folder.Path())) {
      if (lEntry.path().filename().string().starts_with("savefile.ovs")) lNames.push_back(lEntry.path().filename());
    }
    // A directory iterator promises no order, and the tests compare the whole list.
    std::ranges::sort(lNames);
    return lNames;
  }

  int CloudCoins() { return Json::Parse(CloudText()).value_or(Json())["coins"].AsInt(-1); }
};

TEST_F(SavingTest, TheFileHasItsMarkAndEveryKeyInOrder) {
  SaveCoins(7);
  // The three bytes are the UTF-8 byte order mark. Only the file has it, which is why the tests
  // cut it off with substr(3) before comparing a file with plain or cloud text.
  EXPECT_TRUE(SavedText().starts_with("\xEF\xBB\xBF{\"deviceId\":"));
  EXPECT_FALSE(disk->Exists(SavePath(".bac")));
  const Json lSave = *Json::Parse(SavedText());
  ASSERT_EQ(lSave.Members().size(), 102U);
  // Places count from one, hence the lPlace - 1 below. A key added or lost between two landmarks
  // shifts each one after it, so a few samples and the total guard the order of the whole list.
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
  // The currencies get 100, 200, 300 and so on, so two that were swapped in the save would not
  // come back equal.
  for (const auto& [lId, lCurrency] : lState.CurrenciesDictionary()) lCurrency->AddValue(lAmount += 100);
  // Infinite lives run down with time and would differ between the two snapshots.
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
  // The stamp is the one value that rightly differs after a restart, so it is copied over before
  // the whole texts are compared.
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
  // Two changes within one frame share a write, and the nine frames after it find nothing new to
  // write.
  EXPECT_EQ(disk->saveAttempts, 1);

  State().SetWriteLock();
  // The lock is a flag and not a count: after two calls a single release opens it, and the
  // listeners hear of two changes in all, one on and one off.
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
  // The file has 2 by now, but its push fell inside the cooldown and was dropped, not put off:
  // even after six seconds nothing sends it. The next change does, and takes the whole state
  // along.
  EXPECT_EQ(CloudCoins(), 1);
  State().Coins().SetValue(3);
  Game().Frames(3);
  EXPECT_EQ(CloudCoins(), 3);
  State().SetWriteLock();
  // This comes within the cooldown begun by the push of 3 and under the write lock as well, and an
  // immediate save passes both.
  SaveCoins(4);
  EXPECT_EQ(CloudCoins(), 4);
}

TEST_F(SavingTest, NothingIsSavedBeforeTheLocalRead) {
  Stop();
  Launch();
  State().Coins().AddValue(1);
  Game().Frames(5);
  // Five frames with unsaved changes give one error, not five.
  EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("Attempted to save before any data has been read.")));
  EXPECT_FALSE(disk->Exists(SavePath()));
}

TEST_F(SavingTest, AnImmediateSaveCallsExactlyOneHandler) {
  EXPECT_EQ(SaveAndListen(), "success");
  disk->FailEverything();
  EXPECT_EQ(SaveAndListen(), "error");
  disk->Mend();
  SetOnline(false);
  // The file is written here, but the push can't be made, and an immediate save succeeds only if
  // everything due has been done.
  EXPECT_EQ(SaveAndListen(), "error");
  // With merged accounts no push is due until the player has chosen, so the write to the disk
  // alone decides.
  State().SetMergedAccounts(true);
  EXPECT_EQ(SaveAndListen(), "success");
  Restart();
  EXPECT_EQ(SaveAndListen(), "success");
}

TEST_F(SavingTest, AFailedWriteIsTriedAgainEverySecond) {
  disk->FailEverything();
  State().Coins().SetValue(9);
  Game().Seconds(2.5F);
  // The first try comes with the next frame and the others about one and two seconds later, so 2.5
  // seconds hold three. The fourth falls into the second after the disk is mended.
  EXPECT_EQ(disk->saveAttempts, 3);
  disk->Mend();
  Game().Seconds(1);
  EXPECT_EQ(SavedCoins(), 9);
  EXPECT_FALSE(State().IsDirty());
}

TEST_F(SavingTest, WhicheverStepOfASaveFailsAWholeSaveRemains) {
  // Online, the cloud copy could bring the coins back and hide a loss on the disk.
  SetOnline(false);
  Restart();
  // The first number is how many disk steps succeed before the rest fail. With none, the old save
  // of 1 remains; after one, the new save of 2 is already whole on the disk, and the next start
  // finds it although the save was never completed.
  const std::pair<int, int> kStepsAndSurvivors[] = {{0, 1}, {1, 2}, {2, 2}};
  for (const auto& [lSteps, lCoins] : kStepsAndSurvivors) {
    SaveCoins(1);
    disk->FailAfter(lSteps);
    SaveCoins(2);
    Stop();
    disk->Mend();
    Start();
    EXPECT_EQ(State().Coins().Value(), lCoins) << lSteps;

    // A second crash, this time with no step done, must not harm what the first one left: the 3 is
    // lost and the same 1 or 2 comes back.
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
  // A text cut short, valid JSON that is not a record, and an empty file: each counts as no local
  // save, so the cloud's 40 is used.
  for (const char* lText : {"{\"coins\":4", "[]", ""}) {
    Stop();
    folder.Write("savefile.ovs", lText);
    Start();
    EXPECT_FALSE(State().LocalFile());
    EXPECT_EQ(State().Coins().Value(), 40);
    // The count goes up before it is compared, so the names are ".damaged", ".damaged2" and
    // ".damaged3". The result of Read is compared as it is, so that a missing copy can't pass for
    // the empty text.
    EXPECT_EQ(disk->Read(SavePath(++lKept == 1 ? ".damaged" : fmt::format(".damaged{}", lKept))), lText);
  }
}

TEST_F(SavingTest, AFileThatCantBeReadIsLeftAloneAndNothingIsSavedOverIt) {
  SaveCoins(40);
  const std::string lPrecious = SavedText();
  disk->unreadablePath = SavePath();
  Restart();
  EXPECT_THAT(Game().TakeErrors(), Contains(HasSubstr("can't be read")));
  EXPECT_EQ(State().CurrentSaveTrouble(), SaveTrouble::CantRead);
  // The file can be read again from here on, but this game started without knowing what is in it.
  // It goes on refusing to save, to the disk and to the cloud, until a restart has read the file.
  disk->unreadablePath.clear();
  State().Coins().SetValue(1);
  Game().Frames(3);
  EXPECT_EQ(SaveAndListen(), "error");
  EXPECT_EQ(SavedText(), lPrecious);
  EXPECT_EQ(CloudCoins(), 40);
  // Neither a temporary copy nor a damaged one: an unreadable file may be perfectly good, so it is
  // not moved aside either.
  EXPECT_EQ(SaveFiles(), std::vector<std::string>{"savefile.ovs"});

  Restart();
  EXPECT_EQ(State().Coins().Value(), 40);
  EXPECT_EQ(State().CurrentSaveTrouble(), SaveTrouble::None);
}

// A pipe would hold the start up for ever, and a folder would make every save fail.
TEST_F(SavingTest, WhatIsNotAFileIsSetAsideAndSavingGoesOn) {
  // An ASSERT returns only from the function it stands in, here the lambda, which must therefore
  // return nothing. A failed set-up is reported, and the loop goes on.
  const std::function<void()> kOddEntries[] = {
      [&] { ASSERT_EQ(mkfifo(SavePath().c_str(), 0600), 0); },
      [&] { ASSERT_TRUE(disk->CreateFolders(SavePath(".bac"))); },
      [&] { ASSERT_EQ(symlink((folder / "nowhere").c_str(), SavePath().c_str()), 0); },
      [&] { ASSERT_TRUE(disk->CreateFolders(SavePath())); },
  };
  int lCoins = 0;
  for (const auto& lMakeOddEntry : kOddEntries) {
    Stop();
    // The copy kept aside in the last round goes too; otherwise the next one would get a number
    // and not be found under plain ".damaged". The names are collected before the first is
    // removed, so the folder doesn't change while it is being listed.
    for (const std::string& lName : SaveFiles()) std::filesystem::remove(folder / lName);
    lMakeOddEntry();
    Start();
    SaveCoins(++lCoins);
    EXPECT_EQ(SavedCoins(), lCoins);
    // The odd entry itself was moved, and was not replaced by a regular file with its contents.
    EXPECT_EQ(disk->Look(SavePath(".damaged")), FileSystem::Entry::Other) << lCoins;
    EXPECT_EQ(State().CurrentSaveTrouble(), SaveTrouble::None) << lCoins;
  }
  EXPECT_THAT(Game().TakeErrors(), IsEmpty());
}

TEST_F(SavingTest, TheFolderIsSyncedAfterTheRenameThatCompletesASave) {
  disk->changes.clear();
  SaveCoins(5);
  // The order matters: the rename puts the finished copy in place of the old save, and the sync of
  // the folder makes the rename itself last through a loss of power.
  EXPECT_THAT(disk->changes, ElementsAre("move " + SavePath(".bac") + " to " + SavePath(), "sync " + folder.Path()));
}

// The player hears once that progress can't be saved, however many writes fail, and once that it is saved again.
TEST_F(SavingTest, ThePlayerIsToldOnceWhenSavingStopsAndOnceWhenItWorksAgain) {
  std::vector<SaveTrouble> lHeard;
  const Owner lListener;
  State().OnSaveTroubleChanged.Add(&lListener, [&](SaveTrouble aTrouble) { lHeard.push_back(aTrouble); });
  disk->FailEverything();
  State().Coins().SetValue(9);
  // Several tries fail in this time, and the immediate save below fails as well, yet the listener
  // hears of the trouble once.
  Game().Seconds(3.5F);
  EXPECT_EQ(SaveAndListen(), "error");
  EXPECT_THAT(lHeard, ElementsAre(SaveTrouble::CantWrite));
  EXPECT_EQ(State().CurrentSaveTrouble(), SaveTrouble::CantWrite);
  disk->Mend();
  Game().Seconds(1.5F);
  EXPECT_EQ(SavedCoins(), 9);
  EXPECT_THAT(lHeard, ElementsAre(SaveTrouble::CantWrite, SaveTrouble::None));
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
  // Inside the body attributes only the skin type of -1 is refused; the hair type of 2 beside it
  // is kept. It is apart from avatarHairType, whose 30 is out of range and gives the default.
  EXPECT_EQ(lState.avatarBodyAttributes, BodyAttributes{.hairType = HairType::UNDERCUT});
  EXPECT_TRUE(lState.NewsFeedData().Contains("n"));
  EXPECT_EQ(lState.UnlockableContent().OwnedIds(), lState.defaultContent);
  EXPECT_EQ(SavedText(".damaged").substr(3), lText);
}

// What the reader refuses is said and kept, whatever the reason: the wrong type, nothing at all, a fraction of a count
// or a count below zero, in the file itself or in a sub-record; and so is a name that no one could have typed.
TEST_F(SavingTest, EveryRefusedValueIsReportedAndKept) {
  SaveCoins(4321);
  const Json lGood = *Json::Parse(SavedText().substr(3));
  // Each entry spoils one key of a good save. The -0.5 is there because cutting it to a whole
  // number gives 0, which is no longer below zero, so fractions have to be refused before any such
  // cut. "Seventeen letters" is 17 characters long, one more than a name may have.
  const std::pair<const char*, Json> kDamages[] = {
      {"coins", Json()},
      {"zylaBucks", -1},
      {"boosterCameras", 0.5},
      {"match3Level", -0.5},
      {"match3Level", 12.5},
      {"userConsented", Json()},
      {"lives", -3},
      {"zidovevuvidItemCounts", *Json::Parse("[2,-1]")},
      {"iapData", R"({"iapList":[{"id":"bank","totalPurchases":-1}]})"},
      {"iapData", R"({"iapList":[{"id":"bank","totalPurchases":0.5}]})"},
      {"storyData", R"({"roomCustomizationDataList":[{"id":"sofa","choice":null}]})"},
      {"playerName", "Seventeen letters"},
      {"playerName", "Zo\u0001"},
      {"playerName", std::string(64 << 20, 'Z')},
  };
  int lKept = 0;
  for (const auto& [lKey, lValue] : kDamages) {
    Json lSave = lGood;
    lSave.Set(lKey, lValue);
    const std::string lText = lSave.Dump();
    Warnings lWarnings;
    StartWithSave(lText);
    // The number rises by one with each refused save. Only the newest few copies stay in the
    // folder, so each is looked for right after its own start.
    const std::string lKeepsake = SavePath(++lKept == 1 ? ".damaged" : fmt::format(".damaged{}", lKept));
    // One of the values is a name of 64 MiB, so a failure message shows just its beginning.
    EXPECT_EQ(disk->Read(lKeepsake).value_or("").substr(3), lText) << lKey << " " << lValue.Dump().substr(0, 80);
    EXPECT_THAT(lWarnings.lines, Contains(HasSubstr("Skipping part of the save"))) << lKey;
    EXPECT_LT(State().playerName.size(), 64U);
  }
  EXPECT_THAT(Game().TakeErrors(), IsEmpty());
}

TEST_F(SavingTest, ANameOfSixteenLettersIsKept) {
  // The name has 16 letters but takes 19 bytes in UTF-8, because three of them have accents: the
  // limit counts letters and not bytes.
  StartWithSave(R"({"playerName":"Zoë Élise-Marié!"})");
  EXPECT_EQ(State().playerName, "Zoë Élise-Marié!");
  EXPECT_FALSE(disk->Exists(SavePath(".damaged")));
}

TEST_F(SavingTest, ReadingSettlesWhatWasLeftUnfinished) {
  StartWithSave(R"({"unclaimedStoreDailyReward":150,"match3Level":7,"cachedMatch3Level":42,)"
                R"("zidovevuvidItemsEncountered":["a","b","c"],"zidovevuvidItemCounts":[1,2]})");
  PersistentGameData& lState = State();
  // The start has read the save already. A second read must not pay the reward of 150 again, which
  // would show as 300.
  lState.LoadLocalSave();
  EXPECT_EQ(lState.ZylaBucks().Value(), 150);
  EXPECT_TRUE(lState.storeDailyRewardClaimedToday);
  EXPECT_EQ(lState.match3Level, 42);
  EXPECT_FALSE(lState.StreetGoalInProgress());
  // Items and counts are paired by place, so "c", which has no count, is left out.
  EXPECT_THAT(lState.ZidovevuvidInventory().Keys(), ElementsAre("a", "b"));
  EXPECT_EQ(lState.equippedClothingGuids, lState.defaultContent);
  EXPECT_EQ(lState.avatarSkinType, SkinType::SKIN2);
}

BodyAttributes LooksOf(const PlayerProfile& aPlayer) {
  // The values follow the order of the members of BodyAttributes. As each feature has its own enum
  // type, a wrong order doesn't compile.
  return {aPlayer.avatarSkinType,       aPlayer.avatarLipsColor, aPlayer.avatarEyeColor, aPlayer.avatarEyebrowsType,
          aPlayer.avatarEyeShadowColor, aPlayer.avatarHairType,  aPlayer.avatarHairColor};
}

constexpr BodyAttributes kDefaultLooks{SkinType::SKIN2,      LipsColorType::TYPE1,    EyeColorType::WHITE,
                                       EyebrowsType::NORMAL, EyeShadowColorType::TAN, HairType::LONG,
                                       HairColorType::BROWN};

// No outfit is stored before the first Done, but the looks are saved from the first choice on. What was never chosen
// is the default, from the start.
TEST_F(SavingTest, ANewPlayersLooksComeBackBeforeTheirFirstOutfitIsStored) {
  EXPECT_EQ(LooksOf(State()), kDefaultLooks);
  State().avatarHairColor = HairColorType::PINK;
  State().avatarHairType = HairType::PONYHIGH;
  State().avatarEyeShadowColor = EyeShadowColorType::RED;  // the first of its kind
  // Assigning these fields tells the state nothing, so without this call the next frame would have
  // no reason to write.
  State().MarkDirty();
  Game().Frames(1);
  Restart();
  BodyAttributes lChosen = kDefaultLooks;
  lChosen.hairColor = HairColorType::PINK;
  lChosen.hairType = HairType::PONYHIGH;
  // RED was chosen although it is a first value, and must not be read as never chosen, which would
  // turn it into the default, TAN.
  lChosen.eyeShadowColor = EyeShadowColorType::RED;
  EXPECT_EQ(LooksOf(State()), lChosen);
  EXPECT_EQ(State().equippedClothingGuids, State().defaultContent);
}

// An older game began every feature at its first value and saved no outfit before the first Done: a feature still at
// its first value there was never chosen and has the default, and any other was chosen. With an outfit, all was chosen.
TEST_F(SavingTest, AnOlderSaveWithoutAnOutfitHasTheDefaultsWhereNothingWasChosen) {
  BodyAttributes lSomeChosen = kDefaultLooks;
  lSomeChosen.hairColor = HairColorType::PINK;
  lSomeChosen.skinType = SkinType::SKIN5;
  // The five features not named here are at their first value in the file and should be read as
  // defaults; the skin and the hair colour differ from theirs and stay.
  const BodyAttributes lSomeChosenInTheFile{.skinType = SkinType::SKIN5, .hairColor = HairColorType::PINK};
  const struct {
    const char* outfit;
    BodyAttributes saved;
    BodyAttributes read;
  } kSaves[] = {
      {"[]", {}, kDefaultLooks},
      {"[]", lSomeChosenInTheFile, lSomeChosen},
      {R"(["hat"])", {}, {}},
  };
  for (const auto& [lOutfit, lSaved, lRead] : kSaves) {
    // Doubled braces stand for single ones in a format string. The outfit goes in as raw JSON, an
    // array and not a string.
    StartWithSave(fmt::format(
        R"({{"saveFile_equippedClothingGuids":{},"saveFile_avatarHairColor":{},"saveFile_avatarHairType":{},)"
        R"("saveFile_avatarEyeColor":{},"saveFile_avatarEyeShadowColor":{},"saveFile_avatarLipsColor":{},)"
        R"("saveFile_avatarSkinType":{},"saveFile_avatarEyebrowsType":{}}})",
        lOutfit, static_cast<int>(lSaved.hairColor), static_cast<int>(lSaved.hairType),
        static_cast<int>(lSaved.eyeColor), static_cast<int>(lSaved.eyeShadowColor), static_cast<int>(lSaved.lipsColor),
        static_cast<int>(lSaved.skinType), static_cast<int>(lSaved.eyebrowsType)));
    EXPECT_EQ(LooksOf(State()), lRead) << lOutfit << " " << static_cast<int>(lSaved.hairColor);
  }
}

TEST_F(SavingTest, LivesCatchUpWithTheTimeAway) {
  const auto lStartAfter = [&](int aSeconds) {
    StartWithSave(fmt::format(R"({{"lives":2,"livesResetTime":100,"livesInfiniteTime":1600,"saveTime":"{}"}})",
                              Now().AddSeconds(-aSeconds).ToString()));
    // Time away must count once however often the save is read: a second 1000 seconds would use up
    // the 900 left on the counter and bring a fourth life.
    State().LoadLocalSave();
  };
  // The first 100 of the 1000 seconds end the running wait and bring the third life; the other 900
  // come off the next wait of 1800 and leave 900. The infinite time falls from 1600 to 600.
  lStartAfter(1000);
  EXPECT_EQ(State().Lives().Value(), 3);
  EXPECT_NEAR(State().Lives().LifeUpCounter(), 900, 1);
  EXPECT_NEAR(State().Lives().InfiniteLives().Value(), 600, 1);
  // Ten hours would be enough for far more lives, but they stop at five.
  lStartAfter(36000);
  EXPECT_EQ(State().Lives().Value(), 5);
  EXPECT_EQ(State().Lives().InfiniteLives().Value(), 0);
}

// Back from a long pause, the lives due arrive a frame at a time and the counter is below zero until they have: a save
// written then is the game's own, not damage, and a restart brings every life that was due.
TEST_F(SavingTest, ASaveWrittenWhileLivesAreStillArrivingIsWholeAndKeepsThem) {
  State().Lives().SetValue(1);
  // A wait of 1800 less 5500 seconds is -3700. One life is paid in this frame and adds 1800, which
  // leaves -1900; two more are due and take the counter through -100 to 1700, so four lives are
  // right in the end.
  State().Lives().Tick(3 * 1800 + 100);  // one long frame
  ASSERT_EQ(State().Lives().Value(), 2);
  ASSERT_LT(State().Lives().LifeUpCounter(), 0);
  State().SaveImmediate();
  const std::string lSaved = SavedText();
  Warnings lWarnings;
  StartWithSave(lSaved.substr(3));
  EXPECT_FALSE(disk->Read(SavePath(".damaged"))) << "kept aside as if damaged";
  EXPECT_THAT(lWarnings.lines, Not(Contains(HasSubstr("Skipping part of the save"))));
  EXPECT_EQ(State().Lives().Value(), 4);
  EXPECT_GT(State().Lives().LifeUpCounter(), 0);
  Game().Frames(5);
  EXPECT_EQ(State().Lives().Value(), 4) << "no life paid twice";
}

// A life that came due just as the game stopped is paid once, and so is the one that a start without time away owes;
// the next is a whole wait away.
TEST_F(SavingTest, ALifePaidAtTheStartIsNotPaidAgainAtTheFirstTick) {
  Lives& lLives = State().Lives();
  lLives.Restore(5, 1800, 0, 0);
  lLives.SubtractValue(1);  // as an unfinished level's life is taken at the start
  Game().Frames(3);
  EXPECT_EQ(lLives.Value(), 4);
  EXPECT_NEAR(lLives.LifeUpCounter(), 1800, 1);

  lLives.Restore(2, 100, 0, 100);
  Game().Frames(3);
  // Had the wait been left at zero once the life was paid, the first tick would have found it due
  // again and made this 4.
  EXPECT_EQ(lLives.Value(), 3);
  EXPECT_NEAR(lLives.LifeUpCounter(), 1800, 1);
}

TEST_F(SavingTest, LivesComeBackDuringAPauseWithOrWithoutTheBackend) {
  const auto lLivesAfterPause = [&] {
    State().Lives().SetValue(1);
    // One wait of 1800 seconds and 100 more, so exactly one life is due.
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
    // An hour is two waits of 1800 seconds, so 1 becomes 3. Going back an hour and forward again
    // only covers time already paid for; the hour after that is new and brings the last two.
    EXPECT_EQ(lJump(kHour, lRestart), 3) << lRestart;
    EXPECT_EQ(lJump(-kHour, lRestart), 3) << lRestart;
    EXPECT_EQ(lJump(kHour, lRestart), 3) << lRestart;
    EXPECT_EQ(lJump(kHour, lRestart), 5) << lRestart;
  }
  State().Lives().SetValue(1);
  Game().Frames(1);
  EXPECT_EQ(lJump(-3 * 24 * kHour, true), 1);
  // After the large step back, time is counted from the new, earlier clock, so the next hour pays
  // at once and not only when the three days have been made up.
  EXPECT_EQ(lJump(kHour, true), 3);
}

TEST_F(SavingTest, OfTwoCopiesFromThisDeviceTheNewerWins) {
  SaveCoins(1);
  const std::string lOlder = SavedText();
  Game().Skip(60);
  SaveCoins(2);
  Stop();
  // The file now has the older stamp and the cloud the newer one, both from this device, so the
  // cloud's 2 is taken without a question. Further down it is the other way round, as the save of
  // 3 is made offline and reaches only the file.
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
  // Neither the immediate save above nor this ordinary one may replace the other device's 50. The
  // wait is longer than the cooldown, so the cooldown can't be what holds the push back.
  State().Coins().SetValue(3);
  Game().Seconds(6);
  EXPECT_EQ(CloudCoins(), 50);

  State().LoadCloudSave();
  State().SetMergedAccounts(false);
  // The chosen copy has to be written and pushed before the restart, or the same clash would be
  // found again.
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
  // The copy keeps this device's id, so by its stamp alone it would win as the newer one and take
  // 4321 coins down to 1.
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
  // Only the push fails; other calls, such as the one for the server's time, still get an answer,
  // and that one must not bring up a popup either.
  ServiceFaults::Current().backendCalls["UpdateUserData"] = PlayFabErrorCode::ServiceUnavailable;
  EXPECT_EQ(SaveAndListen(), "error");
  State().Coins().SetValue(6);
  Game().Seconds(40);
  PlayFabManager::GetServerTime();
  Game().Frames(3);
  EXPECT_EQ(lPopups.count, 0);
  ServiceFaults::Current().backendCalls.Clear();
  // The cloud has never had a save in this test, so the 6 found later can only come from a
  // repeated push.
  EXPECT_EQ(CloudCoins(), -1);
  Game().Seconds(31);
  EXPECT_EQ(CloudCoins(), 6);
  EXPECT_EQ(SavedCoins(), 6);
  // The counterpart: with the whole backend out of reach the same call does bring up the popup,
  // which also proves that the counter above was listening.
  ServiceOptions::Current().offline = true;
  PlayFabManager::GetServerTime();
  Game().Frames(3);
  EXPECT_EQ(lPopups.count, 1);
}

// A temporary copy is left by a save cut short. Only a whole save at least as new as the file replaces it; any other
// is kept aside, and neither the file nor the cloud copy gets worse.
TEST_F(SavingTest, ATemporaryCopyIsTakenOnlyWhenItIsWholeAndAsNewAsTheFile) {
  State().match3Level = 12;
  State().ZylaBucks().SetValue(2500);
  SaveCoins(4321);
  const std::string lGood = SavedText();
  const Json lGoodJson = *Json::Parse(lGood.substr(3));
  // The stamp is set anew from the current time, so a copy made here is refused for its contents,
  // unless it is deliberately dated back.
  const auto lChanged = [&](const char* aKey, Json aValue, double aSecondsLater = 0) {
    Json lSave = lGoodJson;
    lSave.Set(aKey, std::move(aValue));
    lSave.Set("saveTime", Now().AddSeconds(aSecondsLater).ToString());
    return lSave.Dump();
  };
  std::string lFlippedKey = lGood.substr(3);
  // Key and quotes are 11 characters, and the replacement is just as long: one changed letter
  // leaves valid JSON in which a known key is missing.
  lFlippedKey.replace(lFlippedKey.find("\"zylaBucks\""), 11, "\"zylaBucke\"");
  // Records without the known keys, a whole save that is an hour too old, the misspelt key, a
  // number stored as text, a null, and a text cut off halfway. The wrong type and the null have
  // newer stamps, so being newer doesn't make up for a bad value.
  const std::string kRefused[] = {
      "{}",
      R"({"x":1})",
      lChanged("coins", 7, -3600),
      lFlippedKey,
      lChanged("zylaBucks", "2500", 60),
      lChanged("coins", Json(), 60),
      lGood.substr(3, lGood.size() / 2),
  };
  int lKept = 0;
  for (const std::string& lCopy : kRefused) {
    Stop();
    folder.Write("savefile.ovs.bac", "\xEF\xBB\xBF" + lCopy);
    Warnings lWarnings;
    Start();
    Game().Frames(3);
    EXPECT_EQ(State().Coins().Value(), 4321) << lCopy;
    EXPECT_EQ(State().ZylaBucks().Value(), 2500) << lCopy;
    EXPECT_EQ(State().match3Level, 12) << lCopy;
    // The frames after the start leave time for a push, so a bad copy that was taken even briefly
    // could show up here.
    EXPECT_EQ(CloudCoins(), 4321) << lCopy;
    EXPECT_FALSE(disk->Exists(SavePath(".bac"))) << lCopy;
    const std::string lKeepsake = SavePath(++lKept == 1 ? ".damaged" : fmt::format(".damaged{}", lKept));
    EXPECT_EQ(disk->Read(lKeepsake).value_or("").substr(3), lCopy);
    EXPECT_THAT(lWarnings.lines, Contains(HasSubstr("not a whole save"))) << lCopy;
  }
  EXPECT_THAT(Game().TakeErrors(), IsEmpty());

  Stop();
  // Whole and no older than the file, so this one is taken, pushed to the cloud and no longer left
  // under its temporary name.
  folder.Write("savefile.ovs.bac", lChanged("coins", 5000, 0));
  Start();
  Game().Frames(3);
  EXPECT_EQ(State().Coins().Value(), 5000);
  EXPECT_EQ(CloudCoins(), 5000);
  EXPECT_FALSE(disk->Exists(SavePath(".bac")));
}

// Each crash that tears the temporary copy leaves one more to keep aside, so only the newest few are kept. Names that
// are not of the keepsakes' making stay, and so does the save.
TEST_F(SavingTest, OnlyTheNewestFewDamagedCopiesAreKept) {
  SaveCoins(4321);
  folder.Write("savefile.ovs.damaged-by-hand", "notes");
  // The numbering never writes a leading zero, so this name is not one of its own, though it looks
  // close.
  folder.Write("savefile.ovs.damaged02", "notes");
  constexpr int kTorn = 8;
  for (int i = 1; i <= kTorn; ++i) {
    Stop();
    folder.Write("savefile.ovs.bac", fmt::format("\xEF\xBB\xBF{{\"coins\":{}", i));
    Start();
    Game().Frames(3);
    EXPECT_EQ(State().Coins().Value(), 4321) << i;
  }
  std::vector<std::string> lExpected{"savefile.ovs", "savefile.ovs.damaged-by-hand", "savefile.ovs.damaged02"};
  // Five copies remain, 4 to 8 of the eight. Numbers go on rising when old copies are deleted, so
  // the highest is the newest, as the check of the last text confirms.
  for (int i = kTorn - 4; i <= kTorn; ++i) lExpected.push_back(fmt::format("savefile.ovs.damaged{}", i));
  EXPECT_EQ(SaveFiles(), lExpected);
  EXPECT_EQ(SavedText(fmt::format(".damaged{}", kTorn)), fmt::format("\xEF\xBB\xBF{{\"coins\":{}", kTorn));
  EXPECT_EQ(SavedCoins(), 4321);
  EXPECT_THAT(Game().TakeErrors(), IsEmpty());
}

TEST_F(SavingTest, AnEmptyOrInvalidCloudCopyIsNoSave) {
  // No text, a record without keys, valid JSON that is not a record, and a text cut short. None
  // may count as a cloud save, or it could replace the local coin or raise a question for the
  // player.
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
