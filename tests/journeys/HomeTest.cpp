// The home screen's own menus, the fashion show and the social rank.
#include <fmt/format.h>

#include "engine/data/JsonFields.h"
#include "engine/platform/Environment.h"
#include "engine/render/Text.h"
#include "engine/ui/Dropdown.h"
#include "fashion/wardrobe/ItemAssets.h"
#include "journeys/Journey.h"
#include "match3/level/start/UIStartMatch3Popup.h"
#include "playtest/game/TutorialCommands.h"
#include "services/ServiceOptions.h"
#include "services/signin/GamesSignIn.h"
#include "shell/IHomeScreen.h"
#include "shell/agegate/AgeGateMenuController.h"
#include "shell/audio/AudioManager.h"
#include "shell/loading/LoadingController.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/panels/MenuStack.h"
#include "shell/panels/PopupMenuController.h"
#include "shell/rating/RatingsPrompts.h"
#include "state/backend/PlayFabManager.h"
#include "store/daily/CalendarRewardPopup.h"
#include "store/offers/SpecialOfferUI.h"
#include "story/data/StoryDataSO.h"
#include "story/flow/StoryController.h"
#include "story/support/StoryPlayer.h"

namespace zyla {
namespace {

// Plays the home screen in a running game: a test boots from a JSON save, goes in, presses
// controls by name, then reads the screen and the saved state. Tests that must act between the
// boot and the settled home screen call Boot themselves and not Arrive. Where a test has to see
// something in mid-flight it uses the game's plain Tap and Frames and settles later. Boots within
// one test build on each other, so a later one shows what the earlier one left behind.
class HomeJourney : public Journey {
 protected:
  void Arrive(const std::string& aSave) {
    Boot(aSave);
    EnterHome();
  }

  // Taps one key per digit, "2020" being Key 2, Key 0, Key 2, Key 0, and settles only after the
  // last, so the gate's answer to the whole year is on the screen when this returns.
  void TypeYear(std::string_view aDigits) {
    for (const char lDigit : aDigits) game->Tap(std::string("Key ") + lDigit);
    game->Settle();
  }

  // Goes from the home screen through the closet to the end of a show and stops before Show Done
  // Button is pressed, so that callers can read what the show paid. A failed ASSERT leaves only
  // this helper; the calling test runs on.
  void WalkTheCatwalk(std::string_view aButton) {
    Press("Show Button");
    Press(aButton);
    ASSERT_EQ(Scenes::ActiveName(), "AvatarCreation");
    Press("Confirm Button");
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("Show Done Button"); }));
  }
};

TEST_F(HomeJourney, AnAdultHasThreeTabsAndMusicSwitchedOffStaysOff) {
  Arrive("{}");
  Press("Settings Button");
  EXPECT_TRUE(game->CanTap("Social Tab") && game->CanTap("More Games Tab"));
  Press("Music Switch");
  Press("Account Button");
  Press(GamesSignIn::Accounts().front());
  EXPECT_TRUE(game->WaitUntil([&] { return game->Shows("Sign out"); }, 2));

  // The second boot has to find the switch in what the first run stored, as nothing here touches
  // the music again.
  Boot();
  EXPECT_TRUE(AudioManager::Instance()->IsChannelMuted("Music"));
}

TEST_F(HomeJourney, AChangeOfLanguageRenewsThePlayerIdOfTheSettings) {
  Arrive("{}");
  const std::string lId = PlayFabManager::CurrentUser().id;
  Press("Settings Button");
  EXPECT_TRUE(game->Shows("Player ID: " + lId));
  // The id is changed behind the label's back, so the label can show the new one only if the
  // language event makes it build its text again.
  PlayFabManager::CurrentUser().id = "RENAMED";
  LocalizationManager::Instance()->OnLanguageChange.Raise(Language::English, "en");
  EXPECT_TRUE(game->Shows("Player ID: RENAMED"));
}

TEST_F(HomeJourney, AChildMeetsTheGateAndSeesOneTab) {
  Arrive(R"({"isKid": true})");
  Press("Settings Button");
  // By the test's clock a birth year of 2020 is a child's: the gate goes away, and the gear is
  // free again without the settings having opened.
  TypeYear("2020");
  EXPECT_TRUE(game->CanTap("Settings Button"));

  Press("Settings Button");
  // The gate must outlast a refused year and start the next one from an empty entry, because 1980
  // is typed straight after with no press between.
  TypeYear("0000");
  TypeYear("1980");
  EXPECT_TRUE(game->CanTap("Settings Tab"));
  // Passing the gate opens the settings but does not make the account an adult's: isKid still
  // hides the other tabs and the account button.
  EXPECT_FALSE(game->CanTap("Social Tab") || game->CanTap("Account Button"));
}

TEST_F(HomeJourney, TheDateGateRefusesAnImpossibleDateAndCountsWholeDays) {
  Arrive(R"({"isKid": true})");
  const auto lGate =
      Assets::Load<Template>("menus/DateAgeGate")->Instantiate<AgeGateMenuController>(Scenes::Find("Home Popups"));
  std::string lAnswers;
  // The two callbacks write to one string, so the final comparison checks which answers came, how
  // many, and in what order.
  lGate->PrimeAgeGate({this, [&] { lAnswers += "adult "; }}, {this, [&] { lAnswers += "child "; }}, {}, true);
  // The clock says 4 January 2027.
  for (const auto& [lMonth, lDay] : {std::pair(2, 30), std::pair(1, 5), std::pair(1, 4)}) {
    lGate->Open();
    game->Settle();
    // Choose takes positions counted from zero, so month 2 is position 1 and day 30 is position
    // 29.
    Choose("Month", lMonth - 1);
    Choose("Day", lDay - 1);
    Choose("Year", 2020 - 2011);
    Press("Confirm Age");
  }
  // Three dates give two answers. 30 February gives none, 5 January is a day too late and gives
  // child, and 4 January, the same day as the clock's, already gives adult.
  EXPECT_EQ(lAnswers, "child adult ");

  lGate->Open();
  game->Settle();
  const auto lMonths = Scenes::Find("Month")->Get<Dropdown>();
  EXPECT_EQ(lMonths->Options().front(), "January");
  State().SetSelectedLanguage(Language::Spanish);
  lGate->UpdateMonthOptions(Language::Spanish, "es");
  EXPECT_EQ(lMonths->Options().front(), "enero");
  // Still twelve after the change: the Spanish names replace the English ones and are not added
  // behind them.
  EXPECT_EQ(lMonths->Options().size(), 12U);
}

// The question comes up silently; its buttons sound as any other.
TEST_F(HomeJourney, TheBackKeyAsksBeforeQuitting) {
  Arrive("{}");
  // Takes away the sounds of the arrival, so that the check below hears only what the back key
  // caused.
  Heard(*game);
  Back();
  EXPECT_THAT(Heard(*game), testing::IsEmpty());
  Press("Stay Button");
  Back();
  // The question is up again at this point, so this second press of the key answers it and quits.
  game->Back();
  EXPECT_TRUE(game->HasQuit());
}

TEST_F(HomeJourney, TheBackKeyWorksOnTheReturnFromTheClosetInTheMiddleOfAGoal) {
  Boot(R"({"coins": 500})");
  CompleteUpTo("chapter1.style-the-captain");
  EnterHome();
  StoryPlayer lPlayer(*game);
  // The player is told to stop in the closet, and the test confirms the outfit itself, so that the
  // return to the story happens under its eyes.
  lPlayer.skipsDialogue = true;
  lPlayer.StartNextGoal();
  lPlayer.PlayUntil([] { return Scenes::ActiveName() == "AvatarCreation"; });
  Press("Confirm Button");
  // Location can be the active scene while the story is still loading, so the name alone would let
  // the test go on too early.
  ASSERT_TRUE(game->WaitUntil([] { return Scenes::ActiveName() == "Location" && StoryPlayer::State() != "Loading"; }));
  game->Settle();
  ASSERT_EQ(StoryPlayer::State(), "GoalSequence");

  Back();
  EXPECT_TRUE(game->CanTap("Stay Button"));
  Press("Stay Button");
  // Staying must leave the goal able to go on: it is played to its end and has to count as
  // completed.
  lPlayer.PlayUntilRest();
  EXPECT_TRUE(State().StoryData().CompletedModules().Contains("chapter1.style-the-captain"));
}

TEST_F(HomeJourney, AnotherDevicesSaveIsOfferedBesideThisOne) {
  Arrive(R"({"coins": 70})");
  SaveFile lOther = State().Snapshot();
  // A different device id makes this copy another device's save and not an older one of this
  // device.
  lOther.deviceId = "tablet";
  lOther.coins = 4321;
  lOther.match3Level = 40;
  // The two level fields differ on purpose. The offer below reads Level 3, which is this 2 counted
  // from one, and not a figure made from the 40.
  lOther.cachedMatch3Level = 2;
  game->Seconds(6);
  // The lock comes before the copy is stored, so that the running game does not write its own save
  // over it.
  State().SetWriteLock();
  PlayFabManager::SetUserData("Save", lOther.ToText());
  game->Frames(2);

  Arrive("");
  EXPECT_TRUE(game->Shows("4321") && game->Shows("Level 3"));
  Press("Cloud Button");
  EXPECT_EQ(State().Coins().Value(), 4321);
  EXPECT_FALSE(State().MergedAccounts());
}

// A copy from a device whose player never reached the story names no chapter: the story goes on from the first, and
// the badge counts its goals at the copy's coins while the home screen is still up.
TEST_F(HomeJourney, ACloudCopyWithoutAChapterIsCountedFromTheFirstOne) {
  Arrive(R"({"coins": 0})");
  SaveFile lOther = State().Snapshot();
  lOther.deviceId = "tablet";
  lOther.coins = 4321;
  lOther.storyData = R"({"completedModuleIds":[],"currentChapterId":"","currentRoomId":0})";
  game->Seconds(6);
  State().SetWriteLock();
  PlayFabManager::SetUserData("Save", lOther.ToText());
  game->Frames(2);

  Arrive("");
  // Tap and a few frames, not Press: once the game settles it has moved on to AvatarCreation, and
  // the badge on the home screen could no longer be read.
  game->Tap("Cloud Button");
  game->Frames(3);
  ASSERT_EQ(Scenes::ActiveName(), "Location");
  EXPECT_EQ(State().StoryData().CurrentChapterId(), "3892ae60-623b-411a-be3c-d1975b0b8936");
  const auto lChapter = StoryController::StoryData()->chapters.at(0);
  const size_t lGoals = lChapter->GetAvailableGoals(State().StoryData().CompletedModules()).size();
  // With no goal available the badge checks below would prove nothing.
  ASSERT_GT(lGoals, 0U);
  EXPECT_TRUE(Scenes::Find("Goals Badge")->IsActive());
  EXPECT_TRUE(game->Shows(std::to_string(lGoals)));
  // Shows would be content with the same number elsewhere on the screen, so the badge's own text
  // is compared as well.
  EXPECT_EQ(Scenes::Find("Goals Badge/Count")->Get<Text>()->text, std::to_string(lGoals));
  game->Settle();
  EXPECT_EQ(Scenes::ActiveName(), "AvatarCreation");
}

TEST_F(HomeJourney, FeedbackGoesByMailAndOnlyTheSwitchEndsThePrompts) {
  Arrive("{}");
  // Puts the prompt up directly, without waiting for the game to decide that it is due, and gives
  // it half a second to open.
  const auto lAsk = [&] {
    Assets::Load<Template>("menus/RatingPrompt")->Instantiate();
    game->Seconds(0.5F);
  };
  lAsk();
  Press("No Button");
  game->Seconds(0.5F);
  Press("Email Body");
  game->Type("More hats & a+");
  Press("Send Button");
  // The body is percent-encoded: a space becomes %20, the ampersand %26 and the plus %2B. A bare
  // ampersand would end the body field early.
  EXPECT_THAT(Environment::Current().openedUrls,
              testing::ElementsAre("mailto:support@example.com?subject=Zyla_Feedback&body=More%20hats%20%26%20a%2B"));
  // Sending feedback does not count as having rated, so the prompt may come up again, as it does
  // next.
  EXPECT_FALSE(RatingsPrompts::CheckHasAlreadyRated());

  lAsk();
  Press("Dont Ask");
  Back();
  lAsk();
  EXPECT_FALSE(game->CanTap("Yes Button"));
}

// However the prompt is closed, the home screen under it takes taps again, and its back key is the screen's again.
TEST_F(HomeJourney, AClosedRatingPromptLeavesTheScreenBelowWorking) {
  Arrive("{}");
  // Each row is one way out, step by step. The word back stands for the back key; the other steps
  // are names of buttons.
  const std::vector<std::vector<std::string_view>> lWays = {{"Question/Close Button"},
                                                            {"back"},
                                                            {"No Button", "Feedback/Close Button"},
                                                            {"No Button", "back"},
                                                            {"No Button", "Send Button"}};
  for (const std::vector<std::string_view>& lWay : lWays) {
    SCOPED_TRACE(fmt::format("{}", fmt::join(lWay, ", ")));
    Assets::Load<Template>("menus/RatingPrompt")->Instantiate();
    game->Seconds(0.5F);
    // Makes sure that the prompt does cover the gear, or the check after closing would pass
    // without a prompt.
    ASSERT_FALSE(game->CanTap("Settings Button"));
    for (const std::string_view lStep : lWay) lStep == "back" ? Back() : Press(lStep);
    EXPECT_TRUE(game->CanTap("Settings Button"));
  }
  // After five prompts the key must reach the home screen itself; one left listening would take it
  // first.
  Back();
  EXPECT_TRUE(game->CanTap("Stay Button")) << "the back key asks to quit, as on the bare home screen";
  EXPECT_FALSE(RatingsPrompts::CheckHasAlreadyRated());
}

// Yes asks for the platform's own review sheet, which this platform has not, then opens the store page; the prompts
// end there.
TEST_F(HomeJourney, LovingItOpensTheStorePageAndEndsThePrompts) {
  Arrive("{}");
  std::vector<std::string> lLines;
  Log::OnLine().Add(this, [&](LogLevel, const std::string& aLine) { lLines.push_back(aLine); });
  Assets::Load<Template>("menus/RatingPrompt")->Instantiate();
  game->Seconds(0.5F);
  EXPECT_TRUE(game->Shows("\"Love It!\" takes you to the store to rate us."));
  Press("Yes Button");
  // The listener writes to a local vector, so it is removed before that vector goes out of scope.
  Log::OnLine().Remove(this);
  EXPECT_THAT(lLines, testing::Contains("Native iOS review request wasn't performed due to incompatible platform."));
  EXPECT_THAT(Environment::Current().openedUrls, testing::ElementsAre("https://example.com/store/zyla-glamora"));
  EXPECT_TRUE(RatingsPrompts::CheckHasAlreadyRated());
  EXPECT_EQ(RatingsPrompts::HasRated, 999);
  EXPECT_TRUE(game->CanTap("Settings Button"));

  Assets::Load<Template>("menus/RatingPrompt")->Instantiate();
  game->Seconds(0.5F);
  EXPECT_FALSE(game->CanTap("Yes Button"));
  EXPECT_TRUE(game->CanTap("Settings Button"));
}

TEST_F(HomeJourney, ANewRankIsAnnouncedBeforeItsReward) {
  Arrive("{}");
  // Adding the whole threshold reaches the next rank whatever number of followers the save began
  // with.
  State().Followers().AddValue(State().Followers().NextFollowerThreshold());
  game->Settle();
  EXPECT_TRUE(game->Shows("Fresh Face"));
  Press("Rank Button");
  Press("Collect Button");
  // CurrentRank is already the new rank here, so this is the reward of the rank just announced.
  EXPECT_TRUE(State().UnlockableContent().Contains(State().Followers().CurrentRank().rewardItemId));
}

// The coins fly from the list's figure to the goal, which starts when they are there and is paid for once.
TEST_F(HomeJourney, AGoalsCoinsFlyToItBeforeItStarts) {
  Arrive(R"({"coins": 900, "match3Level": 12})");
  Press("Goals Holder - Shining Button/Button");
  const auto lFigure = [] { return Scenes::Find("Goal Coins")->Child("Label")->Get<Text>()->text; };
  // Tap does not settle, which leaves the coins in the air for the checks that follow.
  game->Tap("Goal Holder(Clone)[0]/Btn");
  EXPECT_FALSE(game->CanTap("Goal Holder(Clone)[0]/Btn")) << "a second tap pays nothing more";
  ASSERT_TRUE(game->WaitUntil([&] { return lFigure() != "900"; }, 2)) << "the figure counts down as they leave";
  // While the figure on the list is falling, the goal has not started and the saved coins are
  // still 900; only the display has moved.
  EXPECT_FALSE(StoryController::CurrentGoal());
  EXPECT_EQ(State().Coins().Value(), 900);
  game->Settle();
  ASSERT_TRUE(StoryController::CurrentGoal());
  // The cost is taken off once, although the button was tapped twice.
  EXPECT_EQ(State().Coins().Value(), 900 - StoryController::CurrentGoal()->CostValue());
}

// The goal asks for its level as the story comes to rest, which runs the visit again.
TEST_F(HomeJourney, AGoalTooDearOpensItsLevelInFrontOfTheDaysGift) {
  Arrive(R"({"coins": 0, "match3Level": 12, "calendarRewardClaimedToday": false})");
  Press("Goals Holder - Shining Button/Button");
  Press("Goal Holder(Clone)[0]/Btn");
  const MenuStack& lMenus = IHomeScreen::Find()->GetMenuStack();
  ASSERT_TRUE(lMenus.Current().As<UIStartMatch3Popup>());

  // The day's gift was waiting behind the level's popup and comes to the front when that one
  // closes.
  lMenus.Current()->Close();
  game->Settle();
  EXPECT_TRUE(lMenus.Current().As<CalendarRewardPopup>());
}

TEST_F(HomeJourney, PastTheLastLevelTheLevelButtonSaysMoreAreComing) {
  // Levels count from zero, so the number of levels is the first index with no level behind it.
  Arrive(fmt::format(R"({{"match3Level": {}}})", BuiltInLevelCount()));
  Press("Level Holder");
  EXPECT_TRUE(game->Shows("Coming Soon"));
  EXPECT_FALSE(IHomeScreen::Find()->GetMenuStack().Current().As<UIStartMatch3Popup>());
}

TEST_F(HomeJourney, TheVisitsPopupsBeginToOpenOnlyOnceTheCoverIsGone) {
  Boot(R"({"match3Level": 12, "calendarRewardClaimedToday": false})");
  int lOpened = 0;
  int lOpenedUnderCover = 0;
  bool lIsListening = false;
  Press("Start Button");
  StoryPlayer lPlayer(*game);
  lPlayer.skipsDialogue = true;
  lPlayer.PlayUntil([&] {
    if (!lIsListening && Scenes::ActiveName() == "Location") {
      // The condition is asked many times over. Without this flag each asking would add the
      // listeners again and one opening would be counted several times.
      lIsListening = true;
      // Inactive popups are included because those are the ones that have yet to open.
      for (const auto& lPopup : Scenes::FindAllOfType<PopupMenuController>(Search::IncludeInactive)) {
        lPopup->OnOpenStart.Add(this, [&] {
          ++lOpened;
          if (!LoadingController::Instance()->IsCoverGone()) ++lOpenedUnderCover;
        });
      }
    }
    return StoryPlayer::State() == "Idle";
  });
  // Closing one popup lets the next of the visit come up, so those are counted too.
  DismissPopups();
  EXPECT_GE(lOpened, 2);  // the calendar's gift and an offer at least
  EXPECT_EQ(lOpenedUnderCover, 0);
}

// The cover goes in one frame's animation. A tap in the next frame is taken before that frame's routines run, so the
// visit must not wait for them: a tap that leaves for the store would leave before the day's reset.
TEST_F(HomeJourney, TheDaysResetIsMadeBeforeTheHomeScreenTakesItsFirstTap) {
  Arrive(R"({"match3Level": 12})");
  Press("Zyla Bucks Holder");
  // A full day in seconds, which puts the stored reset time in the past while the store is open.
  game->Skip(86400);
  ASSERT_LT(State().DailyResetTimestamp(), PlayFabManager::ServerTime());
  game->Tap("Close Store Button");
  const auto lIsHomeOpen = [] { return Scenes::ActiveName() == "Location" && !LoadingController::IsInTheWay(); };
  // Goes one frame at a time to stop on the first frame in which a tap could land. Settling would
  // run on and hide a reset that came late. The 600 frames keep a failure from hanging.
  for (int i = 0; i < 600 && !lIsHomeOpen(); ++i) game->Frames(1);
  ASSERT_TRUE(lIsHomeOpen());
  EXPECT_GT(State().DailyResetTimestamp(), PlayFabManager::ServerTime());
  DismissPopups();
}

// A remote configuration that comes late builds the store's catalogue late. The offers wait for it.
TEST_F(HomeJourney, OffersDueBeforeTheCatalogueIsBuiltComeUpOnceItIs) {
  options.data = data.Path();
  options.save = R"({"match3Level": 12})";
  // The game is built here and not by Boot, so that the configuration is held back before the
  // first settle.
  game.emplace(options);
  ServiceFaults::Current().remoteConfigHeld = true;
  game->Settle();
  EnterHome();
  EXPECT_FALSE(State().SpecialOfferData().IsOfferActive("new_player_offer"));
  ServiceFaults::Current().remoteConfigHeld = false;
  game->Seconds(2);
  EXPECT_TRUE(State().SpecialOfferData().IsOfferActive("new_player_offer"));
  EXPECT_TRUE(IHomeScreen::Find()->GetMenuStack().Current().As<SpecialOfferMenuController>());
}

// A tip over the resting story puts off the visit. Once the tip is read, the screen has what a visit brings.
TEST_F(HomeJourney, TheVisitComesOnceAHomeTipIsRead) {
  // Each tip is paired with a level at which it is due and the flag that records it as read; the
  // save sets that flag to false.
  const std::pair<int, const char*> lTips[] = {{5, "saveFile_hasTutorialCompleted_ShowBank"},
                                               {12, "saveFile_hasTutorialCompleted_ShowStore"}};
  for (const auto& [lLevel, lFlag] : lTips) {
    SCOPED_TRACE(lFlag);
    Boot(fmt::format(R"({{"match3Level": {}, "{}": false}})", lLevel, lFlag));
    Press("Start Button");
    StoryPlayer(*game).PlayUntil([] { return StoryPlayer::State() == "Idle"; });
    // Were no tip to come up, the loop below would end at once and the waiting would go untested.
    ASSERT_NE(AwaitTutorialSlide(*game), nullptr);
    EXPECT_FALSE(State().SpecialOfferData().IsOfferActive("new_player_offer"));
    // However many slides the tip has, the visit waits for the last.
    while (AwaitTutorialSlide(*game)) {
      EXPECT_FALSE(State().SpecialOfferData().IsOfferActive("new_player_offer"));
      FollowTutorialSlide(*game);
    }
    EXPECT_TRUE(State().SpecialOfferData().IsOfferActive("new_player_offer"));
    DismissPopups();
    EXPECT_TRUE(game->CanTap("Offer Button 1"));
    EXPECT_TRUE(game->CanTap("Show Button"));
  }
}

TEST_F(HomeJourney, TheFirstShowOfADayIsFreeAndTheNextCostsTwenty) {
  // 19 is one short of the price: the first show is free, the second is refused, and with 20 it
  // goes through and leaves 0.
  Arrive(R"({"match3Level": 20, "zylaBucks": 19})");
  WalkTheCatwalk("Enter Free");
  EXPECT_EQ(State().Followers().Value(), 30);
  ASSERT_EQ(State().FashionShowData().SocialMediaPosts().size(), 1U);
  EXPECT_TRUE(State().FashionShowData().SocialMediaPosts()[0].LoadPhotoTexture());
  Press("Show Done Button");
  DismissPopups();

  Press("Show Button");
  Press("Enter Paid");
  // The refused entry must not leave the closet prepared for a show that was never paid for.
  EXPECT_FALSE(State().isCreationSceneEntryOverrideActive);
  Press("Show Close Button");
  State().ZylaBucks().SetValue(20);
  WalkTheCatwalk("Enter Paid");
  EXPECT_EQ(State().ZylaBucks().Value(), 0);
}

TEST_F(HomeJourney, TwentyStarsPayAndWornItemsCountHalfForTwoDays) {
  Arrive(R"({"match3Level": 20})");
  ItemCatalogue lCatalogue;
  // The catalogue is loaded by a routine over several frames, which needs a component to run on.
  Scenes::Find("/Location")->Get<Component>()->StartRoutine(LoadItemCatalogue(lCatalogue));
  ASSERT_TRUE(game->WaitUntil([&] { return !lCatalogue.IsEmpty(); }));
  FromJsonText(R"({"styleRewardPairs": [{"style": 6, "reward": {"currency": 2, "amount": 100}}]})",
               State().FashionShowData());
  // Dresses the player in exactly the named items, unlocking them first, then loads the home scene
  // as if returning from a show and gives back the coins it paid.
  const auto lCoinsForShowIn = [&](const std::vector<std::string>& aItemNames) {
    State().equippedClothingGuids.clear();
    for (const auto& [lId, lItem] : lCatalogue) {
      if (std::ranges::count(aItemNames, lItem.contentName) == 0) continue;
      State().UnlockableContent().TryAddUnlockableContent({.id = lId});
      State().equippedClothingGuids.push_back(lId);
    }
    // Starting from no coins, the value returned is the reward alone.
    State().Coins().SetValue(0);
    // Set before the scene is loaded, since the home screen has to find a show under way when it
    // starts.
    State().FashionShowData().fashionShowInSession = true;
    game->Execute("scene Location");
    game->Settle();
    EXPECT_TRUE(game->WaitUntil([&] { return game->CanTap("Show Done Button"); }));
    return State().Coins().Value();
  };

  EXPECT_EQ(lCoinsForShowIn({"cupcake_dress", "berry_bag", "bunny_ears", "crystal_heels"}), 0);
  EXPECT_EQ(lCoinsForShowIn({"sailor_top", "tutu", "mary_janes", "big_bow", "heart_shades"}), 100);

  const UnlockableContent& lFiveStarDress = lCatalogue.At("1f169667-3cc6-5229-aff4-717ee148e167");
  // Half of five is 2.5, which counts as 3.
  EXPECT_EQ(lFiveStarDress.GetCalculatedStarValue(Style::CUTE), 3);
  // Just over two days, so the item is past its rest and has its full five stars again.
  game->Skip(TimeSpan::FromDays(2.1).TotalSeconds());
  EXPECT_EQ(lFiveStarDress.GetCalculatedStarValue(Style::CUTE), 5);
}

}  // namespace
}  // namespace zyla
