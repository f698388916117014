// The facade, sign-in, analytics and tuning, against the local services and the title's real content.

#include "engine/data/JsonFields.h"
#include "engine/platform/FileSystem.h"
#include "services/ServiceOptions.h"
#include "services/analytics/EventSinks.h"
#include "services/config/RemoteConfig.h"
#include "services/signin/GamesSignIn.h"
#include "state/PersistentGameData.h"
#include "state/StateTypes.h"
#include "state/analytics/AnalyticsController.h"
#include "state/analytics/AnalyticsManager.h"
#include "state/backend/PlayFabLogin.h"
#include "state/tuning/ABTestContoller.h"
#include "state/tuning/FirebaseController.h"
#include "support/EngineTest.h"

namespace zyla {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Runs the online services with a games sign-in that answers itself. When its sheet is requested,
// the listener chooses the account at chosenAccount, so a test picks the player by setting that
// index before it signs in.
class OnlineTest : public EngineTest {
 protected:
  void OnRunStarted() override {
    RegisterStateTypes();
    Assets::Load<Template>("state/OnlineServices")->Instantiate();
    // The index is read when the sheet opens and not when the listener is added, so a later change
    // still counts.
    GamesSignIn::Current().OnSheetRequested.Add(
        this, [this] { GamesSignIn::Current().Choose(GamesSignIn::Accounts()[chosenAccount]); });
    Frames(2);
  }

  // Asks for a login without callbacks and steps eight frames for the answers to arrive. It checks
  // nothing itself, so a test that depends on the login has to look at IsLoggedIn or at the user.
  void SignIn(PlayFabLogin& aLogin) {
    aLogin.LoginToPlayFab({}, {});
    Frames(8);
  }

  // Starts the remote configuration before the tuning that reads it, then steps until the tuning
  // calls back. Faults, overrides and the profile must be set before this call to have a part in
  // the result.
  ABTestContoller& StartTuning() {
    bool lReady = false;
    FirebaseController::Instance()->Initialize();
    ABTestContoller::Instance()->Initialize({this, [&] { lReady = true; }});
    // A fatal assertion can't be used in a function that returns a value, so a timeout is recorded
    // and the test goes on.
    EXPECT_TRUE(StepUntil([&] { return lReady; }, 1));
    return *ABTestContoller::Instance();
  }

  // A file that can't be read gives an empty text, so a check for emptiness also passes when
  // nothing was ever written.
  std::string FileText(const std::string& aName) { return Files().Read(dataFolder.Path() + "/" + aName).value_or(""); }

  // Both logins are members of the fixture and so outlive a Restart within a test.
  PlayFabLoginWithAndroid device;
  PlayFabLoginWithGoogle google;
  size_t chosenAccount = 0;  // on the games sign-in's sheet
};

TEST_F(OnlineTest, CallsAreDroppedWhenSignedOutAndALostConnectionIsReportedFirst) {
  std::vector<std::string> lHeard;
  PlayFabManager::OnConnectionError().Add(this, [&] { lHeard.emplace_back("connection"); });
  // Each call can add to the list in the order heard. Signed out it adds nothing, then come
  // "success" and, with the server fault, "error". Offline adds "connection" before "error".
  const auto lAsk = [&] {
    PlayFabManager::GetTitleData({this, [&] { lHeard.emplace_back("success"); }},
                                 {this, [&] { lHeard.emplace_back("error"); }});
    Frames(2);
  };
  lAsk();
  SignIn(device);
  EXPECT_TRUE(device.IsLoggedIn());
  lAsk();
  EXPECT_TRUE(PlayFabManager::VersionSupported());
  ServiceFaults::Current().backendCalls["GetTitleData"] = PlayFabErrorCode::InternalServerError;
  lAsk();
  // The server fault is still set here, but being offline comes first: the connection event is
  // raised, which the fault alone didn't do.
  ServiceOptions::Current().offline = true;
  lAsk();
  EXPECT_THAT(lHeard, ElementsAre("success", "error", "connection", "error"));
}

TEST_F(OnlineTest, TheClockKeepsTheServersTimeWhenTheDevicesDiffers) {
  SignIn(device);
  const DateTime lServerTime = Device::UtcNow();
  PlayFabManager::GetServerTime();
  // The device's clock jumps four hours back after the server's time was taken. The server time
  // must still move on by the 10 seconds that pass, so it can't be read off the device's clock.
  Environment::Current().simulatedNow = lServerTime.AddHours(-4);
  Advance(10);
  EXPECT_NEAR((PlayFabManager::ServerTime() - lServerTime).TotalSeconds(), 10, 0.1);
}

TEST_F(OnlineTest, TheVersionGateComparesNumbersAndFailsOpen) {
  // Each case holds the minimum, the app's version and whether it is supported. Parts compare as
  // numbers, so 1.9.5 is below 1.10.0 and 10.0 is above 2.0. A part that is no number lets the app
  // through, and so does 9.2.0 against the shorter 1.2.
  const std::tuple<const char*, const char*, bool> lCases[] = {{"1.10.0", "1.9.5", false},
                                                               {"1.2", "1.2.7", true},
                                                               {"9.2.0", "1.2", true},
                                                               {"1.x", "1.2", true},
                                                               {"2.0", "10.0", true}};
  for (const auto& [lMinimum, lVersion, lSupported] : lCases) {
    PlayFabManager::MinSupportedVersion() = lMinimum;
    Environment::Current().appVersion = lVersion;
    EXPECT_EQ(PlayFabManager::VersionSupported(), lSupported) << lMinimum;
  }
}

TEST_F(OnlineTest, TheGamesAccountLinksFirstThenBringsItsSaveToAnotherDeviceAsAConflict) {
  // Plays a short session on the current device: it signs in, stores a save, sets the coins and
  // stores again, so that the save holds the given amount.
  const auto lPlay = [&](int aCoins) {
    Assets::Load<Template>("state/GameState")->Instantiate();
    SignIn(device);
    PersistentGameData::Instance()->SetLocalSave();
    PersistentGameData::Instance()->Coins().SetValue(aCoins);
    Frames(2);
    PersistentGameData::Instance()->SetLocalSave();
  };
  lPlay(777);
  const std::string lFirst = PlayFabManager::CurrentUser().id;
  // Nobody has this games account yet, so it is linked to the player who is signed in.
  SignIn(google);
  EXPECT_TRUE(google.IsLoggedIn());

  environment.deviceId = "tablet";
  // The data folder outlasts the restart. Without this deletion the second device would begin with
  // the first one's save.
  Files().Delete(dataFolder.Path() + "/" + PersistentGameData::FILE_NAME);
  Restart(60);
  lPlay(5);
  std::optional<BackendData> lSeen;
  // The request is made as the tablet's own player, and its answer arrives during the frames of
  // the next sign-in. The callback must have run by then, as value() throws on an empty optional.
  PlayFabManager::GetUserData("Save", lFirst, {this, [&](const BackendData& aData) { lSeen = aData; }});
  SignIn(google);
  EXPECT_TRUE(lSeen.value().IsEmpty()) << "another player could read the save";
  // The games account already belongs to the first player, so signing in moves the tablet over to
  // that player, and the two saves meet there.
  EXPECT_EQ(PlayFabManager::CurrentUser().id, lFirst);
  EXPECT_TRUE(PersistentGameData::Instance()->MergedAccounts());
  // The sign-in codes begin with "sandbox/", and none of them may end up in the log.
  EXPECT_EQ(CountLogged("sandbox/"), 0);

  // The tablet's plain device login now leads to the first player as well, and no longer to the
  // one it started with.
  SignIn(device);
  EXPECT_EQ(PlayFabManager::CurrentUser().id, lFirst);
}

// An account has one games identity. Linking another one takes the old one off first, and then forces the new one on.
TEST_F(OnlineTest, LinkingASecondGamesAccountReplacesTheFirst) {
  SignIn(device);
  const std::string lPlayer = PlayFabManager::CurrentUser().id;
  SignIn(google);
  ASSERT_TRUE(google.IsLoggedIn());

  Restart();
  chosenAccount = 1;
  SignIn(device);
  // The second identity is about to meet an existing link, so the test stops here if the login
  // didn't report one.
  ASSERT_TRUE(PlayFabManager::CurrentUser().accountLinks.google);
  std::vector<std::string> lHeard;
  google.LinkAccount({this, [&] { lHeard.emplace_back("linked"); }},
                     {this, [&](const PlayFabError& aError) { lHeard.emplace_back(EnumName(aError.code)); }});
  // More frames than a plain sign-in gets, since the refused link is followed by the removal of
  // the old identity and a forced link.
  Frames(12);
  // The caller hears of the first refusal and not of a success, although the forced link goes
  // through, as the log and the user's links show.
  EXPECT_THAT(lHeard, ElementsAre("AccountAlreadyLinked"));
  EXPECT_EQ(CountLogged("Google force link to PlayFab account successful."), 1);
  EXPECT_TRUE(PlayFabManager::CurrentUser().accountLinks.google);

  SignIn(google);
  EXPECT_EQ(PlayFabManager::CurrentUser().id, lPlayer);
  Restart();
  std::optional<PlayFabErrorCode> lRefused;
  // The first games account was taken off the player, so a login with it finds nobody. The second
  // one has just led to the same player as before.
  PlayFabManager::LoginWithGoogle("sandbox/" + GamesSignIn::Accounts()[0] + "/1", {}, {},
                                  {this, [&](const PlayFabError& aError) { lRefused = aError.code; }});
  Frames(2);
  EXPECT_EQ(lRefused, PlayFabErrorCode::AccountNotFound);
}

TEST_F(OnlineTest, EventsReachTheSinksOnlyOnceAttachedAndRemoteAnalyticsOnlyWhenLive) {
  // Development has to come first: the remote file must still be empty after that round, and the
  // live round then fills it.
  for (const bool lDevelopment : {true, false}) {
    Restart();
    ServiceOptions::Current().development = lDevelopment;
    // Logged before a sink is attached, so it must be absent from the files. It is not kept back
    // and delivered later.
    AnalyticsManager::LogEvent("too_early");
    SingularSDKInitializer::Instance()->Initialize(true, "NO_ID");
    AnalyticsController::Instance()->Initialize();
    StartTuning();
    AnalyticsManager::LogEvent("won", {{"level", 3}, {"first", true}});
    EXPECT_EQ(FileText("analytics.jsonl").empty(), lDevelopment);
  }
  EXPECT_GT(CountLogged("EVENT: won | PARAMS: {\n NAME: level - VALUE: 3 \n NAME: first - VALUE: True \n}"), 0);
  // In the attribution file the number stays a number while the boolean becomes the text "True".
  // The remote file is checked below for its own treatment of values.
  EXPECT_THAT(FileText("attribution.jsonl"),
              testing::AllOf(HasSubstr(R"({"level":3,"first":"True"})"), HasSubstr(R"("trackingUnder13":true)"),
                             testing::Not(HasSubstr("too_early"))));

  // Remote analytics is attached once, and keeps each value's kind.
  AnalyticsManager::AttachFirebaseEventLogger();
  EXPECT_EQ(CountLogged("Attempted to attach Firebase event logger when it is already attached"), 1);
  AnalyticsManager::LogEvent("rated", {{"share", 0.5}, {"stars", int64_t{4}}, {"name", "x"}});
  const std::string lRemote = FileText("analytics.jsonl");
  size_t lRated = 0;
  // Counts the event's name with its quotes, going on one character past each hit. A second
  // attachment would have written the event twice.
  for (size_t i = lRemote.find(R"("rated")"); i != std::string::npos; i = lRemote.find(R"("rated")", i + 1)) ++lRated;
  EXPECT_EQ(lRated, 1);
  EXPECT_THAT(lRemote, HasSubstr(R"({"share":0.5,"stars":4,"name":"x"})"));
}

TEST_F(OnlineTest, AnEventFileIsBounded) {
  EventFile lFile("events");
  for (int i = 0; i < 1000; ++i) lFile.Append("event", std::string(1000, 'x'));
  // The thousand events carry a million bytes of text. What remains is spread over the current
  // file and the old one, so the bound is twice the limit for one file plus a tenth of a limit as
  // slack.
  EXPECT_LT(FileText("events").size() + FileText("events.old").size(), 2.1 * EventFile::kMaxBytes);
}

TEST_F(OnlineTest, BothProfilesAlwaysHaveAnEventASaleAndAGiftRunning) {
  // The profiles take turns by day. Seven odd days and eight even ones, two days apart, bring each
  // profile to all the days of the week.
  for (int lDay = 0; lDay < 15; ++lDay) {
    Restart(86400);
    const bool lClassic = lDay % 2 == 1;
    ServiceOptions::Current().profile = lClassic ? "classic" : "default";
    const ABTestContoller& lTuning = StartTuning();
    EXPECT_EQ(lTuning.UseOldDailyRewardFlow(), lClassic);
    EXPECT_NE(lTuning.UseThreeCardMonte(), lClassic);
    EXPECT_TRUE(lTuning.UsePiggyBank() && lTuning.UseLossAversionStack());
    EXPECT_TRUE(lTuning.ABZidovevuvidData() && lTuning.ABZidovevuvidData()->CheckIsEventActive(2));

    const DateTime lNow = Device::UtcNow();
    const SpecialOffer lSale = lTuning.FlashSaleServerData().at(0).GetOffer();
    // The sale starts on the Monday of the current week. With Sunday as 0, a Wednesday is 3 and
    // goes back (3 + 6) % 7 = 2 days, a Sunday goes back 6 and a Monday 0.
    EXPECT_EQ(DateTime::Parse(lSale.offerStartDate), lNow.Date().AddDays(-((lNow.DayOfWeek() + 6) % 7)));
    EXPECT_GT(DateTime::Parse(lSale.offerEndDate), lNow);
    // Claim dates are compared as text, so they must be written just as a date without a time is.
    // Exactly one gift may fall on today.
    EXPECT_EQ(
        std::ranges::count(lTuning.CalendarRewardServerData(), lNow.Date().ToString(), &CalendarReward::claimDate), 1);
  }
}

TEST_F(OnlineTest, ADevelopmentOnlyConfigurationIsVoidOnTheLiveTitle) {
  for (const bool lDevelopment : {true, false}) {
    Restart();
    // The flag and the overrides are in place before the tuning starts, because that is when they
    // are read. The live title ignores the payload and keeps -1, the value without an override.
    ServiceOptions::Current().development = lDevelopment;
    RemoteConfig::Current().overrides = {{"DevelopmentOnly", ""},
                                         {"EconomyOverride", R"({"payload":[{"startingCash":250}]})"}};
    EXPECT_EQ(StartTuning().AbEconomyData().startingCash, lDevelopment ? 250 : -1);
  }
}

TEST_F(OnlineTest, TuningGoesOnWithTheDefaultsOrTheLastFetchWhenTheServiceFails) {
  ServiceFaults::Current().remoteConfigStart = true;
  // When the service can't even start, the tuning still reports ready and works with its defaults,
  // in which the piggy bank is off.
  EXPECT_FALSE(StartTuning().UsePiggyBank());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Could not resolve")));

  Restart();
  // This good start fetches the values that the run a day later falls back on when its own fetch
  // fails.
  StartTuning();
  Restart(86400);
  ServiceFaults::Current().remoteConfigFetch = true;
  EXPECT_TRUE(StartTuning().UsePiggyBank());
}

TEST_F(OnlineTest, ADamagedPayloadChangesNothing) {
  ABTestContoller& lTuning = *ABTestContoller::Instance();
  // A valid payload goes in first, so that the loop can tell keeping the last value from falling
  // back to a default.
  lTuning.Apply("EconomyOverride", R"({"payload":[{"startingCash":250}]})");
  for (const char* lText :
       {"", "[]", R"({"payload":[]})", R"({"payload":3})", R"({"payload":[{"startingCash":"x"}]})"}) {
    lTuning.Apply("EconomyOverride", lText);
    // Taking the errors empties their list, so each damaged text has to produce exactly one of its
    // own.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to parse 'EconomyOverride'"))) << lText;
    EXPECT_EQ(lTuning.AbEconomyData().startingCash, 250);
  }
}

TEST_F(OnlineTest, TreatmentVariablesServeOnlySomeKeys) {
  ABTestContoller& lTuning = *ABTestContoller::Instance();
  // A variable's name is the key, an underscore and the test's id. The split is at the first
  // underscore, since "MatchThreeOverride_t_2" still finds its key. The double rewards key is
  // known but not served from here, so it is an error and changes nothing.
  lTuning.InitializeWithPlayFab(TreatmentAssignment{
      {"a"},
      {{"DoubleHCOverride_t1", "true"},
       {"MatchThreeOverride_t_2",
        R"({"payload":[{"serializedLevelData":[{"level":3,"swaps":9},{"level":3,"swaps":1}]}]})"}}});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("invalid key 'DoubleHCOverride_t1'")));
  EXPECT_FALSE(lTuning.AllowDoubleHCRewards());
  // Level 3 is listed twice, and the first entry with its 9 swaps stands.
  EXPECT_EQ(lTuning.AbMatch3Data()->swaps.At(3), 9);
}

TEST_F(OnlineTest, ATestThatWentWrongReachesAnalyticsWithItsKeyAndTestId) {
  std::vector<std::string> lEvents;
  AnalyticsManager::OnEventLogged().Add(this, [&](const AnalyticsEvent& aEvent) {
    std::string lLine = aEvent.eventName;
    for (const AnalyticsParameter& lPart : aEvent.eventParams) lLine += " " + lPart.paramName + "=" + lPart.ValueText();
    lEvents.push_back(lLine);
  });
  ABTestContoller::Instance()->InitializeWithPlayFab(
      TreatmentAssignment{{"a"}, {{"DoubleHCOverride_t1", "true"}, {"Unknown", "x"}}});
  EXPECT_EQ(TakeErrors().size(), 2);
  ABTestContoller::ReportParseFail("StoreOverride", "t2");
  // The event lists the product before the test id, unlike the arguments, and leaves the last
  // argument out.
  ABTestContoller::ReportInvalidProduct("ProductOverride", "t3", "bucks_pack_9", "a");
  EXPECT_THAT(
      lEvents,
      ElementsAre("ab_invalid_key ab_key=DoubleHCOverride ab_test_id=t1",
                  "ab_invalid_key ab_key=Unknown ab_test_id=", "ab_parse_error ab_key=StoreOverride ab_test_id=t2",
                  "ab_invalid_product ab_key=ProductOverride ab_product_name=bucks_pack_9 ab_test_id=t3"));
}

TEST_F(OnlineTest, AProductOverrideBecomesAProduct) {
  ABPurchaseData lData;
  FromJsonText(R"({"isSale":true,"rewardSegments":[
      {"productIds":{"clientProductId":"a"},"saleIds":{"clientProductId":"a_sale"},
       "rewards":[{"rewardID":"item_hat"},{"rewardID":"coins","value":5},{"rewardID":"gems"}]},
      {"segment":2,"productIds":{"clientProductId":"b","overrideGoogleId":"b2"},"saleIds":{"clientProductId":"b_sale"},
       "rewards":[{"rewardID":"item_hat"},{"rewardID":"coins","value":9}]}]})",
               lData);
  // The prefix "item_" marks an item, and "hat" is listed once though both segments have it. The
  // unknown "gems" is reported and left out without spoiling the rest. In the second segment the
  // Google id b2 takes the place of b.
  const ProductContents lProduct = lData.GeneratePurchaseData(nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'gems' is invalid")));
  EXPECT_THAT(lProduct.purchaseIds, ElementsAre("a", "a_sale", "b2", "b_sale"));
  EXPECT_THAT(lProduct.bonusItemGuids, ElementsAre("hat"));
  EXPECT_THAT(lProduct.GetRewardsBySegment(1), ElementsAre(RewardGroup{Currencies::COINS, 5}));
  // Segment 3 doesn't exist and gets the rewards of the last one, segment 2. Product ids are held
  // within range in the same way: -1 gives "a" and 5 gives "b2".
  EXPECT_THAT(lProduct.GetRewardsBySegment(3), ElementsAre(RewardGroup{Currencies::COINS, 9}));
  EXPECT_EQ(lData.GetProductId(-1) + lData.GetProductId(5), "ab2");
}

TEST_F(OnlineTest, CollectiblesAreDrawnByWeightAndClaimedInWholeSets) {
  ABZidovevuvidData lEvent;
  lEvent.probabilities = {{"a", 1}, {"b", 3}, {"a", 50}};
  lEvent.recipes = {{{"a", "b"}, {}}, {{}, {}}, {{"b", "c"}, {}}, {{"b"}, {}}};
  // The repeated "a" with weight 50 is ignored, which leaves 1 of 4 for "a" and 3 of 4 for "b". So
  // 0.25 still falls to "a", 0.26 to "b", and a value beyond 1 to the last entry.
  EXPECT_EQ(
      lEvent.GetItemIdForRandomValue(0.25F) + lEvent.GetItemIdForRandomValue(0.26F) + lEvent.GetItemIdForRandomValue(7),
      "abb");
  // Two sets of "a" and "b" use up both of the "a" and leave one "b", which fills the last recipe
  // once: 2 + 1 = 3. The empty recipe and the one that needs "c" count for nothing.
  EXPECT_EQ(lEvent.CountClaimableRewards({{"a", 2}, {"b", 3}}), 3);
}

}  // namespace
}  // namespace zyla
