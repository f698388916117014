// From the first frame to the play button.
#include "app/boot/PlayFabLoginController.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/HitTest.h"
#include "engine/ui/Button.h"
#include "journeys/Journey.h"
#include "shell/audio/AudioManager.h"
#include "state/PersistentGameData.h"
#include "state/analytics/AnalyticsManager.h"
#include "state/backend/PlayFabManager.h"

namespace zyla {
namespace {

using testing::ElementsAre;

class BootJourney : public Journey {
 protected:
  void AnswerGate(int aAge) {
    Choose("Age", aAge);
    Press("Confirm Age");
  }

  // Events logged before this call are missed, so the tests call it right after booting or after
  // reaching home.
  void RecordEvents() {
    AnalyticsManager::OnEventLogged().Add(this,
                                          [this](const AnalyticsEvent& aEvent) { events.push_back(aEvent.eventName); });
  }

  std::vector<std::string> events;
};

TEST_F(BootJourney, AFreshStartAsksForAgeAndConsentOnceAndPlayLoadsOneScene) {
  Boot();
  RecordEvents();
  // Until an age is picked the button looks spent, and a press says what is missing.
  const Ref<Button> lConfirm = Scenes::Find("Confirm Age")->Get<Button>();
  EXPECT_EQ(lConfirm->normalTint, lConfirm->disabledTint);
  Press("Confirm Age");
  EXPECT_TRUE(game->Shows("Please pick your age"));
  // The title lies beneath the gate, so play must stay out of reach until both age and consent are
  // settled.
  EXPECT_FALSE(game->CanTap("Start Button"));
  Choose("Age", 3);
  EXPECT_NE(lConfirm->normalTint, lConfirm->disabledTint);
  EXPECT_FALSE(game->Shows("Please pick your age"));
  AnswerGate(16);
  EXPECT_FALSE(game->CanTap("Start Button"));
  Press("Agree Button");
  EXPECT_FALSE(State().isKid);
  EXPECT_THAT(events, ElementsAre("account_created", "is_kid"));

  // A restart without a save of its own goes on from the answers just given: neither question may
  // come back, or the tap on play below would fail.
  Boot();
  int lLoads = 0;
  LoadingController::OnSceneLoadStart().Add(this, [&] { ++lLoads; });
  game->Tap("Start Button");
  // The second tap goes to the bare position, since by then the button itself may no longer accept
  // one. It must not start a second load.
  game->Tap(Scenes::Find("Start Button")->WorldRect().Center());
  game->Settle();
  EXPECT_EQ(lLoads, 1);
  EXPECT_EQ(Scenes::ActiveName(), "AvatarCreation");
}

TEST_F(BootJourney, FifteenIsAChildAndTheBackKeyLeavesTheGame) {
  Boot();
  // 15 is the highest age treated as a child's; the journey before this one shows that 16 is not.
  AnswerGate(15);
  EXPECT_TRUE(State().isKid);
  EXPECT_TRUE(game->Shows("parent or guardian"));
  game->Back();
  EXPECT_TRUE(game->HasQuit());
}

TEST_F(BootJourney, AnUpgradeAsksForConsentOnceMoreAndAnOldVersionMustUpdate) {
  Boot("{}");
  options.appVersion = "1.10.0";
  Boot();
  // One consent is enough for this version, so the boot after it leads straight to the play
  // button.
  Press("Agree Button");
  Boot();
  EXPECT_TRUE(game->CanTap("Start Button"));

  options.appVersion = "0.9.5";
  Boot();
  EXPECT_TRUE(game->CanTap("Update Button"));
  EXPECT_FALSE(game->CanTap("Start Button"));
}

TEST_F(BootJourney, ConsentGreetsANewPlayerAndWelcomesHerBackWhenItIsAskedAgain) {
  Boot();
  AnswerGate(20);
  EXPECT_TRUE(game->Shows("Welcome to Zyla Glamora!"));
  EXPECT_FALSE(game->Shows("Our terms have changed"));
  Press("Agree Button");
  // The agreed version is kept in the save, which lets a later boot tell a returning player from a
  // new one.
  EXPECT_EQ(State().agreedLegalTextVersion, "1.0.0");

  options.appVersion = "1.10.0";
  Boot();
  EXPECT_TRUE(game->Shows("Welcome back! Our terms have changed."));
  EXPECT_FALSE(game->Shows("Welcome to Zyla Glamora!"));
  Press("Agree Button");
  EXPECT_TRUE(game->CanTap("Start Button"));
}

TEST_F(BootJourney, TheTitleDataComesFirstWithinTheBuiltInLevelsAndStillComesBeyondThem) {
  const int lLevels = BuiltInLevelCount();
  // Doubled braces come out of fmt as single ones, so the save is plain JSON with one number in
  // it. One level below the count is the last case in which the title waits for its data.
  Boot(fmt::format(R"({{"match3Level": {}}})", lLevels - 1));
  EXPECT_FALSE(PlayFabManager::TitleDataCache().IsEmpty());

  // Beyond them the title does not wait for it: play can be tapped before it has come.
  Stop();
  // Started by hand instead of through Boot, so that the test can look at the very moment at which
  // play becomes possible. Any further wait before the next check could let the data arrive.
  options.save = fmt::format(R"({{"match3Level": {}}})", lLevels);
  game.emplace(options);
  ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("Start Button"); }));
  EXPECT_TRUE(PlayFabManager::TitleDataCache().IsEmpty());
  EXPECT_TRUE(game->WaitUntil([] { return !PlayFabManager::TitleDataCache().IsEmpty(); }, 2));
  EXPECT_EQ(PlayFabManager::LegalTextVersion(), "1.0.0");
}

TEST_F(BootJourney, AMutedGameHasASilentTitle) {
  Boot(R"({"musicEnabled": false})");
  // Only the music follows this setting; the interface sounds stay on.
  EXPECT_TRUE(AudioManager::Instance()->IsChannelMuted("Music"));
  EXPECT_FALSE(AudioManager::Instance()->IsChannelMuted("UI"));
}

TEST_F(BootJourney, WithTheBackendDownThePlayerCanRetryOrPlayOffline) {
  // Set in the options, the outage is there from the start. Further down it is changed through
  // ServiceOptions::Current, which acts on the game already running.
  options.services.offline = true;
  Boot("{}");
  // Still offline, this retry must fail and leave the way to offline play open.
  Press("Retry Button");
  Press("Offline Button");
  EnterHome();
  EXPECT_TRUE(game->CanTap("Level Holder"));
  game->TakeErrors();

  Boot();
  game->TakeErrors();
  ServiceOptions::Current().offline = false;
  Press("Retry Button");
  EXPECT_TRUE(PlayFabManager::IsLoggedIn());
  EXPECT_TRUE(game->CanTap("Start Button"));
}

TEST_F(BootJourney, ALostConnectionOpensOnePopupAndRetryRecovers) {
  Boot("{}");
  EnterHome();
  RecordEvents();
  std::vector<std::string> lRooms;
  AnalyticsManager::OnEventLogged().Add(this, [&](const AnalyticsEvent& aEvent) {
    // The room's name is the fourth parameter of the event.
    if (aEvent.eventName == "connection_error") lRooms.push_back(aEvent.eventParams.at(3).ValueText());
  });
  // A room with no name is reported as none.
  StorySaveData& lStory = PersistentGameData::Instance()->StoryData();
  const RoomID lRoom = lStory.CurrentRoomId();
  lStory.SetCurrentChapterRoom(static_cast<RoomID>(9));
  ServiceOptions::Current().offline = true;
  // Two calls fail together, yet one popup opens and one event is logged.
  PlayFabManager::GetServerTime();
  PlayFabManager::GetServerTime();
  game->Settle();
  // The real room goes back in before play resumes, as the value 9 served only the event.
  lStory.SetCurrentChapterRoom(lRoom);
  EXPECT_THAT(lRooms, ElementsAre(""));
  EXPECT_THAT(game->TakeErrors(),
              testing::Contains(testing::HasSubstr("Error parsing current room ID for analytics: 9")));
  // The back key must not close the popup, since its Retry Button is pressed next.
  Back();
  Press("Retry Button");
  EXPECT_TRUE(game->WaitUntil([&] { return game->Shows("Still offline"); }, 3));
  // The failed retry is the same loss of connection and is not logged as a new one.
  EXPECT_EQ(std::ranges::count(events, "connection_error"), 1);
  game->TakeErrors();

  ServiceOptions::Current().offline = false;
  game->Seconds(1.5F);
  Press("Retry Button");
  EXPECT_TRUE(game->WaitUntil([&] { return game->CanTap("Level Holder"); }));
}

TEST_F(BootJourney, WhenOnlyTheCloudSaveFailsThePlayerPlaysOn) {
  // Login and the other backend calls still work. A save that cannot reach the cloud must not stop
  // the player, even after the ten seconds below.
  ServiceFaults::Current().backendCalls["UpdateUserData"] = PlayFabErrorCode::ServiceUnavailable;
  Boot("{}");
  EnterHome();
  game->Seconds(10);
  EXPECT_TRUE(game->CanTap("Level Holder"));
  EXPECT_FALSE(game->CanTap("Retry Button"));
  ServiceFaults::Current().backendCalls.Clear();
}

TEST_F(BootJourney, TheDownloadShowsItsSizeAndAFailureLeadsBackToTheTitle) {
  Boot("{}");
  // This is a reference to the manager's own field, so exchanging it redirects the downloads at
  // once while the working address is kept for later.
  std::string& lServer = AssetBundleManager::Instance()->miscServerDownloadDirectoryBase;
  const std::string lWorking = std::exchange(lServer, "embedded:Nowhere");
  Press("Download Button");
  ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("Back Button"); }));
  // The list of hashes is fetched first, so its failure ends the attempt with a single error.
  EXPECT_THAT(game->TakeErrors(), ElementsAre(testing::StartsWith("Http error: hashes.json")));
  Press("Back Button");

  lServer = lWorking;
  // Being able to press this again shows that Back has led to the title.
  Press("Download Button");
  ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("Go Button"); }));
  EXPECT_TRUE(game->Shows("Download size: "));
  Press("Go Button");
  ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("Continue Button"); }));
  // Done reads as done, over a bar that is full at once.
  EXPECT_TRUE(game->Shows("All Set!") && game->Shows("All up to date!"));
  EXPECT_FALSE(game->Shows("Downloading"));
  const Ref<Object> lBar = Scenes::Find("Update Progress")->Descendant("Progress Bar");
  EXPECT_EQ(HitTest::ScreenRect(*lBar->Descendant("Fill")).size, HitTest::ScreenRect(*lBar->Child("Fill Area")).size);
  Press("Continue Button");
  EXPECT_EQ(Scenes::ActiveName(), "Location");
}

TEST(DownloadSize, ChangesUnitOnlyAboveAWholeOne) {
  // A unit holds up to and including 1024 of itself: 1024 bytes stay bytes, and one more byte
  // makes 1.00 Kb. 1572864 / 1048576 gives the 1.50 Mb.
  const std::pair<int64_t, const char*> lCases[] = {
      {1024, "1,024.00 Bytes"}, {1025, "1.00 Kb"}, {1048576, "1,024.00 Kb"}, {1572864, "1.50 Mb"}};
  for (const auto& [lBytes, lText] : lCases) EXPECT_EQ(DownloadSizeText(lBytes), lText);
}

}  // namespace
}  // namespace zyla
