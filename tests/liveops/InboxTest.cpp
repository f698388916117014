/*
 * Follows inbox messages from their three sources, which are title data for everyone, the player's
 * own data and the local save, through the list on screen to the rewards paid. The helpers build
 * messages dated around the current time and deliver them, and the tests then claim them by tap or
 * by direct call. Amounts of 1, 10 and 100 let a single total tell which messages were paid. The
 * rule behind most cases is that a reward is paid once, whatever fails, restarts or closes in
 * between.
 */
#include "engine/data/JsonFields.h"
#include "engine/scene/World.h"
#include "liveops/inbox/InboxMenuController.h"
#include "liveops/support/LiveOpsTest.h"
#include "services/ServiceOptions.h"
#include "shell/rewards/RewardSpriteLocator.h"

namespace zyla {
namespace {

using namespace testing;

// Has to be in the master inventory, since a test reads its refund value there.
constexpr const char* kBalletFlats = "a0589676-c7f9-5ee6-8563-e0ccf5c06c52";

class InboxTest : public LiveOpsTest {
 protected:
  // Its title is its id.
  static InboxMessageData Coins(const std::string& aId, int aAmount, double aStartDay = -1, double aEndDay = 5) {
    // Currency "2" is coins. By default the message began yesterday and runs for five more days.
    return {aId,   "currency",   "2", aAmount, Now().AddDays(aStartDay).ToString(), Now().AddDays(aEndDay).ToString(),
            false, {{"en", aId}}};
  }
  // Has no texts, so the list titles it with the name of the reward, such as "Lives".
  static InboxMessageData Gift(const std::string& aType, const std::string& aRewardId, int aAmount) {
    InboxMessageData lMessage = Coins(aType + aRewardId, aAmount);
    lMessage.rewardTypeId = aType;
    lMessage.rewardId = aRewardId;
    lMessage.texts.clear();
    return lMessage;
  }
  static std::string Payload(std::vector<InboxMessageData> aMessages) {
    return ToJson(InboxPayload{"", std::move(aMessages)}).Dump();
  }

  // The frames give the open game time to take in the new data.
  void SendToPlayer(std::vector<InboxMessageData> aMessages) {
    PlayFabManager::SetUserData("Inbox", Payload(std::move(aMessages)));
    Game().Frames(2);
  }
  void OpenInbox() {
    LoadHome();
    Tap("Inbox Button");
  }
  std::vector<std::string> Titles() {
    std::vector<std::string> lTitles = Texts("Title");
    // The heading of the panel is also a "Title", so it is taken out.
    std::erase(lTitles, "Inbox");
    return lTitles;
  }
};

TEST_F(InboxTest, CollectAllEmptiesEverySourceForGood) {
  const std::string lForEveryone = Payload({Coins("title", 1)});
  SetTitleData("Inbox", lForEveryone);
  SendToPlayer({Coins("player", 10)});
  State().InboxData().TryAddMessageData(Coins("local", 100));
  OpenInbox();
  EXPECT_THAT(Titles(), ElementsAre("title", "player", "local"));
  EXPECT_THAT(Texts("Expiry"), Each("EXPIRES 12:00 PM January 09, 2027"));
  EXPECT_TRUE(IsShown("Inbox Badge"));

  Tap("Collect All Button");
  EXPECT_EQ(State().Coins().Value(), 111);
  EXPECT_TRUE(Game().Shows("All caught up!"));

  Restart();
  // The same message is offered to everyone again, so only what was kept for this player can show
  // that it was collected.
  SetTitleData("Inbox", lForEveryone);
  OpenInbox();
  EXPECT_THAT(Titles(), IsEmpty());
  EXPECT_FALSE(IsShown("Inbox Badge"));
  EXPECT_EQ(State().Coins().Value(), 111);
}

TEST_F(InboxTest, ShowsOnlyWhatIsDueAndPayable) {
  SetTitleData("Inbox", Payload({Coins("twice", 1)}));
  // Of the eight sent here one is payable, and "twice" is already there from the title data. The
  // others are over, early, without an id or for a reward that doesn't exist.
  SendToPlayer({Coins("over", 1, -3, -1), Coins("", 1), Coins("early", 1, 1), Coins("twice", 1),
                Gift("currency", "99", 1), Gift("pony", "1", 1), Gift("item", "unknown", 1), Gift("currency", "3", 1)});
  State().InboxData().TryAddMessageData(Coins("stale", 1, -3, -1));
  OpenInbox();
  EXPECT_THAT(Titles(), ElementsAre("twice", "Zyla Bucks"));
  // An expired local message is removed from the save, not just hidden.
  EXPECT_FALSE(State().InboxData().Contains("stale"));
  for (const char* lLine :
       {"'over' has expired. Discarding message.", "'early' is waiting to trigger. Witholding message.",
        "'twice' already exists. Witholding message."}) {
    EXPECT_GT(CountLogged(lLine), 0) << lLine;
  }
  EXPECT_THAT(Game().TakeErrors(),
              IsSupersetOf({HasSubstr("missing ID"), HasSubstr("'99'"), HasSubstr("'pony'"), HasSubstr("'unknown'")}));
}

TEST_F(InboxTest, AFailedWriteNeitherLosesNorDoublesAReward) {
  SetTitleData("Inbox", Payload({Coins("title", 1)}));
  SendToPlayer({Coins("first", 10), Coins("second", 100)});
  OpenInbox();
  // The player's own messages can't be marked as claimed, so they aren't paid. The title message
  // doesn't need this call and pays its 1 coin.
  ServiceFaults::Current().backendCalls["UpdateUserData"] = PlayFabErrorCode::InternalServerError;
  Tap("Collect All Button");
  EXPECT_EQ(State().Coins().Value(), 1);
  EXPECT_THAT(Game().TakeErrors(), testing::Contains(HasSubstr("Unable to process inbox reward")));

  // The write for another message must not erase the one that failed.
  ServiceFaults::Current().backendCalls.Clear();
  // With the title message gone, index 1 is "second". Claiming it brings the coins to 101, and
  // "first" must still be there to make 111.
  Tap(home->Descendant("Messages")->Descendant("Content")->Children()[1]->Child("Claim Button")->Path());
  OpenInbox();
  EXPECT_THAT(Titles(), ElementsAre("first"));
  Tap("Collect All Button");
  EXPECT_EQ(State().Coins().Value(), 111);
}

TEST_F(InboxTest, APendingClaimPaysOnceThoughItsScreenIsGone) {
  SendToPlayer({Coins("player", 10)});
  OpenInbox();
  const auto lInbox = home->GetInChildren<InboxMenuController>();
  // No frame runs between the two calls, so the second comes while the first claim is still
  // waiting.
  lInbox->CollectAllRewards();
  lInbox->CollectAllRewards();
  home->Destroy();
  // Really removes the screen now, so the answer arrives when nothing is left to show it.
  World::Current().DestroyMarked();
  Game().Frames(5);
  EXPECT_EQ(State().Coins().Value(), 10);
}

TEST_F(InboxTest, SpareCopiesOfAnItemAreRefundedAndFullLivesWait) {
  SendToPlayer({Gift("currency", "0", 1), Gift("item", kBalletFlats, 3)});
  OpenInbox();
  Tap("Claim Button");  // only the item's can be tapped
  EXPECT_TRUE(State().UnlockableContent().Contains(kBalletFlats));
  // Of the three copies one is kept and two are paid back.
  EXPECT_EQ(State().ZylaBucks().Value(),
            2 * RewardSpriteLocator::Instance()->MasterInventory().At(kBalletFlats).refundValue);

  // Nothing left can be collected, so Collect All shows unlit; nor does collecting them all take the lives unpaid.
  EXPECT_FALSE(Game().CanTap("Claim Button"));
  EXPECT_TRUE(IsShown("Collect All Button"));
  EXPECT_FALSE(Game().CanTap("Collect All Button"));
  home->GetInChildren<InboxMenuController>()->CollectAllRewards();
  Game().Frames(2);
  EXPECT_THAT(Titles(), ElementsAre("Lives"));
  // Makes room for the life, which brings 4 back to 5.
  State().Lives().SubtractValue(1);
  EXPECT_TRUE(Game().CanTap("Collect All Button"));
  Tap("Collect All Button");
  EXPECT_EQ(State().Lives().Value(), 5);
  EXPECT_THAT(Titles(), IsEmpty());
}

TEST_F(InboxTest, LocalMessagesWorkSignedOutAndArriveWhileItIsOpen) {
  SetOnline(false);
  Restart();
  // Drops the errors of starting signed out, which aren't what is checked here.
  Game().TakeErrors();
  OpenInbox();
  State().InboxData().TryAddMessageData(Coins("local", 7));
  Game().Frames(2);
  Tap("Claim Button");
  EXPECT_EQ(State().Coins().Value(), 7);
}

}  // namespace
}  // namespace zyla
