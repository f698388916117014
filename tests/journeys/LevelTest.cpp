// Playing a level through real input, on small boards whose outcome is known.
#include <gmock/gmock.h>

#include <set>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Text.h"
#include "engine/ui/Dropdown.h"
#include "journeys/Journey.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/modifiers/Match3BubblePopTileModifier.h"
#include "match3/board/tiles/Match3Tile.h"
#include "match3/level/Match3Controller.h"
#include "playtest/game/Playtest.h"
#include "playtest/game/TutorialCommands.h"
#include "shell/audio/AudioManager.h"
#include "shell/bundles/AssetBundleManager.h"
#include "shell/loading/LoadingController.h"
#include "state/PersistentGameData.h"
#include "state/tuning/ABTestContoller.h"
#include "support/TempFolder.h"

namespace zyla {
namespace {

using Outcome = Match3Controller::Outcome;

// The three hearts' board, with every booster carried in and every elite booster allowed.
const std::string kBoard = fmt::format("\ncarry all\nelite all{}", kThreeHeartsBoard);

// Plays levels in the real match scene. The usual path is Boot, Enter to load the scene, then Deal
// to replace the loaded level with the small board. As an Owner the fixture can also subscribe to
// the game's events.
class LevelJourney : public testing::Test, public Owner {
 protected:
  // "{}" is a save without keys but not an empty string, so Boot takes it as a prepared save and
  // clears the currencies.
  void SetUp() override { Boot("{}"); }
  void TearDown() override { EXPECT_THAT(game->TakeErrors(), testing::IsEmpty()); }

  static PersistentGameData& State() { return *PersistentGameData::Instance(); }
  static Match3Controller& Level() { return *Scenes::FindOfType<Match3Controller>(); }
  static int Bucks() { return State().ZylaBucks().Value(); }
  static int Lives() { return State().Lives().Value(); }
  static bool MusicIsPaused() { return AudioManager::Instance()->Channels()["Music"].isPaused; }

  // With no argument the game starts again on what the last run left in the data folder, which is
  // how tests see what was really saved. With a save, bucks and coins are then set to zero, so
  // that later balances are what the test itself earned.
  void Boot(const std::string& aSave = "") {
    if (game) EXPECT_THAT(game->TakeErrors(), testing::IsEmpty());
    // Destroying the old game is what the tests mean by closing the window. It must happen before
    // the new one is built on the same folder.
    game.reset();
    game.emplace(PlaytestOptions{.data = data.Path(), .save = aSave});
    game->Settle();
    if (aSave.empty()) return;
    State().ZylaBucks().SetValue(0);
    State().Coins().SetValue(0);
  }

  // Past the teaching levels, so that no tutorial takes over.
  void Enter(int aIndex = 30) {
    // The index counts from zero: 9 is the tenth level. It is written before the scene loads,
    // because the scene picks its level from the saved state.
    State().match3Level = aIndex;
    LoadingController::Instance()->StartLoadToScene("Match3");
    game->Settle();
  }

  // A reward meter whose needle stops at once and whose ad is short, so that a claim can be timed.
  static void QuickMeter() {
    ABTestContoller::Instance()->Apply(
        "ZazudedazudeOverride",
        R"({"payload": [{"numNeedleJumps": 3, "adDelayMS": 900, "standardClaimDelayMS": 0, "needleSpeedMultiplier": 0}]})");
  }

  void Deal(int aMoves, int aHearts) {
    // kBoard begins with a line break, which ends the goals line. Deal(8, 3) gives "moves 8",
    // "goals heart 3", then the booster lines and the tiles.
    const std::string lText = fmt::format("moves {}\ngoals heart {}{}", aMoves, aHearts, kBoard);
    Level().InitializeExternalLevel(Match3LevelData::Parse(lText), 0, true);
    game->Settle();
  }

  void Swap(Vec2Int aFrom, Vec2Int aTo) {
    const Match3GameBoard& lBoard = *Level().GetGameBoard();
    // Only the drag is made, with no settling, so a caller can catch the outcome the moment it
    // changes.
    game->Drag(lBoard.ScreenPositionOf(aFrom), lBoard.ScreenPositionOf(aTo));
  }

  void Press(std::string_view aName) {
    game->Tap(aName);
    game->Settle();
  }

  void Back() {
    game->Back();
    game->Settle();
  }

  void WinWithSevenToSpare() {
    Deal(8, 3);
    // Moves the heart in the top row down between two others, so the second row starts h h h.
    // Those three meet the goal with the first of 8 moves, which leaves 7.
    Swap({1, 0}, {1, 1});
    // Waits for the outcome alone, not for the win screen; tests settle themselves if they need
    // it. A failed ASSERT leaves only this helper, and the test goes on.
    ASSERT_TRUE(game->WaitUntil([] { return Level().CurrentOutcome() == Outcome::Won; }));
  }

  // A swap that matches nothing is free, so trying them all spends every move.
  void UseUpMoves() {
    for (int i = 0; i < 400 && Level().CurrentOutcome() == Outcome::Undecided; ++i) {
      // Two steps go to each cell, one swap down and one to the right. Steps 0 and 1 try (0, 0),
      // step 2 moves on to (1, 0) and step 10 starts the second row. Fifty steps cover the 25
      // cells, so 400 allow eight passes. Swaps over the edge are skipped.
      const Vec2Int lCell{i / 2 % 5, i / 10 % 5};
      const Vec2Int lOther = lCell + (i % 2 == 0 ? Vec2Int{0, 1} : Vec2Int{1, 0});
      if (lOther.x < 5 && lOther.y < 5) Swap(lCell, lOther);
      if (i % 50 == 49) game->Seconds(3);  // time for a board without a move to be dealt again
      game->Settle();
    }
    ASSERT_EQ(Level().CurrentOutcome(), Outcome::Lost);
  }

  void Lose() {
    // One move cannot collect 999 hearts, so the level is bound to be lost.
    Deal(1, 999);
    UseUpMoves();
  }

  void SitThroughAd() {
    // The ad must be seen to be up first. Without this wait, the next one could succeed before the
    // ad had appeared, and nothing would have been watched.
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("Skip Ad Button"); }, 5));
    ASSERT_TRUE(game->WaitUntil([&] { return !game->Shows("Sandbox Ad"); }));
    game->Settle();
  }

  static int CountOnBoard(std::string_view aGuidStart) {
    int lCount = 0;
    for (int i = 0; i < 25; ++i) {
      // Index 7 is the cell (2, 1) on the five by five board. Cells without a tile are passed
      // over, and the guid is compared only by its start.
      const Ref<Match3Tile> lTile = Level().GetGameBoard()->GetGrid().GetTileOnGrid({i % 5, i / 5});
      if (lTile && lTile->Guid().starts_with(aGuidStart)) ++lCount;
    }
    return lCount;
  }

  TempFolder data;
  std::optional<Playtest> game;
};

TEST_F(LevelJourney, TheStandardClaimPaysAndAdvancesForGood) {
  Enter();
  WinWithSevenToSpare();
  game->Settle();
  EXPECT_EQ(Bucks(), 0);
  Press("Standard Claim Button");
  EXPECT_TRUE(game->CanTap("Continue Button"));

  // The new game reads its state from the folder, so the figures below prove that the claim was
  // saved and not just shown. The level goes from 30 to 31.
  Boot();
  EXPECT_EQ(Bucks(), 17);
  EXPECT_EQ(State().Coins().Value(), 100);
  EXPECT_EQ(State().match3Level, 31);
  EXPECT_EQ(State().winStreak, 1);
}

// The board's own bucks lie beneath the dimmer that the win screen brings, under those of the currency bar.
TEST_F(LevelJourney, TheWinningsLandOnOneBucksFigureThatEndsOnTheBalance) {
  Enter();
  WinWithSevenToSpare();
  game->Settle();
  Press("Standard Claim Button");
  const auto lBucksShown = [&] {
    // Pairs each text with its left edge, so two figures at different places count as two even
    // when both read "17". One entry means that a single figure is left.
    std::set<std::pair<std::string, int>> lShown;
    for (const UiItem& lItem : game->Ui()) {
      if (lItem.path.ends_with("Bucks/Label")) lShown.emplace(lItem.text, static_cast<int>(lItem.rect.min.x));
    }
    return lShown;
  };
  EXPECT_TRUE(game->WaitUntil([&] { return lBucksShown().size() == 1 && lBucksShown().begin()->first == "17"; }, 10))
      << testing::PrintToString(lBucksShown());
}

// 17 bucks and 100 coins: 8 whole icons of 2 bucks and one more, 10 whole icons of 10 coins and one more.
TEST_F(LevelJourney, TheWinningsCountUpThenEachKindFliesOneIconMoreThanItsWholeOnes) {
  Enter();
  const auto lText = [](const char* aPath) { return Scenes::Find(aPath)->Get<Text>()->GetText(); };
  const auto lIconsInFlight = [] {
    int lCount = 0;
    for (const Ref<Object>& lIcon : Scenes::Find("Flying Icons")->Children()) lCount += lIcon->IsActiveSelf() ? 1 : 0;
    return lCount;
  };
  WinWithSevenToSpare();
  EXPECT_TRUE(game->WaitUntil([] { return Scenes::Find("Confetti")->Get<ParticleSystem>()->ParticleCount() > 0; }));
  // Collects each distinct text seen while waiting. A total shown at once would leave very few
  // entries, while one that counts up leaves many.
  std::set<std::string> lCounted;
  ASSERT_TRUE(game->WaitUntil([&] {
    lCounted.insert(lText("Winnings/Bucks/Amount"));
    return game->CanTap("Standard Claim Button");
  }));
  EXPECT_EQ(lText("Winnings/Coins/Amount"), "+100");
  EXPECT_GT(lCounted.size(), 3U) << "counted up, not shown at once";
  EXPECT_TRUE(lCounted.contains("+17"));
  EXPECT_TRUE(Scenes::Find("Winner")->IsActiveSelf());

  // Tap and not Press, since settling could let the icons land before they are counted.
  game->Tap("Standard Claim Button");
  ASSERT_TRUE(game->WaitUntil([&] { return lIconsInFlight() > 0; }));
  EXPECT_EQ(lIconsInFlight(), 9 + 11);
  ASSERT_TRUE(game->WaitUntil([&] { return lIconsInFlight() == 0; }, 15));
  EXPECT_EQ(lText("Bar Bucks/Label"), "17");
  EXPECT_EQ(lText("Bar Coins/Label"), "100");
}

TEST_F(LevelJourney, ClosingTheWindowOnAnUnclaimedWinStillPaysAndScoresIt) {
  Enter();
  int lAnnounced = 0;
  // The handler counts announcements across the restart. The count is still 0 when the win is
  // unclaimed and must be exactly 1 after Boot, so the win is scored once and not again at the
  // next start.
  Match3Controller::OnLevelWin().Add(this, [&] { ++lAnnounced; });
  WinWithSevenToSpare();
  EXPECT_EQ(lAnnounced, 0);

  Boot();
  EXPECT_EQ(lAnnounced, 1);
  EXPECT_EQ(Bucks(), 17);
  EXPECT_EQ(State().Coins().Value(), 100);
  EXPECT_EQ(State().match3Level, 31);
  EXPECT_EQ(Lives(), 5);
}

TEST_F(LevelJourney, TheMultipliedClaimCostsAWholeAdAndOnlyTheFirstClaimCounts) {
  Enter();
  QuickMeter();
  WinWithSevenToSpare();
  // The shortened meter comes to rest on x5, so the multiplied claim is worth 5 * 17 = 85 bucks.
  ASSERT_TRUE(game->WaitUntil([&] { return game->Shows("CLAIM x5"); }));
  Press("Claim Button");
  EXPECT_TRUE(MusicIsPaused());
  Press("Skip Ad Button");
  EXPECT_FALSE(MusicIsPaused());
  game->Seconds(3);
  // The skipped ad has paid nothing, not even the standard amount, and both ways to claim remain
  // open.
  EXPECT_EQ(Bucks(), 0);
  EXPECT_TRUE(game->CanTap("Standard Claim Button"));

  game->Seconds(5);  // for the next ad to be ready
  game->Tap("Claim Button");
  SitThroughAd();
  // A second claim after the ad was watched. If it counted too, the balance would be 85 + 17 =
  // 102.
  game->Tap("Standard Claim Button");
  game->Seconds(3);
  EXPECT_EQ(Bucks(), 85);
}

// Between the end of the ad and the claim the meter waits a little. An ad watched to its end has earned the multiplied
// claim, so neither the window closing nor the meter going away in that wait may leave the standard amount paid.
TEST_F(LevelJourney, AWatchedAdsClaimIsPaidEvenIfTheMeterIsLeftWhileItWaits) {
  // Plays up to the wait between ad and claim, checks that nothing is paid yet, then interrupts.
  // The multiplied 85 must be there after either interruption.
  const auto lWatchThen = [&](const std::function<void()>& aInterrupt) {
    Enter();
    QuickMeter();
    WinWithSevenToSpare();
    ASSERT_TRUE(game->WaitUntil([&] { return game->Shows("CLAIM x5"); }));
    game->Tap("Claim Button");
    SitThroughAd();
    ASSERT_EQ(Bucks(), 0) << "the claim waits";
    aInterrupt();
    EXPECT_EQ(Bucks(), 85);
  };
  lWatchThen([&] { Boot(); });
  // Boot without a save keeps the 85 bucks of the first round, so they are cleared before the
  // second one.
  State().ZylaBucks().SetValue(0);
  lWatchThen([&] {
    Scenes::Find("Reward Meter")->SetActive(false);
    game->Frames(2);
  });
}

TEST_F(LevelJourney, AChildsMultipliedClaimComesWithoutAnAd) {
  State().isKid = true;
  Enter();
  WinWithSevenToSpare();
  ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("Claim Button"); }));
  EXPECT_FALSE(game->Shows("Claim Ad Icon"));
  game->Tap("Claim Button");
  game->Seconds(3);
  EXPECT_FALSE(game->Shows("Sandbox Ad"));
  // The meter runs on its usual tuning here, so the multiplier is not fixed and the test asks only
  // for more than the standard 17.
  EXPECT_GT(Bucks(), 17);
}

// The shipped tuning: the needle ticks from zone to zone while it swings, then rests until the player claims.
TEST_F(LevelJourney, TheMetersNeedleTicksOnlyWhileItSwings) {
  Enter();
  WinWithSevenToSpare();
  ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("Claim Button"); }));
  const auto lTicks = [&] {
    int lCount = 0;
    const Json lSounds = game->TakeSounds();
    for (const Json& lSound : lSounds.Items()) lCount += lSound["clip"].AsString() == "ui/Tick" ? 1 : 0;
    return lCount;
  };
  // Taking the sounds empties the list. This call throws away the ticks heard so far, so that the
  // next one counts only those of the following six seconds.
  lTicks();
  game->Seconds(6);
  EXPECT_GE(lTicks(), 4) << "four sweeps over the zones";
  game->Seconds(10);
  EXPECT_EQ(lTicks(), 0);
  EXPECT_TRUE(game->CanTap("Claim Button"));
}

TEST_F(LevelJourney, AStreetGoalsLevelPaysNothingAndKeepsTheStreak) {
  State().winStreak = 2;
  // 40 is the player's own level and must be set before the street goal brings in level 30. Enter
  // writes 30 to the same field, yet 40 has to be back after the win, with the streak untouched.
  State().match3Level = 40;
  State().SetMatch3LevelForStreetGoal(30, 0);
  Enter();
  WinWithSevenToSpare();
  game->Settle();
  EXPECT_TRUE(game->CanTap("Continue Button"));
  EXPECT_EQ(Bucks(), 0);
  EXPECT_EQ(State().match3Level, 40);
  EXPECT_EQ(State().winStreak, 2);
}

TEST_F(LevelJourney, TheFirstRequestToLeaveTheTenthLevelAsksForARating) {
  Enter(9);
  // This level has a tutorial, which must be over before the test's board is dealt and dragged on.
  FinishTutorial(*game);
  game->Settle();
  WinWithSevenToSpare();
  game->Settle();
  Press("Standard Claim Button");
  Back();
  EXPECT_TRUE(game->CanTap("Yes Button"));
  // The first Back brings up the question instead of leaving, so the match scene is still the
  // active one.
  EXPECT_EQ(Scenes::ActiveName(), "Match3");
}

TEST_F(LevelJourney, ContinuesRiseInPriceEvenAcrossARetry) {
  State().ZylaBucks().SetValue(300);
  Enter();
  Lose();
  // The first continue costs 50 and the second 75: 300 becomes 250, then 175. The one after the
  // retry costs 100 and leaves 75, so a retry does not bring the price back down.
  for (const int lLeft : {250, 175}) {
    Press("Buy Moves Button");
    EXPECT_EQ(Bucks(), lLeft);
    EXPECT_EQ(Level().SwapsRemaining(), 5);
    UseUpMoves();
  }
  Back();
  EXPECT_EQ(Lives(), 4);
  Press("Retry Button");
  Back();
  Press("Stay Button");
  UseUpMoves();
  Press("Buy Moves Button");
  EXPECT_EQ(Bucks(), 75);
}

TEST_F(LevelJourney, ARetryPutsEveryObjectiveAndTheMovesBack) {
  Enter();
  Deal(1, 999);
  // This swap is sure to match hearts, which brings the goal below 999. Only then does the later
  // check show that the retry restored it.
  Swap({1, 0}, {1, 1});
  ASSERT_TRUE(game->WaitUntil([] { return Level().CurrentOutcome() == Outcome::Lost; }));
  EXPECT_LT(Level().Objectives().Find("heart")->remaining, 999);
  Back();
  Press("Retry Button");
  EXPECT_EQ(Level().Objectives().Find("heart")->remaining, 999);
  EXPECT_EQ(Level().SwapsRemaining(), 1);
  EXPECT_TRUE(game->Shows("999"));
}

TEST_F(LevelJourney, AContinueAddsToTheMovesLeftAfterAnEscape) {
  State().ZylaBucks().SetValue(50);
  Enter();
  // Puts a K in place of the last tile of the top row. The piece gets away and loses the level
  // with moves still left, which ends UseUpMoves early. The replaced text must match that row of
  // the shared board exactly.
  Level().InitializeExternalLevel(
      Match3LevelData::Parse(ReplaceAll(fmt::format("moves 9\ngoals heart 99{}", kBoard), "s h b g w", "s h b g K")), 0,
      true);
  game->Settle();
  UseUpMoves();
  const int lLeft = Level().SwapsRemaining();
  ASSERT_GT(lLeft, 0);
  EXPECT_TRUE(game->Shows("One Got Away!"));
  Press("Buy Moves Button");
  // The five bought moves are added to what was left. They do not replace it.
  EXPECT_EQ(Level().SwapsRemaining(), lLeft + 5);
}

// The classic menu's ad gives the moves without deciding the level again, and a skipped one gives nothing.
TEST_F(LevelJourney, TheClassicMenusAdGivesFiveMovesOnlyWhenWatched) {
  Enter();
  Lose();
  EXPECT_TRUE(game->Shows("PLAY AD"));
  Press("Moves Ad Button");
  EXPECT_TRUE(MusicIsPaused());
  Press("Skip Ad Button");
  EXPECT_FALSE(MusicIsPaused());
  EXPECT_EQ(Level().CurrentOutcome(), Outcome::Lost);
  // A default DateTime means that no watched ad has been recorded; the skipped one must leave it
  // so.
  EXPECT_EQ(State().AdData().Match3ContinueAdWatched(), DateTime());

  Press("Moves Ad Button");
  SitThroughAd();
  EXPECT_EQ(Level().CurrentOutcome(), Outcome::Undecided);
  EXPECT_EQ(Level().SwapsRemaining(), 5);
  EXPECT_FALSE(MusicIsPaused());
  EXPECT_NE(State().AdData().Match3ContinueAdWatched(), DateTime());
}

TEST_F(LevelJourney, GivingUpWarnsOfTheStreakAndCostsOneLifeOnce) {
  Enter();
  Deal(1, 999);
  // Set after the deal, because a streak of 2 at the deal would put boosters on the board. The
  // first Back only warns, the second gives up and costs the life, and the restart must not charge
  // for it again.
  State().winStreak = 2;
  UseUpMoves();
  Back();
  EXPECT_TRUE(game->Shows("lose your win streak"));
  EXPECT_EQ(Lives(), 5);
  Back();
  EXPECT_TRUE(game->CanTap("Retry Button"));

  Boot();
  EXPECT_EQ(Lives(), 4);
  EXPECT_EQ(State().winStreak, 0);
}

TEST_F(LevelJourney, ClosingTheWindowMidLevelCostsALifeThatReturnsInHalfAnHour) {
  State().winStreak = 1;
  Enter(13);
  Boot();
  EXPECT_EQ(Lives(), 4);
  EXPECT_EQ(State().winStreak, 0);
  // 1780 seconds are just short of the half hour and 20 more complete 1800. The frames after each
  // skip let the game act on the new time.
  game->Skip(1780);
  game->Frames(2);
  EXPECT_EQ(Lives(), 4);
  game->Skip(20);
  game->Frames(2);
  EXPECT_EQ(Lives(), 5);
}

// A kill is how most games end on a phone. Each unfinished attempt costs its life once, at the next start.
TEST_F(LevelJourney, AKillMidLevelCostsALifeAtTheNextStartAndAKillAfterAWinDoesNot) {
  State().winStreak = 2;
  // Two unfinished attempts in a row bring the lives from 5 to 4 and then to 3. The plain restart
  // after the loop has no attempt behind it and must charge nothing.
  for (int lKills = 1; lKills <= 2; ++lKills) {
    Enter(13);
    game->Kill();
    Boot();
    EXPECT_EQ(Lives(), 5 - lKills);
    EXPECT_EQ(State().winStreak, 0);
  }
  Boot();
  EXPECT_EQ(Lives(), 3) << "charged once";

  Enter();
  WinWithSevenToSpare();
  game->Frames(2);
  game->Kill();
  Boot();
  EXPECT_EQ(Lives(), 3);

  // No such level exists, so no attempt ever began and there is none to charge for.
  Enter(9999);
  game->Kill();
  Boot();
  EXPECT_EQ(Lives(), 3) << "a level that never loaded";

  Enter();
  // Given before the deal, so that the attempt cut short by the kill starts under unlimited lives.
  State().Lives().InfiniteLives().SetValue(5400);
  Deal(8, 3);
  game->Kill();
  Boot();
  EXPECT_EQ(Lives(), 3) << "unlimited lives";
}

TEST_F(LevelJourney, UnlimitedLivesSpareTheLifeButNotTheStreak) {
  Enter();
  // 5400 seconds, shown as "1h, 30m". One frame is enough for the labels to follow.
  State().Lives().InfiniteLives().SetValue(5400);
  game->Frames(1);
  EXPECT_TRUE(game->Shows("∞"));
  EXPECT_TRUE(game->Shows("1h, 30m"));
  Lose();
  // Set once the level is lost, since a streak of 3 at the deal would add boosters and moves.
  State().winStreak = 3;
  Back();
  EXPECT_EQ(Lives(), 5);
  EXPECT_EQ(State().winStreak, 0);
}

TEST_F(LevelJourney, TheLastLifeCanBeEarnedBackOnceInTwoHours) {
  State().isKid = true;
  State().Lives().SetValue(1);
  Enter();
  Lose();
  Back();
  Press("Life Ad Button");
  // Giving up took the last life and the ad gave one back, so the balance is 1 again, enough for
  // the retry.
  EXPECT_EQ(Lives(), 1);
  Press("Retry Button");
  UseUpMoves();
  Back();
  // Only the start of the countdown is compared, since the seconds depend on how long the second
  // loss took.
  EXPECT_TRUE(game->Shows("01:59:"));
  EXPECT_FALSE(game->CanTap("Life Ad Button"));
}

TEST_F(LevelJourney, TheStoreBehindTheAgeGateReturnsToTheMenuBefore) {
  State().isKid = true;
  Enter();
  Lose();
  Press("Buy Moves Button");
  EXPECT_TRUE(game->CanTap("Confirm Age"));
  // Picks a year by its index in the list, far enough down for the gate to let the player into the
  // store.
  Scenes::Find("Age Gate")->Descendant("Year")->Get<Dropdown>()->SetValue(40);
  Press("Confirm Age");
  EXPECT_FALSE(game->CanTap("Buy Moves Button"));
  Back();
  EXPECT_TRUE(game->CanTap("Buy Moves Button"));
  // Back closed only the store. Had it counted as giving up, a life would be gone.
  EXPECT_EQ(Lives(), 5);
}

TEST_F(LevelJourney, BucksBoughtInTheStorePayForMoreMoves) {
  Enter();
  Lose();
  Press("Buy Moves Button");
  // Other cards may have a button of the same name, so the full path picks the one on this card.
  Press(Scenes::Find("bucks_pack_1 Card")->Descendant("Buy Button")->Path());
  Press("Confirm Purchase Button");
  Press("Collect Button");
  Back();
  const int lBought = Bucks();
  Press("Buy Moves Button");
  EXPECT_EQ(Bucks(), lBought - 50);
  EXPECT_EQ(Level().CurrentOutcome(), Outcome::Undecided);
}

TEST_F(LevelJourney, EliteBoostersBoughtMidLevelCanBeUsedAtOnce) {
  Enter();
  Deal(8, 99);
  // The first press arms the booster and the tap on the middle cell (2, 2) uses it.
  const auto lUse = [&](std::string_view aButton) {
    Press(aButton);
    game->Tap(Level().GetGameBoard()->ScreenPositionOf({2, 2}));
    game->Settle();
  };
  State().ZylaBucks().SetValue(500);
  Press("JetBooster");
  Press("Buy Booster Button");
  const int lJets = State().EliteBoosters()[1]->Value();
  lUse("JetBooster");
  EXPECT_EQ(State().EliteBoosters()[1]->Value(), lJets - 1);

  // Entry 0 belongs to the blocked booster and entry 1 to the jet. The stock starts at zero, so
  // two added and one used leave 1. Neither booster spends any of the 8 moves.
  State().EliteBoosters()[0]->AddValue(2);  // as a bundle from the store does
  lUse("BlockedBooster");
  EXPECT_EQ(State().EliteBoosters()[0]->Value(), 1);
  EXPECT_EQ(Level().SwapsRemaining(), 8);
}

TEST_F(LevelJourney, AWinDropsTwiceItsBucksIntoTheBank) {
  Enter();
  WinWithSevenToSpare();
  game->Settle();
  Press("Standard Claim Button");
  // Twice the standard 17 bucks.
  EXPECT_TRUE(game->Shows("+34"));
  Press("Continue Button");
  EXPECT_EQ(State().Bank().Value(), 34);
}

TEST_F(LevelJourney, ABubblePopsForAnAdAndStaysWithoutOne) {
  Enter();
  Deal(8, 99);
  Level().GetGameBoard()->SpawnBubblePop();
  game->Settle();
  const auto lBubble = Scenes::FindOfType<Match3BubblePopTileModifier>();
  // The bubble lies on the board and not among the buttons, so it is tapped at the screen position
  // of its place in the world.
  const auto lTapBubble = [&] {
    game->Tap(Camera::Main()->WorldToScreen(lBubble->GetObject().WorldPosition()));
    game->Seconds(1);
  };
  lTapBubble();
  Press("Bubble Cancel Button");
  ASSERT_TRUE(lBubble->IsIntact());

  lTapBubble();
  game->Tap("Bubble Ad Button");
  game->Seconds(6);
  EXPECT_FALSE(lBubble->IsInPlay());
  EXPECT_FALSE(IBubblePopPrompt::Find()->IsPopupActive());
  EXPECT_EQ(Level().SwapsRemaining(), 8);
}

TEST_F(LevelJourney, StreaksBringTheirBoostersAndMoves) {
  Enter();
  // Each row holds the streak, the carpets, the lipsticks and the moves. A streak of 3 keeps the
  // boosters of 2 and adds three moves: 8 + 3 = 11. The streak is written before the deal, which
  // is when it takes effect.
  for (const auto [lStreak, lCarpets, lLipsticks, lMoves] :
       {std::array{0, 0, 0, 8}, {1, 1, 0, 8}, {2, 1, 1, 8}, {3, 1, 1, 11}}) {
    SCOPED_TRACE(lStreak);
    State().winStreak = lStreak;
    Deal(8, 99);
    game->Seconds(6);
    EXPECT_EQ(CountOnBoard("carpet"), lCarpets);
    EXPECT_EQ(CountOnBoard("lipstick"), lLipsticks);
    EXPECT_EQ(Level().SwapsRemaining(), lMoves);
  }
}

// A board of boosters has no plain tile for the streak's boosters, or for a brought camera at a retry, to replace: they
// go to the player's stock, and a note says so.
TEST_F(LevelJourney, BoostersWithoutRoomGoToTheStockWithANote) {
  Enter();
  State().winStreak = 2;
  const int lCarpets = State().BoosterCarpet().Value();
  const int lLipsticks = State().BoosterLipstick().Value();
  // Camera and lipstick tiles fill all nine cells. A streak of 2 brings one carpet and one
  // lipstick, so each stock must grow by one.
  Level().InitializeExternalLevel(Match3LevelData::Parse("moves 8\ngoals heart 9\ncolors heart, star, bag\n"
                                                         "boosters all\ncarry all\ntiles\nC L C\nL C L\nC L C\n"),
                                  0, true);
  ASSERT_TRUE(game->WaitUntil([&] { return game->Shows("went back to your boosters"); }, 8));
  EXPECT_TRUE(game->Shows("No room on the board, so your Red Carpet and Lipstick went back to your boosters."));
  EXPECT_EQ(State().BoosterCarpet().Value(), lCarpets + 1);
  EXPECT_EQ(State().BoosterLipstick().Value(), lLipsticks + 1);
  game->Seconds(5);
  EXPECT_FALSE(game->Shows("went back to your boosters")) << "it goes by itself";

  // Without a streak only the chosen camera is left to place. The retry must end with the stock at
  // 1, as it began, and with a note that names the camera alone.
  State().winStreak = 0;
  State().BoosterCameras().SetValue(1);
  State().bonusCameraBooster = true;
  Level().RetryLevelSameSeed();
  EXPECT_TRUE(game->WaitUntil(
      [&] { return game->Shows("No room on the board, so your Camera went back to your boosters."); }, 1));
  EXPECT_EQ(State().BoosterCameras().Value(), 1);
}

// The match beside the shoebox breaks it, and the heart on the paper tears its only sheet.
TEST_F(LevelJourney, ShoeboxesAndPaperCountTowardTheirGoalsWhenTheyGive) {
  Enter();
  // The cover is on (0, 0), right above the first heart of the match, and the sheet is on (2, 1),
  // under the third. One swap therefore meets all three goals.
  const std::string lText = fmt::format(
      "moves 8\ngoals heart 3, shoebox 1, paper 1{}\ncovers\n1 . . . .\n. . . . .\n. . . . .\n. . . . .\n"
      ". . . . .\nlayers\n. . . . .\n. . 1 . .\n. . . . .\n. . . . .\n. . . . .\n",
      kBoard);
  Level().InitializeExternalLevel(Match3LevelData::Parse(lText), 0, true);
  game->Settle();
  ASSERT_EQ(Level().Objectives().Count(), 3);
  Swap({1, 0}, {1, 1});
  ASSERT_TRUE(game->WaitUntil([] { return Level().CurrentOutcome() == Outcome::Won; }));
  for (const std::string lGoal : {"shoebox", "paper"}) {
    const auto* lObjective = Level().Objectives().Find(lGoal);
    ASSERT_NE(lObjective, nullptr) << lGoal;
    EXPECT_EQ(lObjective->remaining, 0) << lGoal;
  }
}

TEST_F(LevelJourney, ABoosterIsBoughtChosenPaidAtTheStartAndPlaced) {
  State().ZylaBucks().SetValue(1000);
  Enter();
  Lose();
  Back();
  Press("Setup Camera");
  Press("Buy Booster Button");
  const int lOwned = State().BoosterCameras().Value();
  EXPECT_GT(lOwned, 0);
  EXPECT_LT(Bucks(), 1000);
  Press("Setup Camera");
  // Choosing the booster takes nothing from the stock. One is spent when the retry starts, and
  // exactly one camera then stands on the board.
  EXPECT_EQ(State().BoosterCameras().Value(), lOwned);
  Press("Retry Button");
  EXPECT_EQ(State().BoosterCameras().Value(), lOwned - 1);
  EXPECT_EQ(CountOnBoard("camera"), 1);
}

TEST_F(LevelJourney, AMissingLevelFailsCleanlyAndTheNextOneLoads) {
  // TearDown also demands that this failed load logs no error. The scene must stay usable, since
  // level 0 is then loaded into it without entering again.
  Enter(9999);
  EXPECT_EQ(Level().CurrentLoadingState(), Match3Controller::LoadingState::Failed);
  EXPECT_FALSE(AssetBundleManager::Instance()->IsBundleLoaded("level_organizer"));
  EXPECT_TRUE(game->CanTap("Home Button"));
  State().match3Level = 0;
  Level().LoadCurrentLevelFromSave();
  game->Settle();
  EXPECT_EQ(Level().CurrentLoadingState(), Match3Controller::LoadingState::Success);
}

}  // namespace
}  // namespace zyla
