/*
 * Plays the shop through as a player would: buys packs, bundles and offers, restarts the game in
 * between, and holds what arrives against what was promised. Most of the tests put tunings and
 * service faults in place, open the store, then compare balances, owned items, logged lines and
 * the service's unconfirmed purchases. Others weigh the shipped offers against the store, feed
 * broken content to the checks that must refuse it, and try the offer rules at the edges of their
 * dates. The last ones need no running game and check prices and countdown texts by number.
 */
#include <map>

#include "engine/data/JsonFields.h"
#include "engine/data/XmlFields.h"
#include "match3/board/BoardTypes.h"
#include "match3/board/data/BoosterRewards.h"
#include "match3/level/LevelTypes.h"
#include "services/ServiceOptions.h"
#include "services/TitleContent.h"
#include "shell/loading/LoadingController.h"
#include "shell/support/ShellTest.h"
#include "state/tuning/ABTestContoller.h"
#include "store/StoreTypes.h"
#include "store/offers/FashionOfferPopup.h"
#include "store/offers/OfferPopupButton.h"
#include "store/offers/OfferRules.h"
#include "store/purchasing/MasterInventory.h"
#include "store/shop/IAPProductCard.h"
#include "store/shop/StoreBuilder.h"
#include "story/StoryScreenTypes.h"

namespace zyla {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The item that bundle_couture brings, by the id under which the player's content holds it.
constexpr const char* kWrapDress = "851032d6-ea8d-51fe-8c2d-5117bf8445bf";

class PurchasingTest : public ShellTest {
 protected:
  // Runs at every launch, so a Restart has the store's managers again. The store is not open yet
  // after this: a test calls OpenForBusiness, in each run that needs it.
  void OnLaunch() override {
    ShellTest::OnLaunch();
    RegisterStoreTypes();
    Assets::Load<Template>("store/Managers")->Instantiate();
  }
  // An error that a test leaves untaken fails it here, so a test that provokes errors has to take
  // them itself. The errors are read through Game(), which needs a running driver: a test that
  // stops the game must start it again before it ends.
  void TearDown() override {
    EXPECT_THAT(Game().TakeErrors(), IsEmpty());
    ShellTest::TearDown();
  }

  static IAPManager& Store() { return *IAPManager::Instance(); }
  static int Bucks() { return State().ZylaBucks().Value(); }

  // Left to each test instead of OnLaunch, so that tunings and service faults can be in place
  // before the store initializes.
  void OpenForBusiness() {
    Store().Initialize();
    Game().Frames(2);
  }

  // Settles before the tap so that the popup with the button has come up, and after it so that the
  // caller sees the outcome.
  void Answer(const char* aButton) {
    Game().Settle();
    Game().Tap(aButton);
    Game().Settle();
  }

  // Answers the bucks that it brought.
  int Buy(const std::string& aClientId) {
    // A difference of balances counts refunds and the bank's payout along with the rewards. The
    // purchase must get as far as the confirmation, since that button is tapped here.
    const int lBefore = Bucks();
    Store().PurchaseProduct(aClientId);
    Answer("Confirm Purchase Button");
    return Bucks() - lBefore;
  }

  static void ShowCard(const std::string& aProductName) {
    const Ref<Object> lCanvas = Make(R"(<Canvas name="Cards"/>)");
    Assets::Load<Template>("store/BucksCard")->Instantiate<IAPProductCard>(lCanvas)->Initialize(aProductName);
  }
};

// The bundle brings an item as well as bucks, and it is bought while the catalogue of items is not
// loaded and a write lock is set. Neither may let the service hear of the purchase before the
// grant is saved.
TEST_F(PurchasingTest, PaidItemsAreOnDiskBeforeTheServiceIsTold) {
  OpenForBusiness();
  ASSERT_FALSE(MasterInventory::IsLoaded());
  State().SetWriteLock();
  Store().PurchaseProduct("bundle_couture");
  // Approves at the service directly, without the settling that Answer does, so the wait below
  // ends as soon as the purchase is confirmed.
  Purchasing::Current().Approve();
  ASSERT_TRUE(Game().WaitUntil([] { return Purchasing::UnconfirmedPurchases().empty(); }));
  const int lBucks = Bucks();

  // The test asks for no save of its own after the confirmation. What the new run reads has to
  // have been written by the purchase.
  Restart();
  EXPECT_TRUE(State().UnlockableContent().Contains(kWrapDress));
  EXPECT_EQ(Bucks(), lBucks);
  EXPECT_EQ(State().IAPs().GetIAPData("bundle_couture")->totalPurchases, 1);
  OpenForBusiness();
  // The bundle pays its 6000 bucks again, and the dress, owned since the first purchase, comes as
  // 75 bucks instead: 6075 in all.
  EXPECT_EQ(Buy("bundle_couture"), 6000 + 75) << "the dress is refunded the second time";
}

TEST_F(PurchasingTest, APurchaseCutShortByQuittingArrivesOnceAtTheNextStart) {
  OpenForBusiness();
  const int lBefore = Bucks();
  Store().PurchaseProduct("bucks_pack_3");
  Purchasing::Current().Approve();
  // No frame is stepped between the approval and the first restart. The first pass shows that the
  // 3000 bucks arrive, the second that they do not arrive again; both compare with the balance
  // from before the purchase.
  for (int i = 0; i < 2; ++i) {
    Restart();
    OpenForBusiness();
    Game().Seconds(1);
    EXPECT_EQ(Bucks(), lBefore + 3000);
  }
}

// As when the game is killed between the save that holds the grant and the service's hearing of it.
TEST_F(PurchasingTest, APaidOutPurchaseThatTheServiceNeverHeardOfIsSettledWithoutPayingAgain) {
  OpenForBusiness();
  const int lBefore = Bucks();
  Store().PurchaseProduct("bucks_pack_3");
  Purchasing::Current().Approve();
  // Only paths with this name in them are refused, so the save with the grant still reaches the
  // disk while the preferences do not.
  disk->unwritableName = "preferences.json";
  ASSERT_TRUE(Game().WaitUntil([&] { return Bucks() == lBefore + 3000; }));
  Game().Seconds(2);
  // Takes the errors, which TearDown would otherwise fail on, and lets no other kind through.
  EXPECT_THAT(Game().TakeErrors(), Each(HasSubstr("preferences could not be saved")));
  Stop();
  // Mended only after Stop, so that the run that is ending can't write the preferences at the last
  // moment.
  disk->unwritableName.clear();

  // The first start has to settle the purchase without paying, and the second has to find it
  // settled.
  for (int i = 0; i < 2; ++i) {
    Start();
    OpenForBusiness();
    Game().Seconds(1);
    EXPECT_EQ(Bucks(), lBefore + 3000);
    EXPECT_EQ(State().IAPs().GetIAPData("bucks_pack_3")->totalPurchases, 1);
    EXPECT_THAT(Purchasing::UnconfirmedPurchases(), IsEmpty());
    Stop();
  }
  // The loop ends with the game stopped, and TearDown asks a running one for its errors.
  Start();
}

// Nothing is saved over a save that could not be read, so a purchase paid out then is held on to by the service.
TEST_F(PurchasingTest, APurchasePaidOutOverASaveThatCantBeReadIsPaidAgainOnceItCanBe) {
  OpenForBusiness();
  const int lBefore = Bucks();
  // Makes sure that there is a save file with the old balance, which the next run then fails to
  // read.
  State().SaveImmediate();
  // The disk compares the whole path, so reads of other files still work.
  disk->unreadablePath = folder / "savefile.ovs";
  Restart();
  EXPECT_THAT(Game().TakeErrors(), Contains(HasSubstr("can't be read")));
  OpenForBusiness();
  Store().PurchaseProduct("bucks_pack_3");
  Purchasing::Current().Approve();
  Game().Seconds(2);
  // Dropped unread: what matters is that the purchase stays unconfirmed, not what this run logs
  // meanwhile.
  Game().TakeErrors();
  EXPECT_THAT(Purchasing::UnconfirmedPurchases(), Not(IsEmpty()));

  disk->unreadablePath.clear();
  Restart();
  OpenForBusiness();
  Game().Seconds(1);
  // The first payout was lost with the run that could not save, so the balance has gone up by one
  // pack and the count of purchases stands at 1, not 2.
  EXPECT_EQ(Bucks(), lBefore + 3000);
  EXPECT_EQ(State().IAPs().GetIAPData("bucks_pack_3")->totalPurchases, 1);
  EXPECT_THAT(Purchasing::UnconfirmedPurchases(), IsEmpty());
}

TEST_F(PurchasingTest, OnlyANewPlayersFirstPackIsDoubledWhileTheSwitchStaysOn) {
  // Applied directly, since the value is a bare true and Tune would wrap it in a payload.
  ABTestContoller::Instance()->Apply("DoubleHCOverride", "true");
  OpenForBusiness();
  ShowCard("bucks_pack_1");
  // The pack's plain 500 bucks are shown and paid as 1000. The card stays on screen through the
  // purchase and has to drop the doubled figure by itself.
  EXPECT_TRUE(Game().Shows("1000"));
  EXPECT_EQ(Buy("bucks_pack_1"), 1000);
  EXPECT_FALSE(Game().Shows("1000"));
  EXPECT_EQ(Buy("bucks_pack_1"), 500);
  EXPECT_EQ(Buy("bundle_night_out"), 1500);

  Restart();
  OpenForBusiness();
  // This pack is bought for the first time and still pays its plain 3000, because the test has not
  // applied the switch to the new run.
  EXPECT_EQ(Buy("bucks_pack_3"), 3000);
}

TEST_F(PurchasingTest, APurchaseThatChangesTheSegmentStillPaysWhatWasSold) {
  // The second group, segment 1, lists bucks_pack_1, so buying that pack is what moves the player
  // there from segment 0.
  Tune("PriceSegmentationGroupData", R"({"segmentGroups": [{"productIds": []}, {"productIds": ["bucks_pack_1"]}]})");
  Tune("ProductOverride", R"({"productName": "bucks_pack_1", "rewardSegments": [
      {"segment": 0, "productIds": {"clientProductId": "bucks_pack_1"}, "rewards": [{"rewardID": "ZYLA_BUCKS", "value": 500}]},
      {"segment": 1, "productIds": {"clientProductId": "bucks_pack_1_regular"}, "rewards": [{"rewardID": "ZYLA_BUCKS", "value": 800}]}]})");
  OpenForBusiness();
  ShowCard("bucks_pack_1");
  EXPECT_TRUE(Game().Shows("$1.99"));
  // The purchase itself moves the player to segment 1, where the pack pays 800. It was sold in
  // segment 0 and must pay that segment's 500. Only the next one costs $2.99 and pays 800.
  EXPECT_EQ(Buy("bucks_pack_1"), 500);
  EXPECT_TRUE(Game().Shows("$2.99"));
  EXPECT_EQ(Buy("bucks_pack_1"), 800);
}

TEST_F(PurchasingTest, ARepricedBankStillPaysOut) {
  // The override gives the bank another store id and names no rewards at all. The payout must
  // still come from what the bank holds, here 450.
  Tune("ProductOverride",
       R"({"productName": "bank", "rewardSegments": [{"productIds": {"clientProductId": "bucks_pack_1_regular"}}]})");
  OpenForBusiness();
  State().Bank().SetValue(450);
  EXPECT_EQ(Buy("bank"), 450);
}

TEST_F(PurchasingTest, WithoutTheServiceCardsHaveNoPriceAndBuyingFails) {
  // Set before the store opens, because the fault strikes when purchasing starts.
  ServiceFaults::Current().purchasingStart = true;
  OpenForBusiness();
  ShowCard("bundle_weekend");
  EXPECT_FALSE(Game().Shows("$"));
  Answer("Buy Button");
  EXPECT_TRUE(Game().CanTap("Purchase Failed Button"));
  // Exactly these two errors, in this order: one from opening the store, one from the attempt to
  // buy.
  EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("initialization failed"), HasSubstr("PurchasingUnavailable")));
}

TEST_F(PurchasingTest, ARequestHearsOnlyOfItsOwnProductAndNothingAfterAFailure) {
  OpenForBusiness();
  // One request lives through the whole test, and its callback must not be called at any point, so
  // the count is looked at once, at the end.
  PurchaseRequest lRequest;
  int lHeard = 0;
  ServiceFaults::Current().payment = true;
  lRequest.Start("bucks_pack_1", {Me(), [&] { ++lHeard; }});
  Answer("Confirm Purchase Button");
  Answer("Purchase Failed Button");
  EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("PaymentDeclined")));
  ServiceFaults::Current().payment = false;
  // The same product now sells, but the request ended with the failure before and must not take
  // this purchase for its own.
  EXPECT_EQ(Buy("bucks_pack_1"), 500);

  // The purchase of bucks_pack_3 is begun first and still waits for its answer when the request
  // for bucks_pack_1 starts. The confirmation that follows must not be heard as the request's.
  Store().PurchaseProduct("bucks_pack_3");
  lRequest.Start("bucks_pack_1", {Me(), [&] { ++lHeard; }});
  Answer("Confirm Purchase Button");
  EXPECT_EQ(lHeard, 0);
}

// What every card promises is what its purchase pays, in whichever price segment the purchases so far have put the
// player: a store id that no definition answers, or a kind of reward that is not paid, shows here.
TEST_F(PurchasingTest, EveryListingPaysWhatItsCardShows) {
  // Takes down the counted currencies and the time of infinite lives. Entries of another type are
  // left out, so a reward paid into one of those is missing from the balances and fails the
  // comparison below.
  const auto lBalances = [] {
    std::map<Currencies, double> lBalance;
    for (const auto& [lCurrency, lEntry] : State().CurrenciesDictionary()) {
      if (const auto* lCounted = dynamic_cast<const VirtualCurrency*>(lEntry)) lBalance[lCurrency] = lCounted->Value();
      if (const auto* lTimed = dynamic_cast<const InfiniteLives*>(lEntry)) lBalance[lCurrency] = lTimed->Value();
    }
    return lBalance;
  };
  State().match3Level = 10;
  OpenForBusiness();
  // The callback is empty: the call is made only to set the loading off.
  MasterInventory::WhenLoaded({});
  ASSERT_TRUE(Game().WaitUntil(MasterInventory::IsLoaded));
  const ItemCatalogue lCatalogue = MasterInventory::Read();
  for (const PurchaseInfo& lListing : Store().PurchaseIds()) {
    if (lListing.productName == "bank") continue;  // pays what the bank holds, as above
    SCOPED_TRACE(lListing.productName);
    const InAppPurchaseData* lDefinition = Store().FindDefinition(lListing);
    ASSERT_NE(lDefinition, nullptr);
    // Has to come before the balances are read, or the expected lives would include those that
    // earlier listings brought.
    State().Lives().SetValue(0);
    std::map<Currencies, double> lExpected = lBalances();
    // The segment is asked for anew for each listing and before it is bought, since the purchases
    // made so far may have changed it.
    for (const RewardGroup& lReward : lDefinition->GetRewardsBySegment(Store().GetPriceSegment()))
      lExpected[lReward.rewardType] += lReward.value;
    for (const std::string& lGuid : lDefinition->bonusItemGuids) {
      const UnlockableContent* lItem = lCatalogue.Find(lGuid);
      ASSERT_NE(lItem, nullptr) << lGuid;
      // An item that an earlier listing has already brought is refunded in bucks, so what is
      // expected depends on the order of the listings.
      if (State().UnlockableContent().Contains(lGuid)) lExpected[Currencies::ZYLA_BUCKS] += lItem->refundValue;
    }
    Buy(lListing.ClientProductId());
    std::map<Currencies, double> lPaid = lBalances();
    // The time left runs down while the purchase is played through, so it is compared to within a
    // minute and then taken out of both maps. The rest must match exactly.
    EXPECT_NEAR(lPaid[Currencies::INFINITE_LIVES], lExpected[Currencies::INFINITE_LIVES], 60) << "seconds";
    lPaid.erase(Currencies::INFINITE_LIVES);
    lExpected.erase(Currencies::INFINITE_LIVES);
    // The maps are equal only if their keys are too. A reward of a kind that has no balance adds a
    // key to the expected map alone and fails here.
    EXPECT_EQ(lPaid, lExpected);
    for (const std::string& lGuid : lDefinition->bonusItemGuids)
      EXPECT_TRUE(State().UnlockableContent().Contains(lGuid)) << lGuid;
  }
}

// Every offer is worth more than the same money buys in the store, even while a new player's first packs pay double,
// and it is worth at least as much more as its badge claims. What a thing is worth is what the game asks for it in
// bucks: boosters at the price of a pack of them, items at their price in the closet; lives have no price.
class OfferWorthTest : public PurchasingTest {
 protected:
  void OnLaunch() override {
    PurchasingTest::OnLaunch();
    RegisterBoardTypes();  // for the boosters' prices
  }
};

TEST_F(OfferWorthTest, EveryOfferBeatsTheStoreByWhatItsBadgeClaims) {
  // The shipped flash sale's items, in a sale that is running now.
  const std::optional<Json> lShipped = TitleContent::Read("config/ServerFlashSaleData");
  // Checked first, because the next statement takes the first record of the payload.
  ASSERT_TRUE(lShipped && !(*lShipped)["payload"].Items().empty());
  const Json& lItems = (*lShipped)["payload"].Items().front()["productsDefinitions"];
  // The dates lie around the fixture's clock, noon on 4 January 2027, so the sale runs whatever
  // dates the shipped one has.
  Tune("ServerFlashSaleData",
       R"({"offerId": "sale", "developmentOnly": false, "offerStartDate": "01/01/2027 12:00:00 AM",
      "offerEndDate": "02/01/2027 12:00:00 AM", "productsDefinitions": )" +
           lItems.Dump() + "}");
  OpenForBusiness();
  MasterInventory::WhenLoaded({});
  ASSERT_TRUE(Game().WaitUntil(MasterInventory::IsLoaded));
  const ItemCatalogue lCatalogue = MasterInventory::Read();
  const Asset<BoosterCostSO> lCosts = Assets::Load<BoosterCostSO>("board/BoosterCosts");
  // Bucks for one piece of each currency. The factor 1.0 keeps the division from dropping the
  // fraction: a pack of 3 for 100 bucks makes 33.3 each, not 33. A currency that is not listed
  // counts as worth nothing.
  const std::map<Currencies, double> lEach{
      {Currencies::ZYLA_BUCKS, 1},
      {Currencies::BOOSTER_CAMERAS, 1.0 * lCosts->cameraCost / lCosts->camerasAwarded},
      {Currencies::BOOSTER_CARPET, 1.0 * lCosts->carpetCost / lCosts->carpetsAwarded},
      {Currencies::BOOSTER_LIPSTICK, 1.0 * lCosts->lipstickCost / lCosts->lipsticksAwarded},
      {Currencies::BOOSTER_GLITTERBOMB, 1.0 * lCosts->glitterBombCost / lCosts->glitterBombsAwarded},
      {Currencies::ELITE_BOOSTER_BLOCKED, 1.0 * lCosts->blockedCost / lCosts->blockedAwarded},
      {Currencies::ELITE_BOOSTER_PRIVATE_JET, 1.0 * lCosts->privateJetCost / lCosts->privateJetsAwarded}};
  // A missing product fails the test but still answers 0, since an ASSERT can't be used in a
  // function that returns a value.
  const auto lCents = [](const std::string& aStoreId) {
    const StoreProduct* lProduct = IAPManager::GetProduct(aStoreId);
    EXPECT_NE(lProduct, nullptr) << aStoreId;
    return lProduct ? lProduct->priceInCents : 0;
  };
  const auto lItemWorth = [&](const std::string& aGuid) {
    const UnlockableContent* lItem = lCatalogue.Find(aGuid);
    EXPECT_NE(lItem, nullptr) << aGuid;
    return lItem ? lItem->purchaseValue : 0;
  };
  // Adds up the rewards of segment 0 and the full closet price of each item. A product without a
  // definition fails the test and is worth 0, which then fails its comparison with the store as
  // well.
  const auto lWorth = [&](const std::string& aProductName) {
    const PurchaseInfo* lListing = Store().FindListing(aProductName);
    const InAppPurchaseData* lDefinition = lListing ? Store().FindDefinition(*lListing) : nullptr;
    EXPECT_NE(lDefinition, nullptr) << aProductName;
    if (!lDefinition) return 0.0;
    double lTotal = 0;
    for (const RewardGroup& lReward : lDefinition->GetRewardsBySegment(0))
      lTotal += lReward.value * (lEach.contains(lReward.rewardType) ? lEach.at(lReward.rewardType) : 0);
    for (const std::string& lGuid : lDefinition->bonusItemGuids) lTotal += lItemWorth(lGuid);
    return lTotal;
  };

  // Bucks a cent, at the best rate of the packs that the price reaches, or of the cheapest pack below all of them.
  std::vector<std::pair<int, double>> lPacks;
  // The price comes first in each pair, so that the sort below puts the cheapest pack at the
  // front.
  for (const PurchaseInfo& lListing : Store().PurchaseIds()) {
    if (lListing.productName.starts_with("bucks_pack"))
      lPacks.emplace_back(lCents(lListing.ServerProductId(0)), lWorth(lListing.productName));
  }
  // Every pack of bucks is on the shelves.
  const Asset<StoreLayout> lShelves = Assets::Load<StoreLayout>("store/Layout");
  const auto lShelvedPacks = std::ranges::count_if(lShelves->productListings, [](const ProductListing& aListing) {
    return aListing.productName.starts_with("bucks_pack");
  });
  // A pack lost from the catalogue, or one missing from the shelves, would shift the rate that the
  // offers are measured by.
  ASSERT_EQ(lPacks.size(), static_cast<size_t>(lShelvedPacks));
  std::ranges::sort(lPacks);
  // For example, with packs of 500 bucks at 199 cents and 1500 at 499, an offer at 299 cents is
  // held to 500 / 199 = 2.51 bucks a cent and one at 499 to 1500 / 499 = 3.01. An offer at 99
  // cents reaches no pack and gets the cheapest one's 2.51.
  const auto lStoreRate = [&](int aCents) {
    double lRate = lPacks.front().second / lPacks.front().first;
    for (const auto& [lPrice, lBucks] : lPacks) {
      if (lPrice <= aCents) lRate = std::max(lRate, lBucks / lPrice);
    }
    return lRate;
  };
  const auto lExpectBetter = [&](const std::string& aName, int aCents, double aWorth, const std::string& aBadge) {
    SCOPED_TRACE(aName);
    const double lStore = aCents * lStoreRate(aCents);
    // Stricter than beating the plain price: against 1000 bucks from the store, an offer has to be
    // worth more than 2000.
    EXPECT_GT(aWorth, 2 * lStore) << "the first pack of a new player pays double";
    if (aBadge.empty()) return;
    // Reads the number at the start of the badge and ignores what follows, so the text has to
    // begin with its percentage.
    const int lPercentOff = std::stoi(aBadge);
    // With P percent off, the store's worth may be at most (100 - P) percent of the offer's. At 60
    // percent and 1000 bucks from the store, the offer must be worth 2500: 2500 * 40 = 1000 * 100.
    EXPECT_GE(aWorth * (100 - lPercentOff), lStore * 100) << aBadge;
  };

  int lChecked = 0;
  for (const auto& [lId, lOffer] : Store().SpecialOffersById()) {
    switch (lOffer.offerType) {
      case SpecialOffer::OfferType::SpecialOffer:
        lExpectBetter(lId, lCents(lId), lWorth(lId), lOffer.offerOffPercentage);
        // The badge is written in the offer and also made up by the button from the offer's type.
        // The two texts have to agree.
        EXPECT_EQ(lOffer.offerOffPercentage, OfferPopupButton::BadgeText(lOffer.offerType));
        break;
      case SpecialOffer::OfferType::Trifold:
        // Each of the products has its own price, so each has to beat the store alone.
        for (const std::string& lProduct : lOffer.trifoldProductNames)
          lExpectBetter(lProduct, lCents(lProduct), lWorth(lProduct), OfferPopupButton::BadgeText(lOffer.offerType));
        break;
      case SpecialOffer::OfferType::FashionOffer: {
        // The sale's items are weighed together against the one price of flash_sale, and no badge
        // is claimed for the whole.
        double lItems = 0;
        for (const FashionOffer& lItem : lOffer.fashionOfferProducts) lItems += lItemWorth(lItem.itemGuid);
        lExpectBetter(lId + " all at once", lCents("flash_sale"), lItems, "");
        break;
      }
    }
    ++lChecked;
  }
  // Keeps the loop from passing on an empty or shortened list. It counts offers, not the products
  // in a trifold, and includes the flash sale tuned above, so adding or removing an offer changes
  // it.
  EXPECT_EQ(lChecked, 8);
}

// Until the catalogue is built, an offer that has no definition may only not have arrived yet: the store's sweep must
// not end it for good.
class StoreSceneTest : public PurchasingTest {
 protected:
  void OnLaunch() override {
    PurchasingTest::OnLaunch();
    RegisterStoryScreenTypes();
    RegisterLevelTypes();  // the bucks that the daily gift sends flying
  }
};

TEST_F(StoreSceneTest, TheStoreLeavesRunningOffersAloneUntilTheCatalogueIsBuilt) {
  SpecialOfferSaveData& lRecord = State().SpecialOfferData();
  // Puts the offer on record as started now, without the store's managers having been opened, and
  // then lets the scene load over it.
  lRecord.TryAddOfferData({"new_player_offer", Now()});
  LoadingController::Instance()->StartLoadToScene("Store");
  Game().Settle();
  ASSERT_EQ(Scenes::ActiveName(), "Store");
  // Both are asked, since an offer could also drop off the record without being marked as expired.
  EXPECT_FALSE(lRecord.IsOfferExpired("new_player_offer"));
  EXPECT_TRUE(lRecord.IsOfferActive("new_player_offer"));
}

// A new player's first pack pays its bucks twice, and its popup shows that as the one card of doubled bucks, while
// the card falls back to the plain value. A pack that pays more than bucks shows all that it paid.
TEST_F(StoreSceneTest, AFirstPackThatPaysDoubleShowsWhatItPaid) {
  ABTestContoller::Instance()->Apply("DoubleHCOverride", "true");
  // Gives the second pack 2 lives beside its 1375 bucks, so that there is a pack that pays more
  // than bucks.
  Tune("ProductOverride", R"({"productName": "bucks_pack_2", "rewardSegments": [{"segment": 0,
      "productIds": {"clientProductId": "bucks_pack_2_regular"},
      "rewards": [{"rewardID": "ZYLA_BUCKS", "value": 1375}, {"rewardID": "LIVES", "value": 2}]}]})");
  OpenForBusiness();
  State().ageGiven = true;  // an adult's, whom the store lets by
  State().isKid = false;
  // The lives are compared as a total below, not as a difference, so they have to start from none.
  State().Lives().SetValue(0);
  LoadingController::Instance()->StartLoadToScene("Store");
  Game().Settle();
  // Reads the amounts off the reward cards on screen, in the order in which the Ui lists them. The
  // path picks out the cards, and the name the one label on them that matters.
  const auto lShownCards = [this] {
    std::vector<std::string> lAmounts;
    for (const UiItem& lItem : Game().Ui()) {
      if (lItem.path.find("/Reward Card(Clone)") != std::string::npos && lItem.name == "Amount")
        lAmounts.push_back(lItem.text);
    }
    return lAmounts;
  };
  // Only the bucks double: 500 becomes 1000, and 1375 becomes 2750 while its 2 lives stay 2. The
  // cards show the amounts with a thousands separator.
  const struct {
    const char* product;
    int bucks, lives;
    std::vector<std::string> cards;
  } lCases[] = {{"bucks_pack_1", 1000, 0, {"1,000"}}, {"bucks_pack_2", 2750, 2, {"2,750", "2"}}};
  for (const auto& lCase : lCases) {
    SCOPED_TRACE(lCase.product);
    const Ref<Object> lCard = Scenes::Find(std::string(lCase.product) + " Card");
    const int lBefore = Bucks();
    // Tapped by its whole path, because the other cards on the shelves have a button of the same
    // name.
    Answer(lCard->Descendant("Buy Button")->Path().c_str());
    Answer("Confirm Purchase Button");
    EXPECT_EQ(Bucks() - lBefore, lCase.bucks);
    EXPECT_EQ(State().Lives().Value(), lCase.lives);
    // Has to be looked at before the Collect Button is tapped, while the popup is still up.
    EXPECT_EQ(lShownCards(), lCase.cards);
    // A card without the banner has nothing to hide. One that has it must have put it away after
    // the first purchase.
    if (const Ref<Object> lBanner = lCard->Descendant("Double Value")) EXPECT_FALSE(lBanner->IsActive());
    Answer("Collect Button");
  }
  // Logged for the second pack alone: the first pays nothing but bucks, so doubling it is nothing
  // to remark on.
  EXPECT_EQ(CountLogged("'bucks_pack_2_regular' paid double cash on more than bucks"), 1);
}

TEST_F(PurchasingTest, PerksPayOnceADayAndAnItemOnceAMonth) {
  const auto lItems = [] { return State().UnlockableContent().OwnedIds().size(); };
  const int lBucks = Bucks();
  const size_t lOwned = lItems();
  State().OnPerksDue.Raise();
  EXPECT_EQ(Bucks(), lBucks) << "no record, no perk";
  EXPECT_EQ(CountLogged("[IAP Manager] - Unable to process Sub Pack. Missing subscription data."), 1);
  EXPECT_EQ(CountLogged("[IAP Manager] - Unable to process Sub Vip. Missing subscription data."), 1);

  // The clock stands at noon on 4 January. The pack's day is due, having last been paid the
  // evening before, but its month, paid on 5 December, ends only tomorrow. The annual one has no
  // daily date yet, and its month from 4 December is due by date, though 11 hours short by the
  // clock.
  State().Subscriptions().SetSubscriptionData({"zyla_pack", "01/03/2027 11:59:00 PM", "12/05/2026 1:00:00 AM"});
  State().Subscriptions().SetSubscriptionData({"zyla_vip_annual", "", "12/04/2026 11:00:00 PM"});
  ASSERT_FALSE(MasterInventory::IsLoaded());
  // The second round raises the event again on the same day and must find every balance, item and
  // stamp as the first one left it.
  for (int i = 0; i < 2; ++i) {
    State().OnPerksDue.Raise();
    const auto lMonthStamp = [] {
      return State().Subscriptions().GetSubscriptionData("zyla_vip_annual")->LastMonthlyRewardDate();
    };
    if (i == 0) {
      EXPECT_EQ(lMonthStamp().Month(), 12)
          << "the month is stamped with its item, so a game that ends while the catalogue loads still has it due";
    }
    Game().Seconds(1);
    EXPECT_EQ(lMonthStamp().Date(), Now().Date());
    // The two daily rewards together, 1000 bucks, with one monthly item beside them.
    EXPECT_EQ(Bucks(), lBucks + 250 + 750);
    EXPECT_EQ(lItems(), lOwned + 1);
  }
  for (const char* lLine :
       {"[IAP Manager] - Dispensing Sub Pack daily reward.", "[IAP Manager] - Dispensing Sub Vip daily reward.",
        "[IAP Manager] - Dispensing Sub Vip monthly reward"}) {
    // Counted over both rounds, so a perk paid out again would show as 2.
    EXPECT_EQ(CountLogged(lLine), 1) << lLine;
  }
  EXPECT_EQ(CountLogged("[IAP Manager] - Dispensing Sub pack monthly reward"), 0) << "its month is not over";

  ASSERT_TRUE(MasterInventory::IsLoaded());
  // Now it is 5 January, and the pack's month is over as well. The item is looked for right after
  // the event, with no frame stepped, as the catalogue is loaded by this time.
  Game().Skip(24 * 3600);
  State().OnPerksDue.Raise();
  EXPECT_EQ(lItems(), lOwned + 2) << "the item does not wait for a bundle that is loaded already";
}

TEST_F(PurchasingTest, FlashSalesThatCannotRunAreLeftOut) {
  // The doubled braces come out of the format as single ones. Every sale shares the start on 1
  // January, so a sale differs from the good one only in the part passed in.
  const auto lSale = [](const char* aId, const char* aMore) {
    return fmt::format(R"({{"offerId": "{}", "offerStartDate": "01/01/2027 12:00:00 AM", {}}})", aId, aMore);
  };
  // Tune puts its text between the brackets of the payload, so records joined by commas arrive as
  // one list of six.
  Tune(
      "ServerFlashSaleData",
      Join(
          {lSale("good", R"("developmentOnly": false, "offerEndDate": "02/01/2027 12:00:00 AM")"),
           lSale("for_testers", R"("developmentOnly": true, "offerEndDate": "02/01/2027 12:00:00 AM")"),
           lSale(
               "too_new",
               R"("developmentOnly": false, "offerEndDate": "02/01/2027 12:00:00 AM", "minBundleDirectoryTerminator": 99)"),
           lSale("undated", R"("developmentOnly": false, "offerEndDate": "soon")"),
           lSale("backwards", R"("developmentOnly": false, "offerEndDate": "12/31/2026 12:00:00 AM")"),
           lSale("paying", R"("developmentOnly": false, "offerEndDate": "02/01/2027 12:00:00 AM",
                              "productsDefinitions": [{"itemGuid": "a", "percentOffValue": 140}])")},
          ","));
  OpenForBusiness();
  // The good sale stands first among the bad ones and has to survive their being refused.
  EXPECT_TRUE(Store().FindOffer("good"));
  for (const char* lId : {"for_testers", "too_new", "undated", "backwards", "paying"}) {
    EXPECT_FALSE(Store().FindOffer(lId)) << lId;
  }
  EXPECT_EQ(
      CountLogged(R"(The server flash sale "backwards" is left out: it ends at '12/31/2026 12:00:00 AM', before)"), 1);
  EXPECT_EQ(CountLogged(R"(The server flash sale "paying" is left out: 'a' is 140 percent off)"), 1);
}

// The catalogue is authored once and read by every purchase: each mistake is told at the item of the list where it was
// written, not at the manager.
TEST_F(PurchasingTest, TheContentCheckRefusesEachMistakeOfTheCatalogueAtItsLine) {
  // The listing goes in at the fifth line of the text and the reward at the eleventh, which the
  // messages below count on. What is passed in must stay on one line, and a line added to the
  // template moves those numbers.
  const auto lMistakes = [](const std::string& aListing, const std::string& aReward) {
    return Template::Parse(fmt::format(R"(<Object name="Purchasing">
  <IAPManager>
    <purchaseIds>
      <item productName="a"><productId clientProductId="a"/></item>
      {}
    </purchaseIds>
    <specialOffers><item specialOfferId="s" offerType="Trifold" trifoldProductNames="a"/></specialOffers>
  </IAPManager>
  <InAppPurchaseData name="a" purchaseIds="a, b">
    <rewardSegments><item><purchaseRewards>
      {}
    </purchaseRewards></item></rewardSegments>
  </InAppPurchaseData>
</Object>)",
                                       aListing, aReward))
        ->Mistakes();
  };
  const std::string lGood = R"(<item productName="b"><productId clientProductId="b"/></item>)";
  const std::string lPays = R"(<item rewardType="ZYLA_BUCKS" value="5"/>)";
  // The text has no mistakes with the good parts in it, so whatever is reported below comes from
  // the one part exchanged.
  ASSERT_THAT(lMistakes(lGood, lPays), IsEmpty());
  // Each listing breaks one rule and keeps the others. The repeated name "a", for instance, comes
  // with the unused product id "b", so the name is all there is to report. The third case shows
  // that sale ids are held against the ordinary ones too.
  const std::pair<std::string, std::string> kCases[] = {
      {R"(<item productName="c"><productId clientProductId="c"/></item>)",
       R"(:5: purchaseIds: the listing "c" has no definition)"},
      {R"(<item productName="b"><productId clientProductId="a"/></item>)",
       R"(:5: purchaseIds: the listing "b" sells the product id "a", which the listing "a" sells already)"},
      {R"(<item productName="b"><productId clientProductId="b"/><saleProductId clientProductId="a"/></item>)",
       R"(:5: purchaseIds: the listing "b" sells the product id "a")"},
      {R"(<item productName="a"><productId clientProductId="b"/></item>)",
       R"(:5: purchaseIds: the listing "a" is there already)"},
      {R"(<item productName="b" valueBadgePercentage="-10"><productId clientProductId="b"/></item>)",
       R"(:5: purchaseIds: the listing "b" has a value badge of -10 percent)"},
  };
  for (const auto& [lListing, lMessage] : kCases) {
    // Exactly one mistake is expected, so a check that reports the same slip twice fails here.
    EXPECT_THAT(lMistakes(lListing, lPays), ElementsAre(HasSubstr(lMessage))) << lListing;
  }
  EXPECT_THAT(lMistakes(lGood, R"(<item rewardType="ZYLA_BUCKS" value="-30"/>)"),
              ElementsAre(HasSubstr(":11: value: ZYLA_BUCKS -30 is below zero")));
}

// A shelf that names what the store does not sell would drop its card without a word.
TEST_F(PurchasingTest, EveryShelfNamesAListingOfTheCatalogueOnce) {
  // Answers the refusal with its place, or an empty text when the layout is accepted. The return
  // type is spelled out because the two returns are not of the same type.
  const auto lRefusal = [](const std::string& aShelves) -> std::string {
    const XmlElement lLayout =
        ParseContent("<StoreLayout><productListings>\n" + aShelves + "</productListings></StoreLayout>");
    try {
      std::dynamic_pointer_cast<StoreLayout>(ReadDataAsset(lLayout, {}))->Validate();
    } catch (const FieldError& lError) {
      return Locate(lLayout, lError);
    }
    return "";
  };
  const std::string lFirst = "<item productName=\"bucks_pack_1\"/>\n";
  EXPECT_EQ(lRefusal(lFirst), "");
  // The first shelf is sound in both cases, so the message has to point past it to the second.
  EXPECT_EQ(lRefusal(lFirst + "<item productName=\"bucks_pack_9\"/>\n"),
            "text:3: productListings: the shelf names \"bucks_pack_9\", which is no listing of store/Catalogue");
  EXPECT_EQ(lRefusal(lFirst + lFirst), "text:3: productListings: \"bucks_pack_1\" is on a shelf already");
}

// A remote product that would pay the buyer is left out, and the listing keeps the catalogue's own.
TEST_F(PurchasingTest, ARemoteProductThatPaysLessThanNothingIsLeftOut) {
  // The override would also change the store id, so the id that the listing ends up with tells
  // which product it kept.
  Tune("ProductOverride",
       R"({"productName": "bucks_pack_1", "rewardSegments": [{"segment": 0,
           "productIds": {"clientProductId": "bucks_pack_1_regular"},
           "rewards": [{"rewardID": "ZYLA_BUCKS", "value": -800}]}]})");
  OpenForBusiness();
  EXPECT_EQ(CountLogged(R"(The remote product "bucks_pack_1" is left out: it pays -800 ZYLA_BUCKS)"), 1);
  // The catalogue's id, not the override's bucks_pack_1_regular: the remote product is dropped
  // whole and not just its reward.
  EXPECT_EQ(Store().FindListing("bucks_pack_1")->ServerProductId(0), "bucks_pack_1");
}

TEST_F(PurchasingTest, AnOfferRunsOutByDaysOrLevelsAndOnlyARepeatableOneMayReturn) {
  SpecialOffer lOffer{.specialOfferId = "offer", .repeatable = true, .offerLengthInDays = 3, .offerLengthInLevels = 12};
  SpecialOfferSaveData& lRecord = State().SpecialOfferData();
  // Three days ago less five seconds, so the offer still has five seconds of its days left, and at
  // level 11 one of its twelve levels.
  lRecord.TryAddOfferData({"offer", Now().AddDays(-3).AddSeconds(5)});
  State().match3Level = 11;
  EXPECT_FALSE(OfferRules::HasRunOut(lOffer));
  State().match3Level = 12;
  EXPECT_TRUE(OfferRules::HasRunOut(lOffer));
  // Takes the level limit out of play again, so that the six seconds that follow can end the offer
  // by its days alone.
  State().match3Level = 0;
  Game().Seconds(6);
  EXPECT_TRUE(OfferRules::HasRunOut(lOffer));

  OfferRules::End(lOffer);
  // Ending a repeatable offer wipes its record, so it is neither running nor expired and may come
  // up again.
  EXPECT_FALSE(lRecord.IsOfferActiveOrExpired("offer"));
  lOffer.repeatable = false;
  // No record is left at this point, and ending the offer must still mark it as expired.
  OfferRules::End(lOffer);
  EXPECT_TRUE(lRecord.IsOfferExpired("offer"));
}

// The dates come to the second, so the clock is put on a whole second first.
TEST_F(PurchasingTest, AFlashSaleRunsFromItsStartToItsEndBothIncluded) {
  constexpr int64_t kTicksPerSecond = 10'000'000;
  // Skips what is left of the current second: at 2,500,000 ticks past a whole one, 0.75 seconds.
  // On a whole second already, it skips one full second, which does no harm.
  Game().Skip(static_cast<double>(kTicksPerSecond - Now().Ticks() % kTicksPerSecond) / kTicksPerSecond);
  ASSERT_EQ(Now().Ticks() % kTicksPerSecond, 0);
  const auto lSale = [](double aFromSeconds, double aToSeconds) {
    return SpecialOffer{.offerType = SpecialOffer::OfferType::FashionOffer,
                        .offerStartDate = Now().AddSeconds(aFromSeconds).ToString(),
                        .offerEndDate = Now().AddSeconds(aToSeconds).ToString()};
  };
  const struct {
    double from, to;
    bool isWithin, isPastEnd;
  } kCases[] = {
      {-60, 0, true, false}, {0, 60, true, false}, {0, 0, true, false}, {1, 60, false, false}, {-60, -1, false, true}};
  for (const auto& [lFrom, lTo, lIsWithin, lIsPastEnd] : kCases) {
    const SpecialOffer lOffer = lSale(lFrom, lTo);
    // Makes sure that the date survives being written as text and read back, so that a failure
    // below is the rule's and not the format's.
    ASSERT_EQ(lOffer.GetOfferEndDate(), Now().AddSeconds(lTo)) << lOffer.offerEndDate;
    EXPECT_EQ(OfferRules::IsWithinDates(lOffer), lIsWithin) << lFrom << " to " << lTo;
    EXPECT_EQ(OfferRules::IsPastEndDate(lOffer), lIsPastEnd) << lFrom << " to " << lTo;
  }

  SpecialOffer lUnreadable = lSale(-60, 60);
  // The start date is still good: one unreadable date is enough for the offer to count as having
  // none to go by.
  lUnreadable.offerEndDate = "next week";
  EXPECT_FALSE(lUnreadable.GetOfferEndDate());
  EXPECT_FALSE(OfferRules::HasReadableDates(lUnreadable));
  EXPECT_EQ(SpecialOffer{.offerEndDate = "12/31/2026 11:59:59 PM"}.GetOfferEndDate(),
            DateTime::From(2026, 12, 31, 23, 59, 59));
}

TEST_F(PurchasingTest, AnOfferComesUpAgainAfterItsTunedIntervalOrElseItsOwn) {
  const SpecialOffer lOffer{.specialOfferId = "sale", .defualtUpsellIntervalInMinutes = 60};
  // The offer came up 29 minutes and 59 seconds ago, one second short of the tuned interval and
  // well short of its own 60 minutes.
  State().SpecialOfferData().TryAddOfferData({"sale", Now().AddMinutes(-30).AddSeconds(1)});
  EXPECT_EQ(OfferRules::UpsellIntervalInMinutes(lOffer), 60);
  EXPECT_FALSE(OfferRules::IsDueAgain(lOffer));

  // Read straight into the controller's fields. The entry for another offer comes first and must
  // be passed over, and of the two for this one the 30 must win over the 90.
  FromJsonText(R"({"offerUpsellData": [{"offerId": "other", "upsellIntervalInMinutes": 5},
                                       {"offerId": "sale", "upsellIntervalInMinutes": 30},
                                       {"offerId": "sale", "upsellIntervalInMinutes": 90}]})",
               *ABTestContoller::Instance());
  EXPECT_EQ(OfferRules::UpsellIntervalInMinutes(lOffer), 30) << "the first entry for the offer";
  EXPECT_FALSE(OfferRules::IsDueAgain(lOffer)) << "a second early";
  // Two seconds bring it to 30 minutes and 1 second, past the tuned interval but still far from
  // the offer's own.
  Game().Seconds(2);
  EXPECT_TRUE(OfferRules::IsDueAgain(lOffer));
}

TEST(OfferNumbersTest, SalePricesRoundDown) {
  // Half of 75 is 37.5 and comes out as 37. The other two come out even, and rounding down must
  // not cost them a buck.
  EXPECT_EQ(SalePrice(75, 50), 37);
  EXPECT_EQ(SalePrice(100, 30), 70);
  EXPECT_EQ(SalePrice(50, 40), 30);
}

TEST(OfferNumbersTest, CountdownsShowTheirLargestUnitsAndStopAtZero) {
  const TimeSpan lMinutes = TimeSpan::FromSeconds(3 * 60 + 9);
  // 53 hours are 2 days and 5 hours. The long text gives all of the units down to the seconds, the
  // short one the two largest that are not zero.
  EXPECT_EQ(CountdownText(TimeSpan::FromHours(53) + lMinutes), "2.05:03:09");
  EXPECT_EQ(ShortCountdownText(TimeSpan::FromHours(53) + lMinutes), "2d 5h");
  EXPECT_EQ(ShortCountdownText(TimeSpan::FromHours(5) + lMinutes), "5h 3m");
  EXPECT_EQ(ShortCountdownText(lMinutes), "3m 9s");
  // A countdown that has passed its end shows zero in the short text instead of a negative time.
  EXPECT_EQ(ShortCountdownText(TimeSpan() - lMinutes), "0m 0s");
}

TEST(OfferNumbersTest, TimeSpanFormatsPadAndCopyAsWritten) {
  // 12 days, 7 hours, 4 minutes and 5 seconds: all but the days have one digit, so padding shows.
  const TimeSpan lSpan = TimeSpan::FromHours(24 * 12 + 7) + TimeSpan::FromSeconds(4 * 60 + 5);
  // The number of letters sets the least number of digits: ddd makes 012 of 12 days, and a single
  // h leaves 7 as it is. A backslash or quotes mark text to be copied, and the percent sign lets
  // one letter stand alone as a format.
  const struct {
    const char* format;
    const char* text;
  } kCases[] = {
      {kTimerFormat, "12.07:04:05"},
      {R"(%d)", "12"},
      {R"(ddd\.h\:m\:s)", "012.7:4:5"},
      {R"(hh'h 'mm'm')", "07h 04m"},
  };
  for (const auto& lCase : kCases) EXPECT_EQ(FormatTimeSpan(lSpan, lCase.format), lCase.text) << lCase.format;
  EXPECT_EQ(CountdownText(TimeSpan::FromSeconds(59)), "0.00:00:59");
  // The long text drops the sign of a negative time and shows its size, unlike the short one,
  // which stops at zero.
  EXPECT_EQ(CountdownText(TimeSpan() - TimeSpan::FromSeconds(59)), "0.00:00:59");
}

}  // namespace
}  // namespace zyla
