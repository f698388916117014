/*
 * Buys, cancels, claims and watches ads in the booted game by tapping named controls, then checks
 * the balance, the owned items and the offer records. Each StoreJourney test begins with Launch,
 * which builds the game and puts its state in a known position; state that decides what waits at
 * home is then changed before GoHome, or before Visit once the player is there. Several tests
 * destroy the game and start another on the same data folder, to see what a payment cut short
 * brings. The second fixture restarts with the clock moved on, for the offer made to players who
 * were away.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "journeys/Journey.h"
#include "playtest/game/Playtest.h"
#include "services/ServiceOptions.h"
#include "shell/IHomeScreen.h"
#include "shell/audio/AudioManager.h"
#include "shell/bundles/AssetBundleManager.h"
#include "state/PersistentGameData.h"
#include "state/analytics/AnalyticsManager.h"
#include "state/backend/PlayFabManager.h"
#include "store/daily/CalendarRewardPopup.h"
#include "store/daily/DailyLoginMenuController.h"
#include "store/offers/OfferPopupButton.h"
#include "store/purchasing/IAPManager.h"
#include "store/shop/StoreBuilder.h"
#include "story/flow/StoryController.h"
#include "story/support/StoryPlayer.h"
#include "support/TempFolder.h"

namespace zyla {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr double kHour = 3600;
// The three items of the flash sale that runs when Launch starts the game. Buying the whole sale
// must bring all of them.
constexpr const char* kBallGown = "365822ba-6633-5287-a401-aca847daf737";
constexpr const char* kRavenGown = "8478476e-94b7-5519-ab1c-b588d8ee5bca";
constexpr const char* kMermaidGown = "2d7f872c-9d03-560e-98ad-6635e6b63732";

class StoreJourney : public testing::Test {
 protected:
  // Errors still untaken at the end fail the test, so one that provokes an error, such as a
  // cancelled purchase, takes it beforehand. The game must exist here: a test that resets it has
  // to start another.
  void TearDown() override { EXPECT_THAT(game->TakeErrors(), IsEmpty()); }

  static PersistentGameData& State() { return *PersistentGameData::Instance(); }
  static SpecialOfferSaveData& Offers() { return State().SpecialOfferData(); }
  static int Bucks() { return State().ZylaBucks().Value(); }

  // Up to the title, as a player at level 5 with nothing waiting at home.
  void Launch(const std::string& aProfile = "default") {
    game.emplace(PlaytestOptions{.data = folder.Path(), .save = "{}", .services = {.profile = aProfile}});
    Log::SetPrintedLevel(LogLevel::Warning);
    // Waits for the shop as well as for the title, so that no test begins buying before purchasing
    // is initialized.
    ASSERT_TRUE(game->WaitUntil([&] { return Purchasing::Current().IsInitialized() && game->CanTap("Start Button"); }));
    // The reset comes first, so that it cannot undo the claim marked below. The stored level
    // counts from zero: 4 is the player's level 5.
    State().PerformDailyReset();
    State().match3Level = 4;
    State().calendarRewardClaimedToday = true;
    // An expired sale puts no popup in the way at home. Tests about the sale call
    // Offers().ClearData() after Launch to bring it back.
    Offers().MarkOfferExpired(FlashSaleId());
  }

  // Returns the first fashion offer found, or an empty string if there is none. The id depends on
  // the date, as another sale takes its place after some weeks, so it is looked up anew each time.
  static std::string FlashSaleId() {
    for (const auto& [lId, lOffer] : IAPManager::Instance()->SpecialOffersById()) {
      if (lOffer.offerType == SpecialOffer::OfferType::FashionOffer) return lId;
    }
    return {};
  }

  // Waits for the control to take a tap, and settles afterwards so that the next step meets a
  // finished screen. A failed assertion leaves only this helper, and the test carries on with its
  // next line.
  void Tap(const std::string& aName) {
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap(aName); }, 10)) << aName;
    game->Tap(aName);
    game->Settle();
  }

  // Several cards have a button of the same name, so it is looked up beneath its owner and tapped
  // by its full path. The lookup does not wait: the owner has to be there already.
  void TapIn(const std::string& aOwner, const std::string& aName) {
    Tap(Scenes::Find(aOwner)->Descendant(aName)->Path());
  }

  // Past the story's opening.
  void GoHome() {
    Tap("Start Button");
    Tap("Skip Button");
    game->Seconds(4);
  }

  // Tells the home screen that the story has come to rest, which is when it brings up what the
  // current state calls for. Call it after changing state that should open or remove an offer.
  void Visit() {
    IHomeScreen::Find()->OnStoryIdle();
    game->Settle();
  }

  void OpenStorePopup() {
    StoryController::Instance()->OpenStorePopup();
    game->Settle();
  }

  // Needs a payment sheet that is open or about to open. A test that wants the payment made but
  // not yet granted uses game->Tap on the confirm button instead, which does not settle.
  void Pay() {
    Tap("Confirm Purchase Button");
    Tap("Collect Button");
  }

  // The first wait makes sure the ad has begun, since the second alone would pass at once if it
  // had not come up yet. The ad is left to run out because a skipped one pays nothing.
  void SitThroughAd() {
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("Skip Ad Button"); }, 5));
    ASSERT_TRUE(game->WaitUntil([&] { return !game->Shows("Sandbox Ad"); }));
    game->Settle();
  }

  // The names of the cards on each shelf, from the top.
  static std::vector<std::vector<std::string>> Shelves() {
    std::vector<std::vector<std::string>> lShelves;
    for (const Ref<Object>& lRow : Scenes::FindAll("Shelf(Clone)")) {
      lShelves.emplace_back();
      for (const Ref<Object>& lCard : lRow->Children()) lShelves.back().push_back(lCard->Name());
    }
    return lShelves;
  }

  // Those of the shipped layout, in its order: a product that pays only bucks goes three to a shelf, any other two, and
  // a shelf holds only one of the two kinds.
  static std::vector<std::vector<std::string>> ShelvesOfTheLayout() {
    // Four bucks packs, one other product and another bucks pack give shelves of 3, 1, 1 and 1:
    // the fourth pack finds its shelf full, and each change of kind starts a new one.
    std::vector<std::vector<std::string>> lShelves;
    bool lWasBucks = false;
    const Asset<StoreLayout> lLayout = Assets::Load<StoreLayout>("store/Layout");
    for (const ProductListing& lListing : lLayout->productListings) {
      const PurchaseInfo* lInfo = IAPManager::Instance()->FindListing(lListing.productName);
      const InAppPurchaseData* lData = lInfo ? IAPManager::Instance()->FindDefinition(*lInfo) : nullptr;
      // A listing without a definition fails the test but is passed over, so that the other
      // shelves can still be compared.
      EXPECT_NE(lData, nullptr) << lListing.productName << " is on the shelves but not in the catalogue";
      if (!lData) continue;
      const std::vector<InAppPurchaseReward> lRewards = lData->GetRewardsBySegment(0);
      // Bucks must be the sole reward. A pack that pays bucks and something else counts as the
      // other kind and goes two to a shelf.
      const bool lIsBucks = lRewards.size() == 1 && lRewards.front().rewardType == Currencies::ZYLA_BUCKS;
      // Emptiness is tested first, because back() needs a shelf to look at.
      if (lShelves.empty() || lIsBucks != lWasBucks || lShelves.back().size() == (lIsBucks ? 3U : 2U))
        lShelves.emplace_back();
      lShelves.back().push_back(lListing.productName + " Card");
      lWasBucks = lIsBucks;
    }
    return lShelves;
  }

  // Declared before the game and so destroyed after it. The folder also outlives a game that a
  // test resets, and the next one finds its data there.
  TempFolder folder;
  std::optional<Playtest> game;
};

TEST_F(StoreJourney, APackIsGrantedAndSavedAndACancelledOneChangesNothing) {
  Launch();
  State().IAPs().SetIAPData({"bucks_pack_1", DateTime(), false});
  GoHome();
  Tap("Zyla Bucks Holder");
  EXPECT_EQ(Shelves(), ShelvesOfTheLayout());

  const int lBefore = Bucks();
  TapIn("bucks_pack_1 Card", "Buy Button");
  Tap("Cancel Purchase Button");
  Tap("Purchase Failed Button");
  // A cancelled purchase logs an error. Taking it here checks its text and keeps TearDown from
  // failing on it.
  EXPECT_THAT(game->TakeErrors(), ElementsAre(HasSubstr("UserCancelled")));
  EXPECT_EQ(Bucks(), lBefore);

  State().SetWriteLock();
  TapIn("bucks_pack_1 Card", "Buy Button");
  Pay();
  // The save is written and read back before the check, so the balance compared is the one that
  // was saved.
  State().SetLocalSave();
  State().LoadLocalSave();
  EXPECT_EQ(Bucks(), lBefore + 500);
  game->Back();
  game->Settle();
  EXPECT_EQ(Scenes::ActiveName(), "Location");
}

TEST_F(StoreJourney, TheNewPlayerOfferOutlivesOtherPurchasesAndEndsWithItsOwn) {
  Launch();
  GoHome();
  EXPECT_FALSE(Offers().IsOfferActiveOrExpired("new_player_offer"));
  // One level further on, the offer is due, and the visit brings it up.
  State().match3Level = 5;
  Visit();
  Tap("Offer Buy Button");
  Tap("Cancel Purchase Button");
  Tap("Purchase Failed Button");
  game->TakeErrors();
  // Another product is bought while the offer runs, straight through the manager, to show that a
  // purchase ends an offer only if it is the offer's own.
  IAPManager::Instance()->PurchaseProduct("bucks_pack_1");
  Tap("Confirm Purchase Button");
  EXPECT_TRUE(Offers().IsOfferActive("new_player_offer"));

  Tap("Offer Button 1");
  Tap("Offer Buy Button");
  Pay();
  Visit();
  EXPECT_FALSE(Offers().IsOfferActive("new_player_offer"));
  EXPECT_FALSE(game->CanTap("Offer Button 1"));

  const int lBefore = Bucks();
  // A lost level brings a different offer, sold through the same buy button, and this one pays 500
  // bucks.
  State().match3GameLost = true;
  Visit();
  Tap("Offer Buy Button");
  Pay();
  EXPECT_EQ(Bucks(), lBefore + 500);
}

TEST_F(StoreJourney, APopupThatSawOneOfferExpireSellsTheNext) {
  Launch();
  State().match3Level = 5;
  GoHome();
  // An hour more than three days, which runs the offer out while its popup is open.
  game->Skip(73 * kHour);
  game->Settle();
  EXPECT_TRUE(game->Shows("EXPIRED"));
  EXPECT_FALSE(game->CanTap("Offer Buy Button"));
  game->Back();
  game->Settle();

  // The next offer must get a working buy button although the popup last showed an expired one.
  State().match3GameLost = true;
  Visit();
  EXPECT_TRUE(Offers().IsOfferExpired("new_player_offer"));
  EXPECT_TRUE(game->CanTap("Offer Buy Button"));
}

TEST_F(StoreJourney, EachChaptersSaleIsSpentByOneOfItsProducts) {
  Launch();
  GoHome();
  // Each chapter is paired with the sale that completing it brings. All four run in one game, so a
  // sale already spent must not hold back the next.
  for (const auto& [lChapter, lSale] : {std::pair{"3892ae60-623b-411a-be3c-d1975b0b8936", "stylish_sale"},
                                        std::pair{"9bdc50da-ed66-4b5b-9a51-c3472a98323b", "sleek_sale"},
                                        std::pair{"2abed860-e31f-473b-9b94-78ae60bc9406", "rockin_sale"},
                                        std::pair{"aac97151-c13a-446d-ba3b-d31bdd25d02e", "insane_sale"}}) {
    State().StoryData().SetModuleCompleted(lChapter);
    Visit();
    TapIn("Medium", "Buy Button");
    Pay();
    // Both hold at once after the purchase, unlike the new player offer, which is no longer active
    // once bought. A spent chapter sale therefore cannot be told by IsOfferActive alone.
    EXPECT_TRUE(Offers().IsOfferActive(lSale) && Offers().IsOfferExpired(lSale)) << lSale;
    EXPECT_FALSE(game->CanTap("Offer Button 1"));
  }
}

TEST_F(StoreJourney, AFlashSaleSellsOneItemForBucksAndRefundsItWithTheRest) {
  Launch();
  Offers().ClearData();
  // The balance lies between the two prices: 100 is too little for the first item at 120 and
  // enough for the third at 75, which leaves 25.
  State().ZylaBucks().SetValue(100);
  GoHome();
  TapIn("Item 1", "Item Buy Button");
  EXPECT_TRUE(game->CanTap("Upsell Store Button")) << "the ball gown costs 120";
  game->Back();
  Tap("Offer Button 1");
  TapIn("Item 3", "Item Buy Button");
  Tap("Collect Button");
  EXPECT_EQ(Bucks(), 100 - 75);

  // The sale goes on after one item is sold. Buying the rest for money gives back the 75 bucks
  // spent on that item: 25 + 75 = 100.
  Tap("Offer Button 1");
  Tap("Buy All Button");
  Pay();
  for (const char* lItem : {kBallGown, kRavenGown, kMermaidGown})
    EXPECT_TRUE(State().UnlockableContent().Contains(lItem));
  EXPECT_EQ(Bucks(), 100);
  EXPECT_FALSE(game->CanTap("Offer Button 1"));
}

// The item became the player's while the catalogue was loaded for its card: nothing is charged, and the sale goes on
// to show it and close as any purchase does.
TEST_F(StoreJourney, AFlashSaleCardWhoseItemTheCatalogueLoadFindsOwnedChargesNothingAndCloses) {
  Launch();
  Offers().ClearData();
  State().ZylaBucks().SetValue(100);
  GoHome();
  int lLogged = 0;
  const Owner lListener;
  // The purchase event must still be logged exactly once, though the balance stays at 100.
  AnalyticsManager::OnEventLogged().Add(&lListener, [&](const AnalyticsEvent& aEvent) {
    lLogged += aEvent.eventName == "purchase_fashion_item" ? 1 : 0;
  });
  // With the catalogue unloaded, the click has to load it. The click is raised directly because
  // Tap would settle and let the load finish, leaving no moment in which to add the item.
  AssetBundleManager::Instance()->UnloadBundle("master_inventory");
  Scenes::Find("Item 3")->Descendant("Item Buy Button")->Get<Button>()->onClick.Raise();
  // The cards are numbered from one and the products from zero, so Item 3 is the product at index
  // 2.
  const std::string lThird = IAPManager::Instance()->FindOffer(FlashSaleId())->fashionOfferProducts.at(2).itemGuid;
  State().UnlockableContent().TryAddUnlockableContent({.id = lThird});
  Tap("Collect Button");
  EXPECT_EQ(Bucks(), 100);
  EXPECT_EQ(lLogged, 1);
  EXPECT_FALSE(game->CanTap("Buy All Button"));
}

// The game ends between the payment and the grant: the sale's popup is gone at the next start, but its items come.
TEST_F(StoreJourney, AFlashSalePaidAsTheGameEndsBringsItsItemsAtTheNextStart) {
  Launch();
  Offers().ClearData();
  GoHome();
  Tap("Buy All Button");
  // game->Tap does not settle, so the payment is made and the grant has not run. The two
  // assertions below prove that the game really stops between them.
  game->Tap("Confirm Purchase Button");
  ASSERT_FALSE(State().UnlockableContent().Contains(kBallGown));
  ASSERT_THAT(Purchasing::UnconfirmedPurchases(), testing::SizeIs(1));
  const int lBucks = Bucks();

  game.reset();
  // No save is passed this time: the new game has to start from what the first one left in the
  // folder.
  game.emplace(PlaytestOptions{.data = folder.Path()});
  // An empty list could also mean that purchasing has not started yet, so its initialization is
  // awaited along with it.
  ASSERT_TRUE(game->WaitUntil(
      [] { return Purchasing::Current().IsInitialized() && Purchasing::UnconfirmedPurchases().empty(); }));
  for (const char* lItem : {kBallGown, kRavenGown, kMermaidGown})
    EXPECT_TRUE(State().UnlockableContent().Contains(lItem)) << lItem;
  EXPECT_TRUE(Offers().IsOfferExpired(FlashSaleId()));
  // One payment handed back at the start is still one purchase, and the balance below shows that
  // it neither costs nor refunds bucks.
  EXPECT_EQ(State().IAPs().GetIAPData("flash_sale")->totalPurchases, 1);
  EXPECT_EQ(Bucks(), lBucks);
}

// Handed back weeks later, when another sale runs in its place, it still brings what was sold.
TEST_F(StoreJourney, AFlashSalePaidAsTheGameEndsBringsItsItemsAfterTheSaleHasGone) {
  Launch();
  Offers().ClearData();
  GoHome();
  const std::string lSale = FlashSaleId();
  Tap("Buy All Button");
  game->Tap("Confirm Purchase Button");
  ASSERT_THAT(Purchasing::UnconfirmedPurchases(), testing::SizeIs(1));
  const int lBucks = Bucks();
  // Read while the first game still runs, so that the three weeks count from its own clock.
  const DateTime lLater = Device::UtcNow().AddDays(21);

  game.reset();
  game.emplace(PlaytestOptions{.data = folder.Path(), .now = lLater});
  ASSERT_TRUE(game->WaitUntil(
      [] { return Purchasing::Current().IsInitialized() && Purchasing::UnconfirmedPurchases().empty(); }));
  // Makes sure that another sale has really taken over. Otherwise the items could arrive through
  // the sale that is still running, and the test would prove nothing.
  ASSERT_NE(FlashSaleId(), lSale);
  for (const char* lItem : {kBallGown, kRavenGown, kMermaidGown})
    EXPECT_TRUE(State().UnlockableContent().Contains(lItem)) << lItem;
  EXPECT_TRUE(Offers().IsOfferExpired(lSale));
  EXPECT_EQ(State().IAPs().GetIAPData("flash_sale")->totalPurchases, 1);
  EXPECT_EQ(Bucks(), lBucks);
}

// The outage's popup would reload the home screen, and the sale's popup with it, while the payment was still open.
TEST_F(StoreJourney, APaymentOpenWhenTheBackendGoesDownIsSettledBeforeTheHomeScreenReloads) {
  Launch();
  Offers().ClearData();
  GoHome();
  // The backend goes down before the purchase begins, so that the outage is noticed while the
  // payment sheet is open.
  ServiceOptions::Current().offline = true;
  Tap("Buy All Button");
  EXPECT_TRUE(game->Shows("No Connection"));
  // The outage is announced at once, but Retry takes no tap until the payment is settled.
  EXPECT_FALSE(game->CanTap("Retry Button"));
  Tap("Confirm Purchase Button");
  // The backend is restored before Retry, so that the home screen can load again.
  ServiceOptions::Current().offline = false;
  Tap("Retry Button");
  ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("Goals Holder - Shining Button/Button"); }));
  for (const char* lItem : {kBallGown, kRavenGown, kMermaidGown})
    EXPECT_TRUE(State().UnlockableContent().Contains(lItem));
  EXPECT_TRUE(Offers().IsOfferExpired(FlashSaleId()));
  EXPECT_THAT(game->TakeErrors(), IsEmpty());
}

TEST_F(StoreJourney, AChildMeetsTheAgeGateBeforeEveryPayment) {
  Launch();
  Offers().ClearData();
  State().isKid = true;
  GoHome();
  // The gate must stand in place of the payment sheet. Backing out of it leaves the way clear for
  // the next attempt.
  const auto lExpectGate = [&] {
    EXPECT_TRUE(game->Shows("Grown-ups Only"));
    EXPECT_FALSE(game->Shows("Sandbox Purchase"));
    game->Back();
    game->Settle();
  };
  Tap("Buy All Button");
  lExpectGate();

  // Completing the chapter brings its sale, whose products are the second way to a payment.
  State().StoryData().SetModuleCompleted("3892ae60-623b-411a-be3c-d1975b0b8936");
  Visit();
  TapIn("Small", "Buy Button");
  lExpectGate();

  OpenStorePopup();
  TapIn("bucks_pack_1 Card", "Buy Button");
  lExpectGate();

  // The store scene raises the gate on entry, before a product is chosen, and backing out leads
  // home again.
  game->Execute("scene Store");
  game->Settle();
  lExpectGate();
  EXPECT_EQ(Scenes::ActiveName(), "Location");
}

TEST_F(StoreJourney, TheStorePopupSellsOverTheStory) {
  Launch();
  GoHome();
  const int lBefore = Bucks();
  OpenStorePopup();
  TapIn("bucks_pack_3 Card", "Buy Button");
  Pay();
  EXPECT_GE(Bucks(), lBefore + 3000);
  game->Back();
  game->Settle();
  // Inactive objects are searched too, so the popup's cards must be gone and not just hidden.
  EXPECT_FALSE(Scenes::Find("bucks_pack_3 Card", Search::IncludeInactive));
}

TEST_F(StoreJourney, TheLoginStreakPaysOnceADayAndRestartsAfterAMissedOne) {
  Launch("classic");
  GoHome();
  // Returns what one claim paid. A calendar gift in front is backed out of first. The direct call
  // to ClaimReward after the tap must pay nothing, or the difference would come out too large.
  const auto lClaim = [&] {
    const int lBefore = Bucks();
    if (game->CanTap("Calendar Gift")) game->Back();
    Tap("Claim Button");
    Scenes::FindOfType<DailyLoginMenuController>()->ClaimReward();
    return Bucks() - lBefore;
  };
  EXPECT_EQ(lClaim(), 25);
  Visit();
  EXPECT_FALSE(game->CanTap("Claim Button"));
  // The streak pays 25 on the first day and 50 on the next. Skipping 48 hours then leaves a whole
  // day unclaimed, and the claim falls back to 25.
  game->Skip(24 * kHour);
  Visit();
  EXPECT_EQ(lClaim(), 50);
  game->Skip(48 * kHour);
  Visit();
  EXPECT_EQ(lClaim(), 25);
}

TEST_F(StoreJourney, TheStoreGiftIsDoubledByAnAdAndThenCountsDown) {
  Launch();
  GoHome();
  EXPECT_TRUE(Scenes::Find("Gift Badge"));
  Tap("Store Button");
  const int lBefore = Bucks();
  Tap("Daily Gift Button");
  Tap("Gift Box 1");
  Tap("Double Button");
  // Read while the draw is still unclaimed. The ad pays it twice over: a draw of 150 adds 300.
  const int lDrawn = State().unclaimedStoreDailyReward;
  Heard(*game);
  // SitThroughAd is not used here because it settles at the end, and the figure has to be read
  // while the bucks are still in flight.
  ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("Skip Ad Button"); }, 5));
  ASSERT_TRUE(game->WaitUntil([&] { return !game->Shows("Sandbox Ad"); }));
  EXPECT_TRUE(lDrawn >= 100 && lDrawn <= 199) << lDrawn;
  EXPECT_EQ(Bucks(), lBefore + 2 * lDrawn);
  // The bucks fly to the store's figure, which counts up as they land.
  const auto lFigure = [&] { return Scenes::Find("Store Bucks")->Child("Label")->Get<Text>()->text; };
  EXPECT_NE(lFigure(), std::to_string(Bucks()));
  game->Settle();
  EXPECT_EQ(lFigure(), std::to_string(Bucks()));
  EXPECT_THAT(Heard(*game), Contains("ui/Reward"));
  EXPECT_FALSE(game->CanTap("Daily Gift Button"));
  // The next gift is twelve hours away, and a few seconds of that have passed.
  EXPECT_TRUE(game->Shows("11:59:"));
}

TEST_F(StoreJourney, TheCalendarGiftPaysOnceAndWaitsIfLeftUnopened) {
  Launch();
  // Undoes the claim that Launch marked, so that the gift comes up at home.
  State().calendarRewardClaimedToday = false;
  GoHome();
  const int lBefore = State().BoosterCameras().Value();
  Tap("Calendar Gift");
  // Leaving before the gift is opened pays nothing and must not use it up: the next visit shows it
  // again.
  game->Back();
  game->Seconds(4);
  EXPECT_EQ(State().BoosterCameras().Value(), lBefore);

  Visit();
  Tap("Calendar Gift");
  Tap("Calendar Gift");
  Tap("Calendar Collect Button");
  // Opening it once more after the collection must add nothing, so the total stays one above the
  // start.
  Scenes::FindOfType<CalendarRewardPopup>()->OpenGift();
  game->Seconds(4);
  EXPECT_EQ(State().BoosterCameras().Value(), lBefore + 1);
}

TEST_F(StoreJourney, TheBankSellsFromItsThresholdStopsAtItsMaximumAndEmpties) {
  Launch();
  // Below the threshold, so the bank opens without a working buy button.
  State().Bank().SetValue(599);
  GoHome();
  Tap("Bank Holder");
  Tap("Bank OK Button");
  Tap("Bank Holder");
  EXPECT_FALSE(game->CanTap("Bank Buy Button"));
  game->Back();
  // 599 and 1000 would make 1599, but the bank holds no more than 1200, and that is what the
  // purchase pays out.
  State().Bank().AddValue(1000);
  const int lBefore = Bucks();
  Tap("Bank Holder");
  Tap("Bank Buy Button");
  Pay();
  EXPECT_EQ(Bucks(), lBefore + 1200);
  EXPECT_EQ(State().Bank().Value(), 0);
}

TEST_F(StoreJourney, AFreeBucksAdPaysOnlyWhenWatchedAndThenCoolsDown) {
  Launch("classic");
  // Keeps the login reward from standing in the way at home under this profile.
  State().dailyLoginRewardClaimedToday = true;
  GoHome();
  const int lBefore = Bucks();
  // The music channel is paused while an ad is up and has to run again once it is skipped.
  const auto lIsMusicPaused = [] { return AudioManager::Instance()->Channels()["Music"].isPaused; };
  Tap("Quick Ad Button");
  EXPECT_TRUE(lIsMusicPaused());
  Tap("Skip Ad Button");
  EXPECT_FALSE(lIsMusicPaused());
  EXPECT_EQ(Bucks(), lBefore);

  Tap("Free Bucks Button");
  Tap("Watch Ad Button");
  SitThroughAd();
  Tap("Collect Button");
  EXPECT_EQ(Bucks(), lBefore + 10);
  EXPECT_FALSE(game->Shows("Watch a short video"));
  EXPECT_FALSE(game->CanTap("Quick Ad Button"));
  // Two hours are enough to end the cool-down and bring the quick ad back.
  game->Skip(2 * kHour);
  game->Settle();
  EXPECT_TRUE(game->CanTap("Quick Ad Button"));
}

TEST_F(StoreJourney, FiveMonteAdsLeadToTheClaimAndTheNextDayStartsAfresh) {
  Launch();
  GoHome();
  Tap("Free Bucks Button");
  Tap("Monte Ad Button");
  for (int i = 0; i < 5; ++i) {
    const int lBefore = Bucks();
    Tap("Chest 2");
    EXPECT_GE(Bucks(), lBefore + 10);
    // Set after the chest and before the next ad, so rounds 0 and 1 lead to full ads and rounds 2
    // to 4 to the quick ones.
    State().isKid = i >= 2;  // whose ads are over at once
    Tap("Watch Again Button");
  }
  const int lBombs = State().BoosterGlitterBomb().Value();
  Tap("Monte Claim Button");
  Tap("Collect Button");
  EXPECT_EQ(State().BoosterGlitterBomb().Value(), lBombs + 1);
  Tap("Free Bucks Button");
  EXPECT_TRUE(game->Shows("01:59:"));
  game->Back();

  // A day later the cool-down is over and the five rounds can begin again.
  game->Skip(24 * kHour);
  Visit();
  game->Back();
  Tap("Free Bucks Button");
  EXPECT_TRUE(game->CanTap("Monte Ad Button"));
}

class ReturningPlayerJourney : public Journey {
 protected:
  static constexpr const char* kOffer = "returning_player_offer";

  // Quits, and starts again that many days later, up to the home screen with its popups still up.
  void ComeBackAfter(double aDays) {
    // The server's time is read before Stop, while there is a game to ask, so the days count from
    // when the player leaves.
    const DateTime lLeft = PlayFabManager::ServerTime();
    Stop();
    options.now = lLeft.AddDays(aDays);
    Boot();
    Press("Start Button");
    StoryPlayer lPlayer(*game);
    // EnterHome is not used, because the tests have to see which popups the return brings.
    lPlayer.skipsDialogue = true;
    lPlayer.PlayUntil([] { return StoryPlayer::State() == "Idle"; });
    game->Seconds(1);
    game->Settle();
  }

  // Other offers can have buttons too, so the offer's id is compared.
  static bool HasAButton() {
    const auto lButtons = Scenes::FindAllOfType<OfferPopupButton>();
    return std::ranges::any_of(lButtons,
                               [](const Ref<OfferPopupButton>& aButton) { return aButton->OfferId() == kOffer; });
  }
};

// Away for thirty days, a player is welcomed back with an offer of its own, once in the life of the save.
TEST_F(ReturningPlayerJourney, ThirtyDaysAwayBringTheWelcomeBackOfferOnce) {
  Boot(R"({"match3Level": 4})");
  EnterHome();
  // Just short of thirty days, so nothing comes. The next absence counts from this visit and
  // brings the offer at exactly 30.
  ComeBackAfter(29.9);
  EXPECT_FALSE(State().SpecialOfferData().IsOfferActiveOrExpired(kOffer));
  DismissPopups();

  ComeBackAfter(30);
  EXPECT_TRUE(State().SpecialOfferData().IsOfferActive(kOffer));
  EXPECT_TRUE(game->Shows("Welcome Back!"));
  EXPECT_TRUE(HasAButton());
  DismissPopups();

  // Long enough to qualify again, but the save already holds the offer as expired, so it is not
  // renewed.
  ComeBackAfter(31);
  EXPECT_TRUE(State().SpecialOfferData().IsOfferExpired(kOffer)) << "its three days are over";
  EXPECT_FALSE(game->Shows("Welcome Back!"));
  EXPECT_FALSE(HasAButton());
}

}  // namespace
}  // namespace zyla
