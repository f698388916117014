/*
 * Checks the rules of the player's state that depend on the day, the clock or progress: the daily
 * reset, street goals, the bank's dot, the collectible event, the pet crate, clothes and
 * referrals. Tests either change the fresh state or start from a save written as JSON, then move
 * the clock and look at the state again. Tune supplies the payloads that remote tuning would.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/platform/Random.h"
#include "state/support/GameStateTest.h"

namespace zyla {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PlayerRulesTest = GameStateTest;

constexpr double kHour = 3600;

TEST_F(PlayerRulesTest, OnlyANewPlayersFirstResetPaysTheStartingBucks) {
  State().PerformDailyReset();
  EXPECT_EQ(State().ZylaBucks().Value(), 100);
  Game().Frames(1);
  Restart(24 * kHour);
  State().PerformDailyReset();
  EXPECT_EQ(State().ZylaBucks().Value(), 100);

  // A save that already has level 2 belongs to a player who isn't new, so the reset pays nothing
  // and yet counts the starting cash as dealt with.
  StartWithSave(R"({"match3Level":2})");
  State().PerformDailyReset();
  EXPECT_EQ(State().ZylaBucks().Value(), 0);
  EXPECT_TRUE(State().CheckStartingCash());
}

TEST_F(PlayerRulesTest, TheEconomyPayloadSetsTheStartingBucks) {
  Tune("EconomyOverride", R"({"startingCash":250})");
  State().PerformDailyReset();
  EXPECT_EQ(State().ZylaBucks().Value(), 250);
}

TEST_F(PlayerRulesTest, StayingAwayCostsTheStreakAndThenFollowers) {
  // Days late, then the streak and followers that remain. One day late ends the streak of 4, and
  // two days late also take 12 of the 1234 followers.
  const std::tuple<int, int, int> kDaysLateStreakAndFollowers[] = {{0, 4, 1234}, {1, 0, 1234}, {2, 0, 1222}};
  for (const auto& [lDaysLate, lStreak, lFollowers] : kDaysLateStreakAndFollowers) {
    // Doubled braces are how the format string writes a single one. The stamp is the midnight at
    // which the reset fell due, so 0 days late means due since the start of today.
    StartWithSave(fmt::format(R"({{"dailyLoginStreak":4,"followers":1234,"dailyResetTime":"{}"}})",
                              Now().Date().AddDays(-lDaysLate).ToString()));
    State().PerformDailyReset();
    EXPECT_EQ(State().dailyLoginStreak, lStreak) << lDaysLate;
    EXPECT_EQ(State().Followers().Value(), lFollowers) << lDaysLate;
    EXPECT_EQ(State().DailyResetTimestamp(), Now().Date().AddDays(1));
  }
}

// A stamp that can't be read says nothing of the player's absence; one that a clock far ahead left behind would hold
// the resets back until that day.
TEST_F(PlayerRulesTest, AnUnknownOrFarResetTimeIsSetFromTheClock) {
  for (const std::string lStamp : {"", "soon", "2031-06-01T00:00:00Z", "9999-12-31T00:00:00Z"}) {
    StartWithSave(fmt::format(R"({{"dailyLoginStreak":4,"followers":1234,"dailyResetTime":"{}"}})", lStamp));
    // The two dates are far ahead and the other two stamps can't be read. The first character is
    // enough to tell them apart.
    const bool lIsFar = lStamp.starts_with('2') || lStamp.starts_with('9');
    // A far stamp has been replaced by tomorrow's midnight on loading, so no reset is due. An
    // unreadable one makes the reset due, and performing it sets the same midnight without a
    // penalty.
    EXPECT_EQ(State().IsDailyResetDue(), !lIsFar) << lStamp;
    if (!lIsFar) State().PerformDailyReset();
    EXPECT_EQ(State().dailyLoginStreak, 4) << lStamp;
    EXPECT_EQ(State().Followers().Value(), 1234) << lStamp;
    EXPECT_EQ(State().DailyResetTimestamp(), Now().Date().AddDays(1)) << lStamp;
  }
  // Within a day the stamp stands.
  StartWithSave(fmt::format(R"({{"dailyResetTime":"{}"}})", Now().AddHours(23).ToString()));
  EXPECT_FALSE(State().IsDailyResetDue());
  // The expected time goes through the stored text too, so that precision lost in writing can't
  // make the two differ.
  EXPECT_EQ(State().DailyResetTimestamp(), ReadStoredDate(Now().AddHours(23).ToString()));
}

TEST_F(PlayerRulesTest, TheResetStartsTheDayAfreshButWaitsForAShow) {
  PersistentGameData& lState = State();
  const EventCounter lPerks(lState.OnPerksDue);
  lState.MarkStoreDailyRewardRevealed(150);
  lState.AdData().MarkMonteAsClaimed();
  // The second shuffle brings the cost to 20, which makes it visible whether the reset has put it
  // back to 10.
  lState.RefreshStreetGoalShuffleData(true);
  lState.RefreshStreetGoalShuffleData(true);
  lState.FashionShowData().fashionShowInSession = true;
  // With a show in session the reset does nothing yet. The perks event is counted over both calls
  // and must come to 1, so this call may not raise it.
  lState.PerformDailyReset();
  EXPECT_EQ(lState.streetGoalShuffleCost, 20);

  lState.FashionShowData().fashionShowInSession = false;
  lState.PerformDailyReset();
  EXPECT_EQ(lState.streetGoalShuffleCost, 10);
  EXPECT_FALSE(lState.StoreDailyRewardRevealedButUnclaimed());
  EXPECT_FALSE(lState.AdData().MonteRewardClaimed());
  EXPECT_FALSE(lState.FashionShowData().StyleRewardPairs().empty());
  EXPECT_EQ(lPerks.count, 1);
}

TEST_F(PlayerRulesTest, AStreetGoalsLevelLeavesProgressAndStreakAlone) {
  PersistentGameData& lState = State();
  lState.SetMatch3LevelComplete(41);
  // The second street goal replaces the first. The level to play becomes 7, while the player's own
  // progress stays at 42, the level after the 41 just won.
  lState.SetMatch3LevelForStreetGoal(6, 0);
  lState.SetMatch3LevelForStreetGoal(7, 1);
  EXPECT_EQ(lState.match3Level, 7);
  EXPECT_EQ(lState.Match3LevelProgress(), 42);
  // Giving up a street goal's level doesn't cost the streak, which still stands at the 1 that
  // level 41 earned.
  lState.TryClearMatch3WinStreak();
  lState.SetMatch3LevelComplete(7);
  // Winning level 7 returns the player to level 42 and leaves no street goal's level to clear, so
  // the last call reports false.
  EXPECT_EQ(lState.match3Level, 42);
  EXPECT_EQ(lState.winStreak, 1);
  EXPECT_TRUE(lState.streetGoalRuntimeData.didWin);
  EXPECT_TRUE(lState.completedStreetGoalMatch3Levels.Contains(7));
  EXPECT_FALSE(lState.ClearMatch3StreetGoalLevel());
}

TEST_F(PlayerRulesTest, AStreetGoalsSlotCoolsDownForTwoHours) {
  const EventCounter lReminders(State().OnReminderRequested);
  State().SetStreetGoalCooldown(2);
  EXPECT_FALSE(State().GetStreetGoalCooldownInfoForSlot(0));
  // One second short of two hours the slot is still cooling down, and the next second completes
  // it. Setting the cooldown again starts a full two hours.
  Game().Skip(2 * kHour - 1);
  EXPECT_FALSE(State().GetStreetGoalCooldownInfoForSlot(2)->CheckCooldownComplete());
  Game().Skip(1);
  EXPECT_TRUE(State().GetStreetGoalCooldownInfoForSlot(2)->CheckCooldownComplete());
  State().SetStreetGoalCooldown(2);
  EXPECT_EQ(State().GetStreetGoalCooldownInfoForSlot(2)->GetRemainingTime(), TimeSpan::FromHours(2));
  EXPECT_EQ(lReminders.count, 2);
}

TEST_F(PlayerRulesTest, TheBanksDotShowsOncePerStageAndDailyWhileItIsFull) {
  PersistentGameData& lState = State();
  // Reads the dot before marking the popup as seen, because marking is what takes the dot away.
  const auto lOpenPopup = [&] {
    const bool lHadDot = lState.ShouldShowBankNotificationDot();
    lState.MarkBankPopupSeen();
    return lHadDot;
  };
  EXPECT_FALSE(lState.ShouldShowBankNotificationDot());
  Tune("PiggyBankOverride", R"({"isFeatureAvailable":true,"purchaseThreshold":50,"maxValue":100})");
  // Empty, at the purchase threshold and full are three stages. Each shows the dot once, and
  // seeing the popup settles that stage.
  for (const int lAmount : {0, 50, 100}) {
    lState.Bank().SetValue(lAmount);
    EXPECT_TRUE(lOpenPopup()) << lAmount;
    EXPECT_FALSE(lOpenPopup()) << lAmount;
  }
  // Six hours are too few for a full bank to ask again. With the next eighteen a day has gone by
  // and the dot returns.
  Game().Skip(6 * kHour);
  EXPECT_FALSE(lOpenPopup());
  Game().Skip(18 * kHour);
  EXPECT_TRUE(lOpenPopup());

  // The purchase pays out the 100 saved and starts the stages over. The emptied bank shows no dot,
  // but reaching 50 shows one again.
  lState.HandleBankPurchased();
  EXPECT_EQ(lState.ZylaBucks().Value(), 100);
  EXPECT_FALSE(lOpenPopup());
  lState.Bank().SetValue(50);
  EXPECT_TRUE(lOpenPopup());
}

TEST_F(PlayerRulesTest, TheCollectibleEventTakesOnlyEarlyPlayersAndDrawsRepeatably) {
  PersistentGameData& lState = State();
  Tune("ZidovevuvidOverride",
       R"({"title":"Shells","startDateUtc":"01/01/2027 1:00:00 AM","endDateUtc":"01/09/2027 1:00:00 AM",)"
       R"("maxLevelToBegin":10,"probabilities":[{"id":"a","percentChance":1},{"id":"b","percentChance":1}]})");
  // The order matters. Level 12 is too high to join, level 10 joins, and then level 12 no longer
  // shuts out a player who has begun.
  for (const auto& [lLevel, lIsOn] : {std::pair{12, false}, {10, true}, {12, true}}) {
    lState.match3Level = lLevel;
    EXPECT_EQ(lState.CheckZidovevuvidEventIsActive() != nullptr, lIsOn) << lLevel;
  }

  const Random lBefore = Random::Shared();
  for (int i = 0; i < 20; ++i) {
    // Asking twice without a change to the inventory must name the same item. Adding it moves the
    // draw on, and over twenty rounds both items turn up.
    EXPECT_EQ(lState.GetNextZidovevuvidItemId(), lState.GetNextZidovevuvidItemId());
    lState.IncrementZidovevuvidInventoryItem(lState.GetNextZidovevuvidItemId());
  }
  EXPECT_EQ(lState.ZidovevuvidInventory().Count(), 2);
  // The draws must leave the shared generator as it was, or looking at the next item would alter
  // other random results.
  EXPECT_TRUE(Random::Shared() == lBefore);
}

TEST_F(PlayerRulesTest, TheCrateOpensADayAfterItWasSeen) {
  const EventCounter lReminderPasses(State().OnRemindersChanged);
  EXPECT_TRUE(State().TrySetPetCrateSeen());
  Game().Skip(23 * kHour);
  // A second sighting is refused and doesn't start the wait again, otherwise the crate couldn't
  // open one hour later.
  EXPECT_FALSE(State().TrySetPetCrateSeen());
  EXPECT_FALSE(State().TryOpenPetCrate());
  Game().Skip(kHour);
  EXPECT_TRUE(State().TryOpenPetCrate());
  EXPECT_FALSE(State().TryOpenPetCrate());
  State().ResetPetData(kHour);
  EXPECT_FALSE(State().CanOpenPetCrate());
  Game().Skip(kHour);
  EXPECT_TRUE(State().CanOpenPetCrate());
  // Seen, opened and reset: each change moves the crate's reminder.
  EXPECT_EQ(lReminderPasses.count, 3);
}

TEST_F(PlayerRulesTest, AnNpcMayWearItsOwnClothesButThePlayerOnlyOwnedOnes) {
  struct Wardrobe : Owner, INpcWardrobe {
    // The default outfit is a single piece named after the character, so "CORIN" belongs to CORIN
    // and to nobody else.
    Outfit DefaultOutfit(MannequinNPCType aNpc) const override { return {EnumName(aNpc)}; }
  } lWardrobe;
  PersistentGameData& lState = State();
  lState.npcWardrobe = &lWardrobe;
  lState.equippedClothingGuids = {lState.defaultContent[0], "CORIN"};
  EXPECT_TRUE(lState.CheckIfAllClothingOwnedOrNpcDefaults(lState.equippedClothingGuids, MannequinNPCType::CORIN));
  EXPECT_FALSE(lState.CheckIfAllClothingOwnedOrNpcDefaults(lState.equippedClothingGuids, MannequinNPCType::WYNNE));
  // Here the player's own rights count, so the character's piece goes and the owned one stays.
  lState.RemoveAllUnownedEquippedClothes();
  EXPECT_THAT(lState.equippedClothingGuids, ElementsAre(lState.defaultContent[0]));
  EXPECT_EQ(lState.GetNpcEquipList(MannequinNPCType::NONE), nullptr);
}

TEST_F(PlayerRulesTest, AReferralBecomesOneGiftOnceLinksMayBeHandled) {
  State().SetAttributionData(
      Json::Object({{"influencer_message_id", "hi"}, {"influencer_message_reward_amount", "25"}}));
  // An amount that is no number makes no gift, so of the two referrals the first alone can reach
  // the inbox.
  State().SetConversionData(
      Json::Object({{"influencer_message_id", "x"}, {"influencer_message_reward_amount", "lots"}}));
  EXPECT_THAT(State().InboxData().Messages(), IsEmpty());
  State().SetReadyForDeepLink(true);
  // Saying so a second time must not deliver the same gift again.
  State().SetReadyForDeepLink(true);
  const std::vector<InboxMessageData> lMessages = State().InboxData().Messages();
  ASSERT_EQ(lMessages.size(), 1U);
  EXPECT_EQ(lMessages[0].amount, 25);
  EXPECT_EQ(lMessages[0].endDate, Now().AddDays(7).ToString());
  EXPECT_EQ(lMessages[0].FindText("en")->title, "Social Bonus");
}

}  // namespace
}  // namespace zyla
