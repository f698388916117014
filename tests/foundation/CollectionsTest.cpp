/*
 * Checks the containers by the order and capacity they show from outside, as well as by their
 * contents. The dictionary tests pin down slot reuse, growth, stored tables and the errors for
 * misuse, since saved data depends on the layout. The pool and grid tests cover objects that are
 * destroyed while a container still refers to them. Tests that build components or objects use the
 * foundation fixture, the others are plain tests.
 */
#include "engine/data/JsonFields.h"
#include "foundation/collections/Aggregate.h"
#include "foundation/collections/Dictionaries.h"
#include "foundation/collections/InfiniteGrid.h"
#include "foundation/collections/Pool.h"
#include "foundation/collections/ReadOnlySet.h"
#include "foundation/support/FoundationTest.h"

namespace zyla {
namespace {

using testing::ElementsAre;

class Piece : public Component {};

class Phrasebook : public Component {
 public:
  // The name given here is the attribute under which authored markup fills the table.
  static void Describe(Type<Phrasebook> aType) { aType.Field("texts", &Phrasebook::texts); }

  LanguageStringDictionary texts;
};

using CollectionsTest = FoundationTest;

// The keys are multiples of 17, so once the table has 17 buckets they all fall into the same one
// and look-ups must follow the chain.
TEST(DictionaryTest, GrowsByPrimesAndReusesTheSlotFreedLast) {
  IntIntDictionary lTable;
  std::vector<size_t> lCapacities;
  for (int i = 0; i < 8; ++i) {
    lTable.Add(i * 17, i);
    lCapacities.push_back(lTable.Stored().buckets.size());
  }
  EXPECT_THAT(lCapacities, ElementsAre(3, 3, 3, 7, 7, 7, 7, 17));

  // Frees slot 1 and then slot 7. The last one freed is used first, so -1 goes into slot 7, -2
  // into slot 1, and -3 finds no free slot and is appended.
  EXPECT_TRUE(lTable.Remove(17));
  EXPECT_TRUE(lTable.Remove(119));
  EXPECT_FALSE(lTable.Remove(17));
  for (const int lKey : {-1, -2, -3}) lTable.Add(lKey, lKey);
  EXPECT_THAT(lTable.Keys(), ElementsAre(0, -2, 34, 51, 68, 85, 102, -1, -3));
  for (const auto& [lKey, lValue] : lTable) EXPECT_EQ(lTable[lKey], lValue);

  // Clearing empties the table but keeps its 17 buckets.
  lTable.Clear();
  EXPECT_TRUE(lTable.IsEmpty());
  EXPECT_FALSE(lTable.ContainsKey(34));
  EXPECT_EQ(lTable.Stored().buckets.size(), 17U);
  EXPECT_EQ(PrimeHelper::GetPrime(7199370), 7199371);
}

TEST(DictionaryTest, AStoredTableIsUsedAsLoaded) {
  // Key 5 is filed under a hash that is not its own, which only hashing again would mend.
  IntIntDictionary lTable(IntIntDictionary::Table{.buckets = {1, 2, -1},
                                                  .hashCodes = {3, 6, 4},
                                                  .next = {-1, 0, -1},
                                                  .count = 3,
                                                  .keys = {3, 6, 5},
                                                  .values = {30, 60, 50}});
  // With three buckets, keys 3 and 6 share bucket 0, which starts at entry 1 and leads on to entry
  // 0. Key 5 is looked for in bucket 5 % 3 = 2, which is empty, because its stored hash 4 put it
  // in bucket 1.
  EXPECT_EQ(lTable[3], 30);
  EXPECT_FALSE(lTable.ContainsKey(5));
  // The three slots are full, so this makes the table grow; the older entries have to keep their
  // order and stay within reach.
  lTable.Add(9, 90);
  EXPECT_THAT(lTable.Values(), ElementsAre(30, 60, 50, 90));
  EXPECT_EQ(lTable[6], 60);
}

TEST(DictionaryTest, MisuseThrowsAndChangesNothing) {
  LanguageStringDictionary lTable;
  lTable.Add(Language::French, "Oui");
  EXPECT_EQ(ErrorOf([&] { lTable.Add(Language::French, "Non"); }), "Key already exists: French");
  EXPECT_EQ(ErrorOf([&] { lTable[Language::Thai]; }), "Thai");
  EXPECT_TRUE(lTable.Contains({Language::French, "Oui"}));
  // The first Add made version 1 and the refused one left it there. Set makes it 2, which the loop
  // notices when it moves on; the new value stays.
  EXPECT_EQ(ErrorOf([&] {
              for (const auto& lEntry : lTable) lTable.Set(lEntry.first, "Si");
            }),
            "Enumerator version 1 != Dictionary version 2");

  std::vector<LanguageStringDictionary::Pair> lPairs(2);
  EXPECT_EQ(ErrorOf([&] { lTable.CopyTo(lPairs, 3); }), "index = 3 array.Length = 2");
  // Index 2 is just past the end: not out of range as 3 is, but without room for the one entry.
  // Index 1 fits.
  EXPECT_THROW(lTable.CopyTo(lPairs, 2), Error);
  lTable.CopyTo(lPairs, 1);
  EXPECT_EQ(lPairs[1].second, "Si");
}

TEST_F(CollectionsTest, ADictionaryIsBuiltFromAuthoredKeysAndValues) {
  Types::Register<Phrasebook>();
  const auto lBook = Make(R"(<Phrasebook name="Book" texts="German=Ja, English=Yes"/>)")->Get<Phrasebook>();
  EXPECT_THAT(lBook->texts.Values(), ElementsAre("Ja", "Yes"));
  EXPECT_EQ(lBook->texts[Language::English], "Yes");
  EXPECT_THROW(Make(R"(<Phrasebook name="Book" texts="German=Ja, German=Nein"/>)"), Error);

  // The source is in neither sorted nor reversed key order by accident: b before a shows that the
  // order survives the trip through JSON.
  const OrderedMap<std::string, std::string> lSource{{"b", "1"}, {"a", "2"}};
  StringStringDictionary lCopy;
  ASSERT_TRUE(FromJson(ToJson(StringStringDictionary(lSource)), lCopy));
  EXPECT_THAT(lCopy.Keys(), ElementsAre("b", "a"));
}

TEST(ReadOnlySetTest, ShowsTheOwnersChangesAndRefusesItsOwn) {
  OrderedSet<int> lSet({1});
  const auto lView = AsReadOnly(lSet);
  lSet.Add(2);
  EXPECT_EQ(ErrorOf([&] { lView.Remove(1); }), "Set is a read only set.");
  // Repeated elements count once, so {2, 1, 1} equals {1, 2}, and {1, 1} is too small to contain
  // the set although it also lists two.
  EXPECT_TRUE(lView.SetEquals({2, 1, 1}));
  EXPECT_FALSE(lView.IsSubsetOf({1, 1}));
  EXPECT_TRUE(lView.IsProperSubsetOf({1, 2, 3}));
  EXPECT_TRUE(lView.IsProperSupersetOf({2}));
  EXPECT_FALSE(lView.Overlaps({3}));
}

TEST_F(CollectionsTest, APoolParksReusesAndGrows) {
  Types::Register<Piece>();
  // The pool starts with one item, so the second CheckOut has to make another, and the callback
  // runs for both.
  Pool<Piece> lPool(Template::Parse(R"(<Piece name="Piece"/>)"), 1, {this, Note("made")}, true);
  const auto lFirst = lPool.CheckOut();
  const auto lSecond = lPool.CheckOut();
  EXPECT_EQ(TakeNotes(), "made made");
  EXPECT_TRUE(lFirst->IsActive());
  EXPECT_EQ(lPool.GetCheckedOutItem(0), lFirst);

  // Moves the item away first, so that the parking position found below can only come from
  // CheckIn.
  lFirst->GetObject().SetPosition({});
  EXPECT_TRUE(lPool.CheckIn(lFirst));
  EXPECT_FALSE(lFirst->IsActive());
  EXPECT_EQ(lFirst->GetObject().WorldPosition(), kPoolParkingPosition);
  EXPECT_FALSE(lPool.CheckIn(lFirst));
  EXPECT_FALSE(lPool.CheckIn(Create<Piece>()));
  EXPECT_EQ(lPool.Available(), 1);
  // The list of items that are out closes up, so the second item moves to index 0.
  EXPECT_EQ(lPool.GetCheckedOutItem(0), lSecond);
  EXPECT_FALSE(lPool.GetCheckedOutItem(1));

  lPool.CheckIn(lSecond);
  EXPECT_EQ(lPool.CheckOut(), lSecond);
  // The first item is destroyed while it waits in the pool, and the next CheckOut must pass over
  // it.
  lFirst->GetObject().Destroy();
  EXPECT_NE(lPool.CheckOut(), lFirst);
}

TEST(PoolNonComponentTest, AnItemCheckedInTwiceIsHandedOutOnce) {
  PoolNonComponent<int> lPool(0);
  int* lItem = lPool.CheckOut();
  // The second CheckIn must not list the item again, or two callers would be given the same
  // pointer.
  lPool.CheckIn(lItem);
  lPool.CheckIn(lItem);
  EXPECT_EQ(lPool.CheckOut(), lItem);
  EXPECT_NE(lPool.CheckOut(), lItem);
  EXPECT_EQ(lPool.CheckedOut(), 2);
}

TEST(GridTest, EnumeratesInSlotOrderAndCopiesIntoFreeCells) {
  InfiniteGridNonComponent<char> lGrid;
  for (int x = 0; x < 3; ++x) lGrid.SetOnGrid(static_cast<char>('a' + x), Vec2Int{x, 0});
  char lRemoved = 0;
  EXPECT_FALSE(lGrid.RemoveItemFromGrid({-1, 0}, lRemoved));
  EXPECT_TRUE(lGrid.RemoveItemFromGrid({1, 0}, lRemoved));
  // Takes the slot that b left, so the grid enumerates as a, d, c although d was added last.
  lGrid.SetOnGrid('d', Vec2Int{5, 5});

  InfiniteGridNonComponent<char> lOther;
  lOther.SetOnGrid('z', Vec2Int{0, 0});
  // The cell of a is already taken by z, so just d and c are copied. The removed b, then adc, then
  // zdc make up the expected string.
  lGrid.CopyTo(lOther);
  std::vector<char> lItems{lRemoved};
  lGrid.GetAllItemsOnGrid(lItems);
  lOther.GetAllItemsOnGrid(lItems);
  EXPECT_EQ(std::string(lItems.begin(), lItems.end()), "badczdc");
}

TEST(GridTest, MapsCellsToTheWorldAndBack) {
  GridSpace lSpace;
  lSpace.SetOrigin({100, 50});
  lSpace.SetGridSpaceSize({80, 40});
  EXPECT_EQ(lSpace.GetWorldPosition({2, 3}), (Vec2{260, 170}));
  // One unit left of the origin is cell -1, not 0: (99 - 100) / 80 has to be rounded down and not
  // towards zero.
  EXPECT_EQ(lSpace.GetCoordinatesOnGrid({99, 170}), (Vec2Int{-1, 3}));
  // Turns the second axis round, so row 3 lies at 50 - 3 * 40 = -70.
  lSpace.SetAxes(PlanarAxis::xy, true, false);
  EXPECT_EQ(lSpace.GetWorldPosition({2, 3}), (Vec2{260, -70}));
  EXPECT_EQ(lSpace.GetCoordinatesOnGrid({140, 30}), (Vec2Int{0, 0}));
}

TEST_F(CollectionsTest, AComponentGridWarnsSnapsAndDestroys) {
  InfiniteGrid<Piece> lGrid;
  const auto lPiece = Create<Piece>();
  EXPECT_TRUE(lGrid.SetOnGrid(lPiece, Vec2Int{1, 2}));
  EXPECT_FALSE(lGrid.SetOnGrid(nullptr, Vec2Int{0, 0}));
  EXPECT_FALSE(lGrid.SetOnGrid(lPiece, Vec2Int{-1, 0}));
  EXPECT_FALSE(lGrid.SetOnGrid(Create<Piece>(), Vec2Int{1, 2}));
  for (const char* lWarning : {"Null item cannot be set on grid.", "Invalid coordinates.",
                               "Two items are trying to occupy the same cell: 1, 2"}) {
    EXPECT_EQ(CountLogged(lWarning), 1);
  }

  lGrid.SnapItemToGrid({1, 2});
  EXPECT_EQ(lPiece->GetObject().WorldPosition(), (Vec2{1, 2}));
  // A destroyed piece no longer holds its cell, so the next one can be placed there without a
  // warning.
  lPiece->GetObject().Destroy();
  Frames();
  const auto lNext = Create<Piece>();
  EXPECT_TRUE(lGrid.SetOnGrid(lNext, Vec2Int{1, 2}));
  lGrid.DestroyAllItemsOnGrid();
  EXPECT_TRUE(lNext->GetObject().IsDestroyed());
  EXPECT_FALSE(lGrid.GetItemOnGrid({1, 2}));
}

TEST(AggregateTest, SumsTheLatestSamples) {
  AggregateVector2 lRecent(2);
  // Room for two samples means that the first is dropped: 10 + 100 = 110 and 1 + 1 = 2.
  for (const float x : {1.0F, 10.0F, 100.0F}) lRecent.Add({x, 1});
  EXPECT_EQ(lRecent.GetAggregate(), (Vec2{110, 2}));
}

}  // namespace
}  // namespace zyla
