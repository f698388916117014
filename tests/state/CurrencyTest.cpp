/*
 * Puts currencies, lives, the bank and followers through gains, losses and the passing of time,
 * and checks both the resulting values and what they announce. Listeners are attached after the
 * set-up steps whose events should not count, so where they stand matters. Time is moved by
 * ticking the lives directly or by stepping the game's frames.
 */
#include <gmock/gmock.h>

#include "state/analytics/AnalyticsManager.h"
#include "state/support/GameStateTest.h"

namespace zyla {
namespace {

using testing::ElementsAre;
using CurrencyTest = GameStateTest;

constexpr int kLargest = std::numeric_limits<int>::max();

TEST_F(CurrencyTest, AddingClampsButReportsWhatWasAsked) {
  VirtualCurrency& lCoins = State().Coins();
  const EventCounter lChanges(lCoins.OnValueChanged);
  std::vector<int> lSpent;
  lCoins.OnValueSpent.Add(&lChanges, [&](int aAmount) { lSpent.push_back(aAmount); });
  lCoins.AddValue(0);
  lCoins.SubtractValue(5);
  // The value stops at 0, yet the spending event carries the full 5 that was asked for. The two
  // calls raise one change between them.
  EXPECT_EQ(lCoins.Value(), 0);
  EXPECT_THAT(lSpent, ElementsAre(5));
  EXPECT_EQ(lChanges.count, 1);

  lCoins.AddValue(kLargest);
  // One more than the largest int would overflow, so the sum has to stop at the limit.
  lCoins.AddValue(1);
  EXPECT_EQ(lCoins.Value(), kLargest);
}

TEST_F(CurrencyTest, AnalyticsHearOfEarningAndSpendingButNotOfLives) {
  std::vector<std::string> lEvents;
  AnalyticsManager::OnEventLogged().Add(&Game(), [&](const AnalyticsEvent& aEvent) {
    std::string& lLine = lEvents.emplace_back(aEvent.eventName);
    for (const AnalyticsParameter& lPart : aEvent.eventParams) lLine += " " + lPart.paramName + "=" + lPart.ValueText();
  });
  State().Pay(Currencies::BOOSTER_CARPET, 2);
  // Setting a value logs nothing. The subtraction that follows takes 5 from 3, so it reports a
  // total of 0 but still 5 subtracted.
  State().Coins().SetValue(3);
  State().Coins().SubtractValue(5);
  State().Lives().SubtractValue(1);
  EXPECT_THAT(lEvents, ElementsAre("currency_add currency_id=booster_carpet total_value=2 added_value=2",
                                   "currency_subtract currency_id=coins total_value=0 subtracted_value=5"));
}

TEST_F(CurrencyTest, SettingRefusesWhatIsOutOfBounds) {
  Bank& lBank = State().Bank();
  lBank.SetValue(80);
  EXPECT_FALSE(lBank.SetMax(0));
  EXPECT_TRUE(lBank.SetMax(50));
  // Counting starts after the maximum has come down to 50. Setting 50 then succeeds without a
  // change, because the 80 was already cut to the new maximum.
  const EventCounter lChanges(lBank.OnValueChanged);
  EXPECT_FALSE(lBank.SetValue(51));
  EXPECT_FALSE(lBank.SetValue(-1));
  EXPECT_TRUE(lBank.SetValue(50));
  EXPECT_EQ(lChanges.count, 0);
}

TEST_F(CurrencyTest, RewardsInUnknownCurrenciesAreSkipped) {
  EXPECT_EQ((RewardDefinition{"COINS", 4}.GetReward()), (RewardGroup{Currencies::COINS, 4}));
  EXPECT_EQ((RewardDefinition{"3", 4}.GetReward()), (RewardGroup{Currencies::ZYLA_BUCKS, 4}));
  // Names must match in case and numbers must be those of a known currency, so "COINS" and "3"
  // give a reward and these four give none.
  for (const char* lId : {"coins", "12", "-1", ""}) EXPECT_FALSE((RewardDefinition{lId, 4}.GetReward())) << lId;
  EXPECT_FALSE(State().Pay(static_cast<Currencies>(12), 1));
}

TEST_F(CurrencyTest, ALongWaitGivesOneLifeATick) {
  Lives& lLives = State().Lives();
  EXPECT_EQ(lLives.DisplayTime(), "FULL");
  const EventCounter lReminders(State().OnRemindersChanged);
  lLives.SubtractValue(4);
  EXPECT_EQ(lReminders.count, 1);
  // A life takes 1800 seconds. After 0.4 of them 1799.6 remain, which is shown as 29:59, with the
  // fraction dropped.
  lLives.Tick(0.4F);
  EXPECT_EQ(lLives.DisplayTime(), "29:59");
  // These 4000 seconds cover two lives and 400 seconds of a third, but one tick hands out one
  // life. The next frames give the second, and about 1399.5 seconds remain, shown as 23:19.
  lLives.Tick(4000);
  EXPECT_EQ(lLives.Value(), 2);
  Game().Frames(5);
  EXPECT_EQ(lLives.Value(), 3);
  EXPECT_EQ(lLives.DisplayTime(), "23:19");
}

TEST_F(CurrencyTest, NoLifeIsSpentWhileUnlimitedLivesRun) {
  Lives& lLives = State().Lives();
  State().Pay(Currencies::INFINITE_LIVES, 5400);
  lLives.SubtractValue(1);
  EXPECT_EQ(lLives.Value(), 5);
  // The amount paid is in seconds: 5400 are 90 minutes. Minutes are rounded up, so 61 seconds read
  // "2m", and 7170 seconds carry over to "2h" and not to sixty minutes.
  EXPECT_EQ(lLives.InfiniteLives().Display(), "1h, 30m");
  EXPECT_EQ(lLives.InfiniteLives().Display(7200), "2h");
  EXPECT_EQ(lLives.InfiniteLives().Display(61), "2m");
  EXPECT_EQ(lLives.InfiniteLives().Display(7170), "2h") << "the last minute of an hour";
  lLives.Tick(6000);
  lLives.SubtractValue(1);
  EXPECT_EQ(lLives.Value(), 4);
  EXPECT_EQ(lLives.InfiniteLives().Display(), "");
}

TEST_F(CurrencyTest, OneGainCanClimbSeveralRanksAndNoLossDescends) {
  Followers& lFollowers = State().Followers();
  const std::vector<SocialRank>& lRanks = lFollowers.SocialRanks();
  // The reward of rank 1 is owned beforehand, so climbing past that rank must not announce it
  // again.
  State().UnlockableContent().TryAddUnlockableContent({.id = lRanks[1].rewardItemId});
  std::vector<std::vector<std::string>> lAnnounced;
  lFollowers.OnSocialRankIncreased.Add(&Game(), [&](const auto& aItems) { lAnnounced.push_back(aItems); });

  lFollowers.AddValue(lRanks[1].followerThreshold - 1);
  // One gain leads from just below rank 1 to rank 3. It raises a single event that lists the
  // rewards of ranks 2 and 3, and the huge loss afterwards leaves the rank as it is.
  lFollowers.AddValue(lRanks[3].followerThreshold - lFollowers.Value());
  lFollowers.SubtractValue(kLargest);
  EXPECT_THAT(lAnnounced, ElementsAre(ElementsAre(lRanks[2].rewardItemId, lRanks[3].rewardItemId)));
  EXPECT_EQ(lFollowers.CurrentRank().RankLetter(), 'B');
  EXPECT_EQ(SocialRank::Compare('S', 'A'), 1);
  EXPECT_THROW(SocialRank::Compare('F', 'A'), Error);
}

}  // namespace
}  // namespace zyla
