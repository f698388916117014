/*
 * Checks which reminders get a record, when they fall due and what the device has scheduled for
 * them. A test prepares the saved state and then calls Begin(), which picks the rules, initialises
 * the controller and sets up the home events. Pass() asks for a further pass by raising
 * OnRemindersChanged. Results are read from two sides that have to agree: Record(), Names() and
 * MinutesUntil() look at the saved records, and OnDevice() at the device's own schedule.
 */
#include <algorithm>

#include "liveops/notifications/NotificationController.h"
#include "liveops/support/LiveOpsTest.h"
#include "services/notifications/LocalNotifications.h"
#include "shell/ads/AdManager.h"
#include "state/analytics/AnalyticsManager.h"
#include "state/tuning/ABTestContoller.h"
#include "store/StoreTypes.h"
#include "store/purchasing/IAPManager.h"

namespace zyla {
namespace {

using namespace testing;

constexpr double kHour = 3600;

class ReminderTest : public LiveOpsTest {
 protected:
  enum class Rules { Plain, Old, Dialogue };

  // Writes both overrides on each call, "false" included, so that a second Begin() after a
  // Restart() cannot inherit the rules of the first.
  void Begin(Rules aRules = Rules::Plain) {
    ABTestContoller::Instance()->Apply("NotificationOverride", aRules == Rules::Old ? "true" : "false");
    ABTestContoller::Instance()->Apply("DialogueNotificationOverride", aRules == Rules::Dialogue ? "true" : "false");
    NotificationController::Instance()->Initialize();
    HomeEvents::SetUp();
  }
  static void Pass() { State().OnRemindersChanged.Raise(); }
  static const NotificationData* Record(const std::string& aName) {
    return State().Notifications().GetNotificationData(aName);
  }
  // Gives -1 when there is no record, so that a comparison with a positive time fails cleanly
  // instead of reading through null.
  static double MinutesUntil(const std::string& aName) {
    return Record(aName) ? (Record(aName)->PushTime() - Now()).TotalMinutes() : -1;
  }
  static std::vector<std::string> Names() {
    std::vector<std::string> lNames;
    for (const NotificationData& lRecord : State().Notifications().Notifications())
      lNames.push_back(lRecord.notificationName);
    return lNames;
  }
  static std::vector<LocalNotification> OnDevice() { return LocalNotifications::Current().Scheduled(); }
};

TEST_F(ReminderTest, AtAnyHourTheyKeepToWindowsAndCapAndNeverMultiply) {
  for (int lHour = 0; lHour < 24; ++lHour) {
    Restart(kHour);
    // Tomorrow's gift is asked for again in every pass, whether or not it has a record.
    Tune("ServerCalendarRewardData", R"({"claimDate": ")" + Now().AddDays(1).ToString() + R"("})");
    Begin();
    // With the work done in Begin() these passes repeat the same requests, so a reminder scheduled
    // anew without replacing its old self would leave the device with more entries than there are
    // records.
    for (int i = 0; i < 4; ++i) Pass();

    EXPECT_EQ(OnDevice().size(), Names().size()) << Now().ToString();
    ASSERT_TRUE(Record("calendar_reward"));
    for (const Notification& lKind : NotificationController::Instance()->Notifications()) {
      // Forced kinds are exempt from both the windows and the daily cap, and a kind without a
      // record has no time to check.
      if (lKind.forcePush || !lKind.HasRecord()) continue;
      const DateTime lTime = Record(lKind.notificationName)->PushTime();
      EXPECT_THAT(lTime.Hour(), AnyOf(AllOf(Ge(9), Le(12)), AllOf(Ge(18), Le(21))));
      // The cap is counted on the date of the reminder itself, not on today, because a pass may
      // schedule for a later day.
      EXPECT_THAT(State().Notifications().GetNotificationsByDate(lTime), SizeIs(Le(2)));
    }
    EXPECT_THAT(Game().TakeErrors(), IsEmpty()) << Now().ToString();
  }
}

TEST_F(ReminderTest, EachSetOfRulesHasItsOwnLapseReminders) {
  Begin(Rules::Old);
  EXPECT_THAT(Names(), UnorderedElementsAre("1_day_lapse", "1_week_lapse"));
  Game().Skip(kHour);
  Pass();
  // The week is counted from the latest pass: an hour has gone by since Begin(), yet the full
  // 10080 minutes are left again.
  EXPECT_NEAR(MinutesUntil("1_week_lapse"), 7 * 24 * 60, 0.1);

  Restart();
  Begin(Rules::Dialogue);
  EXPECT_FALSE(Record("1_week_lapse"));
  // Times(9) asks for exactly nine such names, while other reminders may stand beside them.
  EXPECT_THAT(Names(), testing::Contains(EndsWith("_day_lapse_dialogue")).Times(9));
  EXPECT_NEAR(MinutesUntil("28_day_lapse_dialogue"), 28 * 24 * 60, 0.1);
  EXPECT_THAT(OnDevice(),
              Each(AllOf(Field(&LocalNotification::title, Not("")), Field(&LocalNotification::text, Not("")))));
}

TEST_F(ReminderTest, LivesAreAnnouncedForWhenTheyWillBeFull) {
  State().Lives().Restore(3, 600, 0, 0);
  Begin();
  EXPECT_NEAR(MinutesUntil("lives_refill"), 41, 0.1);
  // Five lives leave nothing to refill, so the next pass has to drop the record and not just leave
  // its time alone.
  State().Lives().SetValue(5);
  Pass();
  EXPECT_FALSE(Record("lives_refill"));
}

TEST_F(ReminderTest, TheCrateAndTheFreeAdAreAnnouncedForWhenTheyAreReady) {
  Tune("PetOverride", R"({"isPetFeatureAvailable": true})");
  State().TrySetPetCrateSeen();
  Game().Skip(5 * kHour);
  State().AdData().SetZylaBucksAdWatched(Now());
  Begin();
  // The crate was seen five hours ago and 19 are left, which makes a wait of 24 hours in all. The
  // tolerance is a little over a minute.
  EXPECT_NEAR(MinutesUntil("pet_reward"), 19 * 60, 1.1);
  const AdvertisementData& lAd = *AdManager::Instance()->GetAdData(AdManager::Instance()->zylaBucksAdId);
  EXPECT_NEAR(MinutesUntil("bucks_ad"), lAd.hoursTimeout * 60 + lAd.minutesTimeout, 1.1);

  // 5 + 20 hours is past the crate's 24, so it can be opened. Pass() is not called before the
  // check, so the records must be brought up to date without it.
  Game().Skip(20 * kHour);
  State().TryOpenPetCrate();
  EXPECT_THAT(Names(), Not(testing::Contains(AnyOf("pet_reward", "bucks_ad"))));
}

TEST_F(ReminderTest, OnlySalesAreAnnouncedAmongOffers) {
  RegisterStoreTypes();
  Assets::Load<Template>("store/Managers")->Instantiate();
  IAPManager::Instance()->Initialize();
  Game().Frames(5);
  Begin();
  auto& lKinds = NotificationController::Instance()->Notifications();
  // The result is dereferenced unchecked, so "sale_available" has to be among the kinds. The
  // reference points into the controller's own list and is used through the whole loop.
  Notification& lSale = *std::ranges::find(lKinds, "sale_available", &Notification::notificationName);

  // With no offers the loop below would check nothing and still pass.
  ASSERT_FALSE(IAPManager::Instance()->SpecialOffersById().IsEmpty());
  for (const auto& [lId, lOffer] : IAPManager::Instance()->SpecialOffersById()) {
    // Clearing first leaves one offer at a time in the data, so the answer after TryAddOfferData()
    // can be due to that offer alone.
    State().SpecialOfferData().ClearData();
    EXPECT_FALSE(lSale.OnUpdateNotification().WantsToday());
    State().SpecialOfferData().TryAddOfferData({lId, Now()});
    EXPECT_EQ(lSale.OnUpdateNotification().WantsToday(), lOffer.offerType != SpecialOffer::OfferType::SpecialOffer)
        << lId;
  }
}

TEST_F(ReminderTest, SwitchingThemOffStopsNewOnesAndCancelsNone) {
  Begin();
  const size_t lCount = OnDevice().size();
  State().SetStreetGoalCooldown(0);
  EXPECT_THAT(OnDevice(), SizeIs(lCount + 1));
  State().readyForPushNotifications = false;
  // The same kind of change that added a reminder above adds none now, and the count stays at
  // lCount + 1 rather than falling, so what was already scheduled survives.
  State().SetStreetGoalCooldown(1);
  HomeEvents::SetUp();
  EXPECT_THAT(OnDevice(), SizeIs(lCount + 1));
}

TEST_F(ReminderTest, TheNextStartReportsWhatWasDeliveredAndTapped) {
  State().Lives().Restore(4, 60, 0, 0);
  Begin();
  // Begin() has set the home events up once already; the second time must not register again,
  // hence the single log line.
  HomeEvents::SetUp();
  Game().Frames(3);
  EXPECT_EQ(CountLogged("Registering for notifications"), 1);
  // The record keeps its id as text, whereas the device wants the number.
  LocalNotifications::Current().Tap(*ParseInt(Record("lives_refill")->notificationId));

  Restart(kHour);
  std::vector<std::string> lEvents;
  // Listens before Begin(), since the reports on the last session are made while it runs.
  AnalyticsManager::OnEventLogged().Add(Me(), [&](const AnalyticsEvent& aEvent) {
    lEvents.push_back(aEvent.eventName + " " + aEvent.eventParams.front().ValueText());
  });
  Begin();
  EXPECT_THAT(lEvents,
              ElementsAre("local_notification_open lives_refill", "local_notification_delivered lives_refill"));
  EXPECT_EQ(State().Notifications().GetTodaysTotalDeliveredNotifications(), 1);
  // The handler writes to the local lEvents, so it must not outlive this test.
  AnalyticsManager::OnEventLogged().Remove(Me());
}

}  // namespace
}  // namespace zyla
