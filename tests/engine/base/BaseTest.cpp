/*
 * Tests how events and callbacks treat owners and listeners that vanish, change or throw in the
 * middle of a call, and in what order a map with reused slots lists its keys.
 */
#include "engine/base/OrderedMap.h"
#include "support/EngineTest.h"

namespace zyla {
namespace {

using testing::ElementsAre;

using EventTest = EngineTest;

TEST_F(EventTest, NothingRunsForAnOwnerThatIsGone) {
  auto lOwner = std::make_unique<Owner>();
  const Ref<Owner> lRef = lOwner.get();
  int lCalls = 0;
  Event<> lEvent;
  lEvent.Add(lOwner.get(), [&] { ++lCalls; });
  // A posted callback waits for a later frame, so its owner can die in between just as a
  // listener's can.
  App::Post({lOwner.get(), [&] { ++lCalls; }});

  lOwner.reset();
  lEvent.Raise();
  Frames();

  EXPECT_EQ(lCalls, 0);
  EXPECT_FALSE(lRef);
  EXPECT_THROW(lRef->Path(), Error);
}

TEST_F(EventTest, ListenersMayChangeTheEventWhileItIsRaised) {
  Event<int> lEvent;
  std::string lHeard;
  ListenerId lVictim{};
  lEvent.AddOnce(this, [&] {
    lHeard += "a";
    lEvent.Remove(lVictim);
    // Adding and removing many listeners during the raise churns the event's storage while it is
    // being walked.
    for (int i = 0; i < 20; ++i) lEvent.Remove(lEvent.Add(this, [] {}));
    lEvent.Add(this, [&] { lHeard += "n"; });
  });
  lVictim = lEvent.Add(this, [&] { lHeard += "v"; });
  lEvent.Add(this, [&](int aValue) { lHeard += std::to_string(aValue); });

  lEvent.Raise(1);
  lEvent.Raise(2);

  // The first raise gives "a1": the victim is removed before its turn, and the listener added
  // meanwhile has to wait. The second gives "2n", as the one-time listener is gone.
  EXPECT_EQ(lHeard, "a12n");
}

TEST_F(EventTest, AListenerMayDestroyTheEventOrThrow) {
  auto lEvent = std::make_unique<Event<>>();
  std::string lHeard;
  lEvent->Add(Object::Create("Clumsy"), [] { throw Error("Oops"); });
  lEvent->Add(this, [&] {
    // The closure still writes to lHeard after destroying its event, so it must outlive that event
    // until it returns.
    lEvent.reset();
    lHeard += "a";
  });
  lEvent->Add(this, [&] { lHeard += "b"; });

  lEvent->Raise();

  EXPECT_EQ(lHeard, "a");
  EXPECT_THAT(TakeErrors(), ElementsAre("/Clumsy: Oops"));
}

TEST_F(EventTest, ASharedOwnerLivesUntilItsCallbackReturns) {
  auto lOwner = std::make_shared<Owner>();
  const Ref<Owner> lRef = lOwner.get();
  bool lAliveInside = false;

  Callback<>(lOwner, [&] {
    // Drops the test's own share, leaving the callback as the only holder.
    lOwner.reset();
    lAliveInside = static_cast<bool>(lRef);
  })();

  EXPECT_TRUE(lAliveInside);
  EXPECT_FALSE(lRef);
}

TEST(OrderedMapTest, ANewEntryTakesTheSlotFreedLast) {
  OrderedMap<std::string, int> lMap{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};
  lMap.Remove("a");
  lMap.Remove("c");
  for (const char* lKey : {"x", "y", "z"}) lMap[lKey] = 0;

  // Keys come in slot order, not in order of insertion: x takes c's slot, y takes a's, and z finds
  // none free and goes to the end.
  EXPECT_THAT(lMap.Keys(), ElementsAre("y", "b", "x", "d", "z"));
}

}  // namespace
}  // namespace zyla
