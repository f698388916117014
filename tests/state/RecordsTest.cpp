/*
 * Checks the records that make up a save: that their stored text stays the same, that older texts
 * are still understood, and how each record reacts to changes and to the clock. The text checks
 * read JSON into a record of their own and write it back, while other tests use the records inside
 * the game's state, since expiry, photos and star values depend on its clock, disk or owned items.
 * The last tests hold the item catalogue against the state and look at characters.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/data/JsonFields.h"
#include "engine/render/Texture.h"
#include "state/records/GoalRewardsData.h"
#include "state/support/GameStateTest.h"

namespace zyla {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using RecordsTest = GameStateTest;

// Reads a record and writes it back. Problems are gathered in a list that must stay empty, so a
// field that is misread can't pass unnoticed.
template <class Record>
std::string ReadAndWrite(std::string_view aText) {
  Record lRecord;
  std::vector<std::string> lProblems;
  FromJsonText(aText, lRecord, &lProblems);
  EXPECT_THAT(lProblems, IsEmpty());
  return ToJson(lRecord).Dump();
}

// Compares the texts exactly, so the order of the keys, the absence of spaces and the spelling of
// names are all part of what is checked. A sample has to list its keys in the order in which the
// record writes them.
template <class Record>
void ExpectStoredAs(std::string_view aText) {
  EXPECT_EQ(ReadAndWrite<Record>(aText), aText);
}

TEST_F(RecordsTest, EachKeepsItsStoredForm) {
  // The time stamp is odd and far above 2^53, so it would come back altered if it ever passed
  // through a double.
  ExpectStoredAs<StorySaveData>(
      R"({"completedModuleIds":["a","b"],)"
      R"("socialMediaPosts":[{"timeStamp":134435376000000001,"goalId":"g","socialMediaEventId":"e"}],)"
      R"("roomData":[{"key":"c1_B","mannequinTargets":[{"targetId":"t","characterId":4}]}],)"
      R"("currentChapterId":"c1","currentRoomId":2,)"
      R"("roomCustomizationDataList":[{"id":"x","choice":2,"unlockedChoices":[0,2]}]})");
  ExpectStoredAs<UnlockableContentSaveData>(R"({"dataList":[{"id":"a","isNew":true,"lastUsedDate":"d"}]})");
  ExpectStoredAs<DailyFashionShowData>(
      R"({"dailyCompletion":true,"socialMediaPosts":[{"timeStamp":1,"messageId":2,"rewards":[{"currency":5,"amount":9}]}],)"
      R"("styleRewardPairs":[{"style":3,"reward":{"currency":3,"amount":4}}]})");
  // Keys are matched letter by letter, so "eligableForDoubleCash" has to stay spelt as it is in
  // stored saves.
  ExpectStoredAs<IAPSaveData>(
      R"({"iapList":[{"id":"p","firstPurchaseDate":"a","lastPurchaseDate":"b","eligableForDoubleCash":true,"totalPurchases":2}],)"
      R"("transactionList":[{"storeId":"s","transactionId":"t","segment":1,"offerId":"o","granted":true,"saleItems":["g"]}]})");
  ExpectStoredAs<SpecialOfferSaveData>(
      R"({"offersArray":[{"offerId":"o","startDate":"a","lastViewedDate":"b"}],"expiredOffersArray":["x"]})");
  ExpectStoredAs<LifeRequestSaveData>(
      R"({"sendLivesRequestsArray":[{"requestId":"r","expirationDate":"d"}],"askForLivesRequestsArray":[],)"
      R"("livesPaidUntil":"2027-01-04T12:00:00Z","levelAttempt":{"level":12,"streetGoal":false,"infiniteLives":true}})");
  ExpectStoredAs<InboxSaveData>(
      R"({"messagesArray":[{"messageId":"m","rewardTypeId":"item","rewardId":"i","amount":1,"startDate":"a","endDate":"b",)"
      R"("isClaimPermanent":true,"texts":[{"languageCode":"en","title":"t"}]}],)"
      R"("claimedMessagesArray":[{"messageId":"c","expirationDate":"d"}]})");
  ExpectStoredAs<LiveEventSaveDataCollection>(
      R"({"baseLiveEventArray":[],"multiplayerLiveEventArray":[{"eventId":"e","startTime":"a","initializeTime":"b",)"
      R"("activateTime":"c","shownMenu":true,"currentStatValue":7,"currentRewardTier":1}]})");
  ExpectStoredAs<NotificationSaveData>(
      R"({"notificationList":[{"notificationName":"n","notificationId":"1","creationDate":"a","pushTime":"b"}],)"
      R"("currentDateString":"c","todaysTotalDeliveredNotifications":1})");
  ExpectStoredAs<NewsFeedSaveData>(R"({"readMessageArray":["n"]})");
}

TEST_F(RecordsTest, OlderAndUntidyTextsAreTakenUp) {
  StorySaveData lStory;
  // The repeated module is taken once. The customization has no list of unlocked choices, so it
  // gets 0, 1 and 2.
  FromJsonText(R"({"completedModuleIds":["a","a","b"],"roomCustomizationDataList":[{"id":"x","choice":1}]})", lStory);
  EXPECT_THAT(lStory.CompletedModules().ToVector(), ElementsAre("a", "b"));
  EXPECT_THAT(lStory.TryGetRoomCustomizationData("x")->unlockedChoices.ToVector(), ElementsAre(0, 1, 2));

  SubscriptionSaveData lPerks;
  // The id "sub_pack" is read as "zyla_pack", and a missing reward date becomes the default date.
  FromJsonText(R"({"subscriptionList":[{"id":"sub_pack"}]})", lPerks);
  ASSERT_TRUE(lPerks.GetSubscriptionData("zyla_pack"));
  EXPECT_EQ(lPerks.GetSubscriptionData("zyla_pack")->LastDailyRewardDate(), DateTime());

  GoalRewardsData lRewards;
  // Currency 3 is listed twice, and its first entry gives the 5 bucks. Two of the three entries
  // count towards the total.
  FromJsonText(R"({"currencies":[{"currencyType":3,"value":5},{"currencyType":40},{"currencyType":3,"value":7}]})",
               lRewards);
  EXPECT_EQ(lRewards.TotalCount(), 2);
  EXPECT_EQ(lRewards.ZylaBucks(), 5);
}

TEST_F(RecordsTest, TheStoryAnnouncesOnlyRealChanges) {
  StorySaveData lStory;
  const EventCounter lChanges(lStory.OnDataChanged);
  EXPECT_TRUE(lStory.SetModuleCompleted("a"));
  EXPECT_FALSE(lStory.SetModuleCompleted("a"));
  // Two new modules in one call make one announcement, and the known "a" doesn't stand in their
  // way.
  EXPECT_TRUE(lStory.SetModulesCompleted({"a", "b", "c"}));
  EXPECT_FALSE(lStory.SetModulesCompleted({"a"}));
  EXPECT_EQ(lChanges.count, 2);

  // Choice 2 is locked, so it is refused until the last argument unlocks it. Choice 0 is accepted
  // without that and joins the unlocked ones after 2.
  EXPECT_FALSE(lStory.TrySetRoomCustomizationChoice("x", 2, false));
  EXPECT_TRUE(lStory.TrySetRoomCustomizationChoice("x", 2, true));
  EXPECT_FALSE(lStory.TrySetRoomCustomizationChoice("x", 2, true));
  EXPECT_TRUE(lStory.TrySetRoomCustomizationChoice("x", 0, false));
  EXPECT_THAT(lStory.TryGetRoomCustomizationData("x")->unlockedChoices.ToVector(), ElementsAre(2, 0));
  EXPECT_EQ(lChanges.count, 4);

  lStory.SetCurrentChapter("c1");
  lStory.SetCurrentChapterRoom(RoomID::B);
  // Setting the same chapter again keeps room B. A different chapter starts over in room A.
  lStory.SetCurrentChapter("c1");
  EXPECT_EQ(lStory.CurrentRoomId(), RoomID::B);
  lStory.SetCurrentChapter("c2");
  EXPECT_EQ(lStory.CurrentRoomId(), RoomID::A);
}

TEST_F(RecordsTest, APostKeepsItsPhotoAndSurvivesWithoutOne) {
  StorySaveData& lStory = State().StoryData();
  const std::string lPng = Texture(Vec2Int{4, 4}).ToPng();
  lStory.AddSocialMediaPost({"event", "first", lPng});
  Game().Frames(1);
  // The second post is added while the disk refuses everything, so its photo is lost but the post
  // itself must remain.
  disk->FailEverything();
  lStory.AddSocialMediaPost({"event", "second", lPng});
  disk->Mend();
  ASSERT_EQ(lStory.SocialMediaPosts().size(), 2U);
  // The newest post comes first, so index 0 is the one without a photo.
  EXPECT_EQ(lStory.SocialMediaPosts()[0].goalId, "second");
  EXPECT_FALSE(lStory.SocialMediaPosts()[0].LoadPhotoTexture());
  EXPECT_TRUE(lStory.SocialMediaPosts()[1].LoadPhotoTexture());
  // The lost photo accounts for two errors, and they are taken here as expected ones.
  EXPECT_EQ(Game().TakeErrors().size(), 2U);
}

TEST_F(RecordsTest, AClaimHoldsUntilItExpires) {
  InboxSaveData& lInbox = State().InboxData();
  EXPECT_TRUE(lInbox.MarkMessageClaimed({"gift", Now().AddHours(1)}));
  // The later expiry doesn't extend the claim: it is refused because the first still holds.
  EXPECT_FALSE(lInbox.MarkMessageClaimed({"gift", DateTime::Max()}));
  // One second past the hour, the claim has lapsed and the message can be claimed anew.
  Game().Skip(3601);
  EXPECT_FALSE(lInbox.IsMessageClaimed("gift"));
  EXPECT_TRUE(lInbox.MarkMessageClaimed({"gift", DateTime::Max()}));
  EXPECT_TRUE(lInbox.IsMessageClaimed("gift"));
}

TEST_F(RecordsTest, TheCountOfDeliveredRemindersStartsOverEachDay) {
  NotificationSaveData& lRecord = State().Notifications();
  lRecord.SetNotificationData({"lives", "1", Now()});
  // A reminder of the same name replaces the earlier one, so id "1" is gone and nothing remains
  // for today.
  lRecord.SetNotificationData({"lives", "2", Now().AddDays(1)});
  EXPECT_FALSE(lRecord.GetNotificationDataById("1"));
  EXPECT_TRUE(lRecord.GetNotificationDataById("2"));
  EXPECT_THAT(lRecord.GetNotificationsByDate(Now()), IsEmpty());
  lRecord.AddDeliveredNotification();
  EXPECT_EQ(lRecord.GetTodaysTotalDeliveredNotifications(), 1);
  Game().Skip(86400);
  // The count belongs to its day: reading it a day later gives 0 without an explicit reset.
  EXPECT_EQ(lRecord.GetTodaysTotalDeliveredNotifications(), 0);
}

TEST_F(RecordsTest, AFashionDayHasOneToThreeDifferentStyles) {
  OrderedSet<size_t> lCounts;
  // The number of styles is random, so many rounds are needed for 1, 2 and 3 to turn up. With just
  // a few the test could fail by chance.
  for (int i = 0; i < 50; ++i) {
    State().FashionShowData().OnDailyReset(State().dailyFashonShowRewards);
    OrderedSet<Style> lStyles;
    // Add returns false for a style that is already in the set, which catches a day that names one
    // twice.
    for (const auto& lPair : State().FashionShowData().StyleRewardPairs()) EXPECT_TRUE(lStyles.Add(lPair.style));
    lCounts.Add(lStyles.Count());
  }
  EXPECT_THAT(lCounts.ToVector(), testing::UnorderedElementsAre(1, 2, 3));
}

TEST_F(RecordsTest, StarsAreHalvedForTwoDaysAfterAShow) {
  const ItemCatalogue lCatalogue = UnlockableContentInventory::Read(
      R"({"content":[{"myGuid":"a","styles":[{"myStyle":0,"stars":5},{"myStyle":6,"stars":2}]},{"myGuid":"plain"}]})");
  const UnlockableContent& lItem = lCatalogue.At("a");
  // An item without styles still counts one star.
  EXPECT_EQ(lCatalogue.At("plain").TotalStarLevel(), 1);
  EXPECT_EQ(lItem.GetCalculatedStarValue(Style::URBAN), 0);

  UnlockableContentSaveData& lOwned = State().UnlockableContent();
  // The date of use is kept with owned items, so it is refused until the item has been added.
  EXPECT_FALSE(lOwned.SetContentLastUsedDate("a", Now()));
  EXPECT_TRUE(lOwned.TryAddUnlockableContent({.id = "a"}));
  EXPECT_EQ(lItem.TotalStarLevel(), 7);
  lOwned.SetContentLastUsedDate("a", Now().AddDays(-1));
  // Halves round up: 5 stars become 3 and 2 become 1, which makes a total of 4. At two days the
  // full 7 are back.
  EXPECT_EQ(lItem.GetCalculatedStarValue(Style::SIMPLE), 3);
  EXPECT_EQ(lItem.TotalStarLevel(), 4);
  lOwned.SetContentLastUsedDate("a", Now().AddDays(-2));
  EXPECT_EQ(lItem.TotalStarLevel(), 7);
}

TEST_F(RecordsTest, EveryItemThatTheGameStateGivesIsInTheCatalogue) {
  const auto lBundle = Pack::Open(Assets::BundlePath(UnlockableContentInventory::kMasterBundle));
  // The bundle is used on the next line, so the test has to end here without it.
  ASSERT_TRUE(lBundle);
  const ItemCatalogue lCatalogue =
      UnlockableContentInventory::Read(lBundle->Find<TextAsset>(UnlockableContentInventory::kMasterAsset)->text);
  // A million followers pass the ranks that give items, which adds five to the starting ones. All
  // of them are then looked up in the title's own catalogue.
  State().Followers().AddValue(1'000'000);
  ASSERT_EQ(State().UnlockableContent().OwnedIds().size(), State().defaultContent.size() + 5);
  for (const std::string& lId : State().UnlockableContent().OwnedIds()) EXPECT_TRUE(lCatalogue.Contains(lId)) << lId;
  EXPECT_THAT(Game().TakeErrors(), IsEmpty());
}

TEST(CharactersTest, GroupsYieldTheirMembers) {
  using namespace ZylaCharacter;
  // Members come in the order of their ids and not in that of the expression, so the player
  // precedes the two cats.
  EXPECT_THAT(IterateCharacters(ID::Duocats | ID::Player), ElementsAre(ID::Player, ID::Belva, ID::Dorra));
  EXPECT_EQ(IterateCharacters(ID::All).size(), 18U);
  EXPECT_EQ(DisplayName(ID::Player), std::nullopt);
  EXPECT_EQ(TriggerName(Pose::POS_07), "POS 07");
}

}  // namespace
}  // namespace zyla
