// The tester overlay, used as a tester uses it, over the real home screen.
#include <set>

#include "devtools/console/TestHarness.h"
#include "devtools/overlay/DebugMenuController.h"
#include "engine/platform/Environment.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Text.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "foundation/memory/MemoryReporter.h"
#include "journeys/Journey.h"
#include "match3/level/Match3Controller.h"
#include "services/ServiceOptions.h"
#include "shell/bundles/AssetBundleManager.h"
#include "state/backend/PlayFabManager.h"
#include "state/tuning/ABTestContoller.h"
#include "store/purchasing/IAPManager.h"
#include "store/purchasing/MasterInventory.h"
#include "story/data/StoryDataSO.h"

namespace zyla {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class TesterOverlay : public Journey {
 protected:
  // The development flag has to be set before Boot, since the overlay is there only in a game
  // started with it. The save is empty, so each call begins a new game.
  void Start() {
    options.services.development = true;
    Boot("{}");
    EnterHome();
    Press("Tester Button");
  }

  // Looks only beneath the overlay, so a home screen object of the same name is not picked up.
  // Closed panels are found as well, and tests use that to ask whether one is active.
  static Ref<Object> Part(std::string_view aName) {
    return DebugMenuController::Instance()->GetObject().Descendant(aName);
  }
  static std::string TextOf(std::string_view aName) { return Part(aName)->Get<Text>()->GetText(); }
  // Sets the text directly, without tapping the field or typing into it.
  static void Fill(std::string_view aField, std::string aText) {
    Part(aField)->Get<InputField>()->SetText(std::move(aText));
  }

  void PressAll(std::initializer_list<const char*> aNames) {
    for (const char* lName : aNames) Press(lName);
  }

  // Fills in a complete gift of 25 coins whose title is also its id, and leaves the form open.
  // Tests then send it, or spoil one field to see it refused.
  void WriteGift(const std::string& aTitle) {
    Press("Send a Gift");
    Fill("Message Id", aTitle);
    Fill("Language", "en");
    Fill("Gift Title", aTitle);
    Choose("Reward Type", 1);
    Choose("Gift Currency", static_cast<int>(Currencies::COINS));
    Fill("Gift Amount", "25");
  }
};

TEST_F(TesterOverlay, DoesNotExistOnTheLiveTitle) {
  Boot("{}");
  // Start is not used, so the development flag stays off. Inactive objects are searched too: the
  // overlay must be absent and not merely hidden.
  EXPECT_FALSE(Scenes::FindOfType<DebugMenuController>(Search::IncludeInactive));
}

TEST_F(TesterOverlay, ShiftsTheClockAndMintsCoins) {
  Start();
  EXPECT_TRUE(game->Shows("DEV(dev)"));
  PressAll({"Save and Clock", "+1 hour", "+1 hour"});
  EXPECT_TRUE(game->Shows("Offset: 02:00:00"));
  // Two steps forward and two back make an offset of zero, which is not shown at all.
  PressAll({"-1 hour", "-1 hour", "Daily Reset", "Forget Version"});
  EXPECT_FALSE(game->Shows("Offset"));
  EXPECT_EQ(Preferences::GetString("lastAppVersion"), "0.0");

  State().Coins().SetValue(0);
  PressAll({"Close Window", "Currencies", "Show Amounts", "Show Lives", "Edit Amounts"});
  Choose("Currency Choice", static_cast<int>(Currencies::COINS));
  Fill("Currency Amount", "321");
  // Twice added and once subtracted, 321 leaves 321. The word typed next is no number, so the last
  // Add must change nothing.
  PressAll({"Add", "Add", "Subtract"});
  Fill("Currency Amount", "many");
  Press("Add");
  // 2 days, 3 hours, 4 minutes and 5 seconds are 172800 + 10800 + 240 + 5 = 183845. The pattern
  // below leaves room for the seconds that pass before the label is read.
  State().Lives().InfiniteLives().SetValue(183845.0);
  game->Seconds(3);
  EXPECT_THAT(TextOf("Infinite Life"),
              testing::MatchesRegex("Infinite Life: 18384[0-5]\\.[0-9] \\(02\\.03:04:0[0-5]\\)"));
  EXPECT_EQ(TextOf("Coins"), "Coins: 321");
  // The home screen's own counter has to follow the overlay's change as well.
  EXPECT_EQ(Scenes::Find("Coins Holder/Label")->Get<Text>()->GetText(), "321");
  EXPECT_EQ(TextOf("Lives"), "Lives: 5");
}

// A title that is neither environment's is named as unknown, so that nobody takes it for either.
TEST_F(TesterOverlay, NamesATitleOfNeitherEnvironmentAsUnknown) {
  Start();
  ServiceOptions::Current().titleId = "F00D";
  // The environment is named after a login, so another one is made under the changed title.
  PlayFabManager::LoginWithAndroidDeviceID({});
  game->Settle();
  EXPECT_EQ(TextOf("Environment"), "UNKOWN ENV!");
}

TEST_F(TesterOverlay, JumpsToALevel) {
  Start();
  Press("Level Picker");
  // No level has been loaded yet, so there is no number to show and nowhere to go. Visiting the
  // level scene first makes the picker usable.
  EXPECT_EQ(TextOf("Level Number"), "?");
  EXPECT_FALSE(game->CanTap("Go To Level"));
  PressAll({"Close Window", "Level Stats", "Scenes", "Level Scene", "Close Window", "Level Picker"});
  game->Seconds(4);
  // Three steps up and one down leave the picker two above its start, and the level that opens is
  // number 2.
  PressAll({"Higher", "Higher", "Higher", "Lower", "Go To Level"});
  const auto lLevel = Scenes::FindOfType<Match3Controller>();
  // The same controller is asked after every button, so these buttons must change the level in
  // place and not reload the scene. A new seed keeps the level's number.
  const auto lAfter = [&](const char* aButton) {
    game->Seconds(4);
    Press(aButton);
    return lLevel->CurrentLevelNumebr();
  };
  EXPECT_EQ(lLevel->CurrentLevelNumebr(), 2);
  EXPECT_EQ(lAfter("Next Level"), 3);
  EXPECT_EQ(lAfter("Previous Level"), 2);
  EXPECT_EQ(lAfter("Next Seed"), 2);

  // Moving the slider writes straight into the saved state, with nothing to apply.
  Part("Streak Slider")->Get<Slider>()->SetValue(3);
  EXPECT_EQ(State().winStreak, 3);
  lLevel->Statistics().IncrementTilePop("id", "Heart", 4);
  EXPECT_THAT(TextOf("Tiles Popped"), HasSubstr(" Heart: 4\n"));
  // Pieces on the board are copies, named with the copy's suffix, which the readout leaves off.
  lLevel->Statistics().IncrementTilePop("bag", "Bag(Clone)", 2);
  EXPECT_THAT(TextOf("Tiles Popped"), HasSubstr(" Bag: 2\n"));
  EXPECT_THAT(TextOf("Tiles Popped"), Not(HasSubstr("Clone")));
}

TEST_F(TesterOverlay, CompletesAChapterOnlyWhenApplied) {
  Start();
  const auto lChapters = StoryDataSO::Load()->chapters;
  const std::string lTick = lChapters[0]->id + "/Heading/Complete";
  // A tick followed by Cancel must leave the record as it was.
  PressAll({"Story Progress", lTick.c_str(), "Cancel"});
  EXPECT_FALSE(lChapters[0]->CheckIsComplete(State().StoryData().CompletedModules()));

  // Kept to see it destroyed: applying the change reloads the home scene, after which this
  // reference no longer holds an object.
  const Ref<Object> lOldHome = Scenes::Find("Coins Holder", Search::IncludeInactive);
  PressAll({"Story Progress", lTick.c_str()});
  Choose("Current Chapter", 1);
  Press("Apply");
  game->Seconds(2);
  EXPECT_TRUE(lChapters[0]->CheckIsComplete(State().StoryData().CompletedModules()));
  // The second chapter is expected if there is one, and otherwise the first.
  EXPECT_EQ(State().StoryData().CurrentChapterId(), lChapters.at(lChapters.size() > 1 ? 1 : 0)->id);
  EXPECT_FALSE(lOldHome);
  EXPECT_TRUE(Scenes::IsLoaded("Location"));
}

TEST_F(TesterOverlay, OneGoalAndTheRoomCanBeSetAndEverySceneReached) {
  Start();
  const auto lGoal = StoryDataSO::Load()->GetModuleBuId("819cad25-ec76-48a7-8eb3-9a3099849c9c");
  Press("Story Progress");
  const Ref<Object> lGoalRow = Part(lGoal->id);
  // A row keeps its children in a holder named Parts, so the next row up is two parents away. The
  // chapter is reached from the batch in the same way.
  const Ref<Object> lBatchRow = lGoalRow->Parent()->Parent();
  // The batch is still folded, so the goal's tick takes no tap.
  EXPECT_FALSE(game->CanTap(lGoalRow->Child("Heading/Complete")->Path()));
  // Each row is 80 high, and unfolding a batch makes it, its chapter and the tree taller by a row for each goal.
  const Ref<Object> lTree = Part("Modules")->Get<ScrollView>()->Content();
  const Ref<Object> lChapterRow = lBatchRow->Parent()->Parent();
  const auto lHeights = [&] {
    return std::array{lTree->LocalRect().size.y, lChapterRow->LocalRect().size.y, lBatchRow->LocalRect().size.y};
  };
  const auto lFolded = lHeights();
  EXPECT_EQ(lFolded[2], 80);
  Press(lBatchRow->Child("Heading/Fold/Expand")->Path());
  game->Seconds(1);
  const auto lGrowth = static_cast<float>(lBatchRow->Child("Parts")->Children().size()) * 80;
  // With five goals the batch grows from 80 to 480, and the chapter and the tree by 400 each. A
  // row that failed to pass its growth upwards would overlap the next.
  EXPECT_THAT(lHeights(), ElementsAre(lFolded[0] + lGrowth, lFolded[1] + lGrowth, 80 + lGrowth));
  // The row is scrolled into view so that its tick can be pressed.
  Part("Modules")->Get<ScrollView>()->ScrollTo(*lGoalRow);
  game->Seconds(1);
  Press(lGoalRow->Child("Heading/Complete")->Path());
  Choose("Current Room", 1);
  Press("Apply");
  game->Seconds(2);
  EXPECT_TRUE(lGoal->IsIn(State().StoryData().CompletedModules()));
  EXPECT_EQ(State().StoryData().CurrentRoomId(), RoomID::B);

  // A new game, so that the tour of the scenes does not depend on the progress just applied.
  Stop();
  Start();
  PressAll({"Social Logins", "Apple", "Google Play", "Close Window", "Scenes"});
  for (const auto& [lButton, lScene] : {std::pair("Closet Scene", "AvatarCreation"), std::pair("Store Scene", "Store"),
                                        std::pair("Home Scene", "Location")}) {
    // The panel stays open across the scene changes, so the next button can be pressed from the
    // scene just reached.
    Press(lButton);
    EXPECT_EQ(Scenes::ActiveName(), lScene);
  }
}

TEST_F(TesterOverlay, GiftsReachTheInboxByAllThreeWays) {
  Start();
  for (const char* lWay : {"To This Save", "To This Player", "To Everyone"}) {
    WriteGift(std::string("Sent ") + lWay);
    Press(lWay);
    // The panel closes once the gift is sent, so the next one is not begun while this one is on
    // its way.
    ASSERT_TRUE(game->WaitUntil([] { return !Part("Gift Panel")->IsActive(); }));
  }
  // The inbox is read after a restart, so the gifts must have been stored and not just held by the
  // running game.
  Boot();
  EnterHome();
  Press("Inbox Button");
  game->Seconds(1);
  std::vector<std::string> lTexts;
  for (const auto& lText : Scenes::Find("Inbox Popup")->GetAllInChildren<Text>()) lTexts.push_back(lText->GetText());
  EXPECT_THAT(lTexts, testing::IsSupersetOf({"Sent To This Save", "Sent To This Player", "Sent To Everyone"}));
}

TEST_F(TesterOverlay, RefusesAGiftWithABadAmountOrARepeatedLanguage) {
  Start();
  WriteGift("gift");
  Fill("Gift Amount", "lots");
  PressAll({"To This Save", "Add a Language"});
  const Ref<Object> lSecondRow = Part("Titles")->Descendant("Content")->Children().back();
  // Every field of the new row is filled, its language among them, which then repeats the first
  // row's.
  for (const auto& lField : lSecondRow->GetAllInChildren<InputField>()) lField->SetText("en");
  Press("To This Save");
  // The amount is still unreadable at the second attempt, yet only the language is reported: it is
  // checked first, and one error is named at a time.
  EXPECT_THAT(game->TakeErrors(), ElementsAre(HasSubstr("Cannot parse amount"), HasSubstr("Repeated language")));
  EXPECT_FALSE(State().InboxData().Contains("gift"));

  // With the repeated row gone and a readable amount, the same form is accepted.
  Press(lSecondRow->Child("Delete Title")->Path());
  Fill("Gift Amount", "1");
  Press("To This Save");
  EXPECT_TRUE(State().InboxData().Contains("gift"));
}

// The first thing missing is the one named, and nothing is sent or closed.
TEST_F(TesterOverlay, RefusesAGiftWithoutAnIdOrReadableDates) {
  Start();
  constexpr const char* kUnable = "[Debug Generate Inbox Message Menu] - Unable to generate inbox message: ";
  struct Form {
    const char* id;
    const char* start;
    const char* end;
    const char* error;
  };
  WriteGift("gift");
  // Each form puts right what the one before was refused for and leaves the later fault in place,
  // which pins the order of the checks: id, start, end. In the last date, 45 can be neither a day
  // nor a month.
  for (const Form& lForm :
       {Form{"", "soon", "later", "Missing message ID"}, Form{"gift", "soon", "later", "Cannot parse start date"},
        Form{"gift", "01/02/2027", "13/45/2027", "Cannot parse end date"}}) {
    Fill("Message Id", lForm.id);
    Fill("Start Date", lForm.start);
    Fill("End Date", lForm.end);
    Press("To This Save");
    EXPECT_THAT(game->TakeErrors(), ElementsAre(std::string(kUnable) + lForm.error));
    EXPECT_TRUE(Part("Gift Panel")->IsActive());
  }
  EXPECT_FALSE(State().InboxData().Contains("gift"));

  // The form is now complete, but the backend refuses the call. The panel has to stay open, so
  // that the gift can be sent again without being written anew.
  ServiceFaults::Current().backendCalls["ExecuteCloudScript"] = PlayFabErrorCode::ServiceUnavailable;
  Fill("End Date", "01/09/2027");
  Press("To This Player");
  game->Settle();
  EXPECT_THAT(game->TakeErrors(),
              testing::Contains("[Debug Generate Inbox Message Menu] - Failed to send message to player data."));
  EXPECT_TRUE(Part("Gift Panel")->IsActive());
}

// The inbox would withhold such a gift without a word, so the form must not report it sent.
TEST_F(TesterOverlay, RefusesAGiftOfAnItemItCannotFind) {
  Start();
  WriteGift("dress");
  Choose("Reward Type", 0);
  // Item ids are looked up in the inventory. If it were not loaded, an unknown id would say
  // nothing about the check.
  ASSERT_TRUE(MasterInventory::IsLoaded());
  for (const auto& [lItem, lError] :
       {std::pair("", "Missing item ID"), std::pair("no-such-dress", "Unknown item ID")}) {
    Fill("Item Id", lItem);
    Press("To This Save");
    EXPECT_THAT(game->TakeErrors(), ElementsAre(HasSubstr(lError))) << lItem;
    EXPECT_TRUE(Part("Gift Panel")->IsActive());
  }
  EXPECT_FALSE(State().InboxData().Contains("dress"));

  // Whatever item stands first in the catalogue will do, since the id only has to exist.
  const std::string lDress = MasterInventory::Read().Values().front().myGuid;
  Fill("Item Id", lDress);
  Press("To This Save");
  ASSERT_TRUE(State().InboxData().Contains("dress"));
  EXPECT_FALSE(Part("Gift Panel")->IsActive());
  // Several windows have a close button of this name, so the menu's own is given by its path.
  PressAll({"Tester Menu/Frame/Close Window", "Inbox Button"});
  game->Seconds(1);
  EXPECT_TRUE(game->Shows("dress"));
  EXPECT_THAT(game->TakeErrors(), testing::IsEmpty());
}

TEST_F(TesterOverlay, AResetSaveRestartsAsANewGame) {
  Start();
  State().Coins().SetValue(4321);
  PressAll({"Save and Clock", "Reset Save"});
  Boot();
  // A new game may start with coins of its own, so the test asks only that the old amount is gone.
  EXPECT_NE(State().Coins().Value(), 4321);
  EXPECT_FALSE(State().LocalFile());
  EXPECT_FALSE(State().CloudFile());
}

TEST_F(TesterOverlay, TheConsoleKeepsTheNewestLinesAndNeverTheToken) {
  Start();
  PressAll({"Install Token", "Log"});
  EXPECT_FALSE(Part("Tester Menu")->IsActive());
  // Every text contains the empty string, so without a token the next check would fail for the
  // wrong reason.
  ASSERT_NE(TextOf("Token"), "");
  EXPECT_THAT(TextOf("Log Text"), Not(HasSubstr(TextOf("Token"))));

  for (int i = 1; i <= 501; ++i) Log::Info("line {};", i);
  Press("Copy Log");
  EXPECT_THAT(Environment::Current().clipboard, testing::StartsWith("\n [Log] : line 2;"));
  EXPECT_THAT(Environment::Current().clipboard, testing::EndsWith("line 501;"));
  // With tap-through on, the console no longer blocks input, so taps reach what lies beneath it.
  Press("Tap Through");
  EXPECT_FALSE(Part("Console")->Get<Group>()->blocksInput);
}

TEST_F(TesterOverlay, TheMemoryGraphShowsTwentySamples) {
  Start();
  // Five samples more than the graph shows, so the oldest must give way.
  for (int i = 0; i < 25; ++i) MemoryReporter::TakeSample(true);
  PressAll({"Memory", "Refresh"});
  const auto lColumns = Part("Samples")->Descendant("Content")->Children();
  ASSERT_EQ(lColumns.size(), 20U);
  Press(lColumns.back()->Path());
  MemorySample lNewest;
  // The samples come oldest first, so the last one assigned is the newest, which belongs to the
  // last column.
  MemoryReporter::IterateSamples([&](const MemorySample& aSample) { lNewest = aSample; });
  EXPECT_EQ(TextOf("Details Text"), lNewest.ToString());
}

// The try-out is the testers' scratch scene; nothing else plays its lines.
TEST_F(TesterOverlay, TheDialogueTryOutPlaysALineForEachTapAndThenCloses) {
  Start();
  // Both open windows have a close button of the same name, so each is given by its path.
  PressAll({"Scenes", "Dialogue Test", "Scenes Panel/Frame/Close Window", "Tester Menu/Frame/Close Window"});
  game->Seconds(1);
  ASSERT_EQ(Scenes::ActiveName(), "DialogueTest");
  EXPECT_TRUE(TouchSimulator::Instance());
  const Ref<Object> lDialogue = Scenes::Find("Dialogue");
  // A set, so a line that is still on screen at the next tap counts once.
  std::set<std::string> lLines;
  // Ten taps are more than the four lines need. The limit ends the loop if the dialogue never
  // closes.
  for (int i = 0; i < 10 && lDialogue->IsActive(); ++i) {
    for (const auto& lText : lDialogue->GetAllInChildren<Text>()) {
      if (lText->GetObject().Name() == "Line" && !lText->GetText().empty()) lLines.insert(lText->GetText());
    }
    Press("Next Line");
    game->Seconds(1);
  }
  EXPECT_FALSE(lDialogue->IsActive());
  EXPECT_EQ(lLines.size(), 4U);
}

TEST_F(TesterOverlay, TheItemEditorGrantsAndLeavesTheCatalogueLoaded) {
  Start();
  // The editor needs the catalogue, but must leave it loaded or unloaded as it was before.
  const bool lWasLoaded = AssetBundleManager::Instance()->IsBundleLoaded("master_inventory");
  const size_t lOwned = State().UnlockableContent().OwnedIds().size();
  Press("Items");
  game->Seconds(1);
  for (int i = 0; i < 5; ++i) Press("Grant a Random Item");
  // The items are random, so the test asks for growth and not for exactly five more.
  EXPECT_GT(State().UnlockableContent().OwnedIds().size(), lOwned);
  EXPECT_EQ(AssetBundleManager::Instance()->IsBundleLoaded("master_inventory"), lWasLoaded);

  State().ZylaBucks().SetValue(10000);
  const Ref<Object> lBuy = Scenes::Find("Buy Item");
  // The list is longer than its view, so the button is scrolled to before it is pressed.
  Part("Item List")->Get<ScrollView>()->ScrollTo(*lBuy);
  Press(lBuy->Path());
  EXPECT_LT(State().ZylaBucks().Value(), 10000);
  EXPECT_EQ(lBuy->Parent()->Child("Status")->Get<Text>()->GetText(), "(NEW!)");
}

TEST_F(TesterOverlay, TheSmallPanelsActOnTheirRecords) {
  Start();
  Press("Offers");
  Fill("Offer Id", "stylish_sale");
  // Everything is cleared first, so that the offer found active below comes from this button.
  PressAll({"Clear All Offers", "Activate Offer"});
  EXPECT_TRUE(State().SpecialOfferData().IsOfferActive("stylish_sale"));
  PressAll({"Remove Its Items", "Expire Offer"});
  EXPECT_TRUE(State().SpecialOfferData().IsOfferExpired("stylish_sale"));
  // Expiring keeps a record of the offer, while clearing removes it, so afterwards it is neither
  // active nor expired.
  PressAll({"Clear Offer"});
  EXPECT_FALSE(State().SpecialOfferData().IsOfferActiveOrExpired("stylish_sale"));

  // A flash sale's items leave the wardrobe, and only they do.
  const auto lSale = std::ranges::find_if(IAPManager::Instance()->SpecialOffersById(),
                                          [](const auto& a) { return !a.second.fashionOfferProducts.empty(); });
  ASSERT_NE(lSale, IAPManager::Instance()->SpecialOffersById().end());
  // Counted before the sale's items are added. The same count after their removal shows that
  // nothing else was taken.
  const size_t lOwnedBefore = State().UnlockableContent().OwnedIds().size();
  for (const auto& lItem : lSale->second.fashionOfferProducts) {
    State().UnlockableContent().TryAddUnlockableContent({.id = lItem.itemGuid});
  }
  Fill("Offer Id", lSale->first);
  Press("Remove Its Items");
  for (const auto& lItem : lSale->second.fashionOfferProducts) {
    EXPECT_FALSE(State().UnlockableContent().Contains(lItem.itemGuid));
  }
  EXPECT_EQ(State().UnlockableContent().OwnedIds().size(), lOwnedBefore);
  PressAll({"Close Window", "Calendar"});

  // A reference to the live calendar, so the panel sees the changes made here. The reward's id is
  // copied, because the entry itself moves to the front later on.
  auto& lCalendar = ABTestContoller::Instance()->CalendarRewardServerData();
  const std::string lLast = lCalendar.back().rewardId;
  const std::string lGift = State().UnlockableContent().OwnedIds().back();
  lCalendar.back().itemGuid = lGift;
  Fill("Reward Id", lLast);
  // Set so that the daily reset has a claim to clear.
  State().calendarRewardClaimedToday = true;
  Press("Remove Its Item");
  EXPECT_FALSE(State().UnlockableContent().Contains(lGift));
  PressAll({"Daily Reset", "Make It Today", "Close Window", "Reminders"});
  EXPECT_FALSE(State().calendarRewardClaimedToday);
  // Gives the button that clears cool-downs, pressed further down, something to remove.
  State().SetStreetGoalCooldown(0);
  EXPECT_EQ(lCalendar.front().rewardId, lLast);
  EXPECT_EQ(DateTime::Parse(lCalendar.front().claimDate), PlayFabManager::ServerTime().Date());

  // A disabled reminder is dropped by the next pass, and an enabled one is scheduled again.
  Fill("Reminder Name", "1_Day_Lapse_Dialogue");
  PressAll({"Reschedule All"});
  ASSERT_TRUE(State().Notifications().GetNotificationData("1_day_lapse_dialogue"));
  PressAll({"Disable", "Reschedule All"});
  EXPECT_FALSE(State().Notifications().GetNotificationData("1_day_lapse_dialogue"));
  PressAll({"Enable", "Force Push"});
  EXPECT_TRUE(State().Notifications().GetNotificationData("1_day_lapse_dialogue"));
  Press("Clear Reminder");
  EXPECT_FALSE(State().Notifications().GetNotificationData("1_day_lapse_dialogue"));
  PressAll({"Clear All", "Close Window", "Street Slots", "Clear Cooldowns"});
  EXPECT_TRUE(State().Notifications().Notifications().empty());
  EXPECT_FALSE(State().GetStreetGoalCooldownInfoForSlot(0));

  // The slots are named from one and stored from zero, so Slot 2 is the middle entry. Choice 1 is
  // the first street goal.
  Choose("Slot 2", 1);
  EXPECT_THAT(State().streetGoalSlotOverrides, ElementsAre("", StoryDataSO::Load()->streetGoals.at(0)->id, ""));

  // A purchase and two ad times are recorded first, so that each clearing button has something to
  // remove.
  State().IAPs().AddPurchase("bucks_pack_1");
  State().AdData().SetZylaBucksAdWatched(PlayFabManager::ServerTime());
  State().timeOfLastInterstitalAdWatched = PlayFabManager::ServerTime().ToString();
  PressAll({"Close Window", "Purchases", "Clear Purchases", "Close Window", "Ads", "Reset Ad Timers"});
  EXPECT_FALSE(State().IAPs().GetIAPData("bucks_pack_1"));
  EXPECT_EQ(State().AdData().ZylaBucksAdWatched(), DateTime());
  EXPECT_EQ(State().timeOfLastInterstitalAdWatched, "");
  PressAll({"Close Window", "Hide Overlay"});
  // Hiding the overlay takes away its own button too.
  EXPECT_FALSE(game->CanTap("Tester Button"));
}

}  // namespace
}  // namespace zyla
