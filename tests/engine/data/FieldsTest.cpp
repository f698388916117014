/*
 * Tests how described fields travel to and from JSON, and how data assets are read from a bundle,
 * shared and kept. Order covers the kinds of field, with a counter for its AfterRead hook, and
 * Menu is an asset that can hold other menus, inline or by name.
 */
#include "engine/data/JsonFields.h"
#include "support/EngineTest.h"
#include "support/MemoryPack.h"

namespace zyla {
namespace {

using testing::ElementsAre;

// Values combine as bits, so "Cream | Nuts" in the bundle below reads as 1 + 2 = 3.
NAMED_ENUM(Topping, None, Cream = 1 << 0, Nuts = 1 << 1, Cherry = 8);

struct Order {
  static void Describe(Type<Order> aType) {
    aType.Field("stamp", &Order::stamp)
        .Field("price", &Order::price)
        .Field("topping", &Order::topping)
        .Field("note", &Order::note)
        .Field("scoops", &Order::scoops)
        .AfterRead(&Order::CountRead);
  }
  void CountRead() { ++reads; }

  int64_t stamp = 0;
  float price = 0.1F;
  Topping topping = Topping::None;
  std::optional<std::string> note;
  OrderedMap<std::string, int> scoops;
  // Not described, so it is neither written nor read.
  int reads = 0;
};

struct Menu : DataAsset {
  static void Describe(Type<Menu> aType) { aType.Field("orders", &Menu::orders).Field("pages", &Menu::pages); }

  std::vector<Order> orders;
  std::vector<Asset<Menu>> pages;
};

TEST(JsonFieldsTest, WritesKeysInOrderAndReadsThemBackExactly) {
  // The stamp is 2^53 + 1, which a double cannot hold, so a detour through floating point would
  // change it. Scoops list z before a to show that insertion order is kept.
  const Order lOrder{.stamp = 9007199254740993, .topping = Topping::Cherry, .scoops = {{"z", 1}, {"a", 2}}};
  const std::string lText = ToJson(lOrder).Dump();
  EXPECT_EQ(lText, R"({"stamp":9007199254740993,"price":0.1,"topping":8,"note":null,"scoops":{"z":1,"a":2}})");

  Order lCopy;
  EXPECT_TRUE(FromJsonText(lText, lCopy));
  EXPECT_EQ(ToJson(lCopy).Dump(), lText);
  EXPECT_EQ(lCopy.reads, 1);
}

TEST(JsonFieldsTest, KeepsWhatIsAbsentOrOfTheWrongType) {
  Order lOrder{.stamp = 5};
  std::vector<std::string> lProblems;

  EXPECT_TRUE(FromJsonText(R"({"price":"free","topping":1e30,"note":4,"scoops":{"a":[],"b":3}})", lOrder, &lProblems));
  EXPECT_FALSE(FromJsonText("[1]", lOrder));
  EXPECT_FALSE(FromJsonText("{\"stamp\":", lOrder));

  EXPECT_EQ(ToJson(lOrder).Dump(), R"({"stamp":5,"price":0.1,"topping":0,"note":null,"scoops":{"b":3}})");
  // One problem each for the price, the topping too large for its type, the note and scoop "a". A
  // bad entry costs only itself: "b" is still read.
  EXPECT_EQ(lProblems.size(), 4U);
}

using DataAssetTest = EngineTest;

TEST_F(DataAssetTest, IsSharedWhileHeldAndOutlivesItsBundle) {
  Types::Register<Menu>();
  const auto lPack = MountMemoryPack({{"data/menus.xml", R"(<Library>
    <Menu id="Main">
      <orders><item topping="Cream | Nuts" scoops="a=1, b=2"/></orders>
      <pages><Menu/><item>menus/Kids</item></pages>
    </Menu>
    <Menu id="Kids"/>
    <Menu id="Loop" pages="menus/Loop"/>
  </Library>)"}});
  // Nothing holds this asset after the statement, so the change is lost with it and the next Load
  // reads the orders afresh.
  Assets::Load<Menu>("menus/Main")->orders.clear();

  const Asset<Menu> lMain = Assets::Load<Menu>("menus/Main");
  EXPECT_EQ(lMain->pages.at(1), Assets::Load<Menu>("menus/Kids"));
  // A menu that contains itself cannot be built; it comes back empty with a single error.
  EXPECT_FALSE(Assets::Find<Menu>("menus/Loop"));
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("refers back to itself")));

  Assets::Unmount(lPack);
  // Unmounting hides the name from new lookups, while the asset still held keeps its contents.
  EXPECT_FALSE(Assets::Find<Menu>("menus/Main"));
  EXPECT_EQ(static_cast<int>(lMain->orders.at(0).topping), 3);
  EXPECT_THAT(lMain->orders.at(0).scoops.Values(), ElementsAre(1, 2));
}

}  // namespace
}  // namespace zyla
