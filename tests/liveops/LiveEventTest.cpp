/*
 * Takes the camera event through its whole run: the trigger in title data opens it, the home
 * screen introduces it, won levels add to its record, and tiers and a leaderboard follow from
 * that. Loading home is what makes the manager look at the trigger again, so tests move the clock
 * or change the data first and load home afterwards. Wins are raised on the manager directly,
 * without playing a level. The saved record is the state that ties the steps together, and it must
 * appear, start over and vanish along with the event's window.
 */
#include "engine/platform/Environment.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "liveops/events/LiveEventLeaderboardController.h"
#include "liveops/events/LiveEventManager.h"
#include "liveops/support/LiveOpsTest.h"
#include "match3/board/Match3Statistics.h"
#include "shell/panels/MenuStack.h"
#include "story/rewards/UIChatterboxRewardContainer.h"
#include "story/rewards/UIChatterboxRewardsPopup.h"

namespace zyla {
namespace {

using namespace testing;

class LiveEventTest : public LiveOpsTest {
 protected:
  // The defaults describe an event that runs: its window holds the starting date of the clock, and
  // 8 is the lowest level that lets it in.
  void LoadHomeWithTrigger(const std::string& aStart = "01/04/2027", const std::string& aEnd = "01/11/2027",
                           int aLevel = 8) {
    State().match3Level = aLevel;
    SetTitleData("activeEvents",
                 fmt::format(R"([{{"id": "picture_perfect", "startTime": "{}", "endTime": "{}"}}])", aStart, aEnd));
    LoadHome();
  }
  void Join() {
    LoadHomeWithTrigger();
    Tap("Join Button");
  }
  void Win(int aCameras) {
    Match3Statistics lLevel;
    lLevel.IncrementTilePop("camera", "Camera", aCameras);
    // The hearts are there to be ignored: a win of 5 cameras must add 5, not 55.
    lLevel.IncrementTilePop("heart", "Heart", 50);
    LiveEventManager::Instance()->OnLevelWin.Raise(lLevel);
    Game().Frames(2);
  }
  Ref<Object> OpenLeaderboard() {
    // Puts the board straight under the home screen, without going through the menus. The frames
    // let its scores arrive.
    const Ref<Object> lBoard = Assets::Load<Template>("liveops/events/Leaderboard")->Instantiate(home);
    lBoard->Get<LiveEventLeaderboardController>()->Initialize();
    Game().Frames(5);
    return lBoard;
  }
  static bool IsRunning() { return static_cast<bool>(LiveEventManager::PicturePerfectEvent()); }
  // Null when the player has no record of the event.
  static const MultiplayerLiveEventSaveData* Record() {
    return State().LiveEventEntries().GetEventSaveData<MultiplayerLiveEventSaveData>(kPicturePerfectEventId);
  }
};

TEST_F(LiveEventTest, RunsOnlyInsideAReadableWindowAndFromItsLevel) {
  // The window opens a day after the clock's date. The cases after it have an end that can't be
  // read, an end before the start, and a level one too low.
  LoadHomeWithTrigger("01/05/2027", "01/11/2027");
  EXPECT_FALSE(IsRunning());
  LoadHomeWithTrigger("01/04/2027", "soon");
  EXPECT_FALSE(IsRunning());
  EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("can't be read")));
  LoadHomeWithTrigger("01/11/2027", "01/04/2027");
  EXPECT_FALSE(IsRunning());
  EXPECT_EQ(CountLogged("Trigger 'picture_perfect' ends at '01/04/2027', before it starts at '01/11/2027'"), 1);
  LoadHomeWithTrigger("01/04/2027", "01/11/2027", 7);
  EXPECT_FALSE(IsRunning());
  // Below its level an event is built but neither introduced nor given a record.
  const LiveEventCollection& lEvents = LiveEventManager::Instance()->MultiplayerLiveEvents();
  EXPECT_TRUE(lEvents.IsEventAdded(kPicturePerfectEventId));
  EXPECT_FALSE(lEvents.SetEventIntroduced(kPicturePerfectEventId));
  // Both begin at the maximum, so a start that is still there shows that no range was given out.
  DateTime lStart = DateTime::Max();
  DateTime lEnd = DateTime::Max();
  lEvents.GetActiveEventDateRange(kPicturePerfectEventId, lStart, lEnd);
  EXPECT_EQ(lStart, DateTime::Max());
  EXPECT_EQ(Record(), nullptr);
  LoadHomeWithTrigger();
  EXPECT_TRUE(IsRunning());
}

TEST_F(LiveEventTest, IntroducesItselfOnceForEachRun) {
  LoadHomeWithTrigger();
  EXPECT_TRUE(Game().Shows("MON JAN. 04 - MON JAN. 11"));
  LoadHome();
  Win(5);

  // A restart inside the same window neither asks the player to join again nor loses the 5
  // cameras.
  Restart();
  LoadHomeWithTrigger();
  EXPECT_FALSE(Game().CanTap("Join Button"));
  EXPECT_EQ(Record()->currentStatValue, 5);

  // The id is the same but the window is a new one, so the event is introduced again and counts
  // from 0.
  Restart(TimeSpan::FromDays(7).TotalSeconds());
  LoadHomeWithTrigger("01/11/2027", "01/18/2027");
  EXPECT_TRUE(Game().CanTap("Join Button"));
  EXPECT_EQ(Record()->currentStatValue, 0);
}

TEST_F(LiveEventTest, AnEndedEventLosesItsRecordForGood) {
  Join();
  // Seven days on, the clock has passed the end of the window.
  Game().Skip(TimeSpan::FromDays(7).TotalSeconds());
  LoadHome();
  // A win after the end must not bring the record back.
  Win(5);
  LoadHome();
  EXPECT_FALSE(IsRunning());
  EXPECT_EQ(Record(), nullptr);
}

// An event that ended in this run stays ended when the clock goes back into its window and forward again.
TEST_F(LiveEventTest, AnEventEndedInThisRunIsNotRecordedAgainWhenTheClockGoesBack) {
  Join();
  Game().Skip(TimeSpan::FromDays(7).TotalSeconds());
  LoadHome();
  ASSERT_EQ(Record(), nullptr);
  // Four days after the start, so the date alone would let the event run again.
  Game().Skip(-TimeSpan::FromDays(3).TotalSeconds());
  LoadHome();
  EXPECT_FALSE(IsRunning());
  EXPECT_EQ(Record(), nullptr);
  Game().Skip(TimeSpan::FromDays(3).TotalSeconds());
  LoadHome();
  EXPECT_EQ(Record(), nullptr);
  EXPECT_THAT(Game().TakeErrors(), IsEmpty());
}

TEST_F(LiveEventTest, TwoTiersArePaidOnceInOnePopup) {
  Join();
  // Reaches the tiers at 20 and at 60 in one win. There are three cards because cards stand for
  // rewards, not tiers.
  Win(60);
  Visit();
  const size_t lCards = RewardPopup()->GetObject().GetAllInChildren<UIChatterboxRewardContainer>().size();
  EXPECT_EQ(lCards, 3);
  // A second visit before the rewards are taken must not add the cards again.
  Visit();
  EXPECT_EQ(RewardPopup()->GetObject().GetAllInChildren<UIChatterboxRewardContainer>().size(), lCards);
  LoadHome();
  EXPECT_FALSE(Menus().Current());
  EXPECT_EQ(State().BoosterCameras().Value(), 1);
  EXPECT_EQ(State().ZylaBucks().Value(), 25);
}

TEST_F(LiveEventTest, ATierJoinsRewardsThatAreWaitingInThePopup) {
  Join();
  // Puts a coin reward in the popup first. The tier reached with 20 cameras must add its card to
  // that one and not replace it, which makes two.
  RewardPopup()->Initialize(std::vector<RewardGroup>{{Currencies::COINS, 5}}, false);
  Menus().Push(RewardPopup());
  Win(20);
  Visit();
  EXPECT_THAT(RewardPopup()->GetObject().GetAllInChildren<UIChatterboxRewardContainer>(), SizeIs(2));
}

TEST_F(LiveEventTest, TheLeaderboardScrollsToThePlayerAmongRivalsAndOtherPlayers) {
  Join();
  PlayFabManager::UpdateDisplayName("Neighbour");
  Win(31);
  // Another device id signs in as another player, so the first one stays on the board as a rival
  // with 31.
  Environment::Current().deviceId = "another device";
  PlayFabManager::LoginWithAndroidDeviceID({});
  Game().Frames(3);
  PlayFabManager::UpdateDisplayName("<b>Robin");
  // The save still holds the first player's 31 cameras. Without its record the second player
  // starts from 0 and ends at 30.
  State().LiveEventEntries().TryRemoveEventData<MultiplayerLiveEventSaveData>(kPicturePerfectEventId);
  Win(30);
  LoadHome();
  Menus().Clear();

  const Ref<Object> lBoard = OpenLeaderboard();
  // The tag in the name must be shown as it was typed.
  EXPECT_THAT(Texts("Name"), IsSupersetOf({"Neighbour", "<b>Robin", "DapperDex"}));
  const auto lRows = lBoard->GetAllInChildren<LeaderboardEntry>();
  ASSERT_THAT(lRows, SizeIs(22));
  const auto lLook = [&](int aRow) { return lRows[aRow]->GetObject().Get<Image>()->sprite->ShortName(); };
  // Rows count from 0, so row 2 is the last with the podium look, and the player is sixteenth.
  EXPECT_THAT((std::vector{lLook(2), lLook(3), lLook(14), lLook(15)}),
              ElementsAre("row_podium", "row", "row", "row_player"));
  EXPECT_THAT(Texts("Target"), ElementsAre("60"));
  // The bar runs from the last tier to the next: 30 is 10 of the 40 steps from 20 to 60, which is
  // 0.25.
  EXPECT_FLOAT_EQ(lBoard->Descendant("Fill")->Get<Image>()->fillAmount, 0.25F);
}

TEST_F(LiveEventTest, APlayerWhoseNameNeverReachedTheServerSeesItOnTheirOwnRow) {
  Join();
  // Set in the save alone and never sent, so the server has no name for this player. Their own row
  // must then use the saved name and not show the id.
  State().playerName = "Wilhelmina";
  Win(20);
  Menus().Clear();
  OpenLeaderboard();
  EXPECT_THAT(Texts("Name"), testing::Contains("Wilhelmina"));
  EXPECT_THAT(Texts("Name"), Not(testing::Contains(PlayFabManager::CurrentUser().id)));
}

TEST_F(LiveEventTest, TheLeaderboardStopsWaitingWhenItCannotBeFetched) {
  Join();
  // The connection is lost after signing in. The restart below covers the other case, where the
  // player never got signed in.
  SetOnline(false);
  EXPECT_FALSE(OpenLeaderboard()->Descendant("Spinner")->IsActive());
  Restart();
  LoadHomeWithTrigger();
  EXPECT_FALSE(OpenLeaderboard()->Descendant("Spinner")->IsActive());
  Game().TakeErrors();
}

}  // namespace
}  // namespace zyla
