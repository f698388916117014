/*
 * Checks one row of the friends list, built from parsed JSON and put on a canvas of its own: a tap
 * ticks it, and losing availability unticks it.
 */
#include "liveops/friends/FacebookFriendsListMenuController.h"
#include "liveops/support/LiveOpsTest.h"

namespace zyla {
namespace {

using FriendsTest = LiveOpsTest;

TEST_F(FriendsTest, ARowShowsAFriendAndCanBeTickedWhileTheyAreAvailable) {
  const FacebookFriendsList lList = FacebookFriendsList::Parse(
      *Json::Parse(R"([{"FriendPlayFabId": "P1", "FacebookInfo": {"FacebookId": "F1", "FullName": "Robin"}}])"));
  const auto lRow = Make(R"(<Canvas name="Canvas"><liveops.friends.Friend/></Canvas>)")
                        ->GetInChildren<FacebookFriendInstanceController>();
  lRow->Initialize(lList.friends.at(0));
  // Counts from after Initialize, so the one selection is the tap's.
  const EventCounter lSelections(lRow->OnFriendSelected);

  Tap("Friend");
  EXPECT_TRUE(Game().Shows("Robin"));
  EXPECT_EQ(lRow->PlayFabId(), "P1");
  EXPECT_TRUE(lRow->IsSelected());
  EXPECT_EQ(lSelections.count, 1);

  // Must undo the tick as well as block further taps, or an unavailable friend would stay chosen.
  lRow->SetAvailability(false);
  EXPECT_FALSE(lRow->IsSelected());
  EXPECT_FALSE(Game().CanTap("Friend"));
}

}  // namespace
}  // namespace zyla
