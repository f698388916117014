/*
 * Checks the order in which state machines, awaited operations and locks do their work. Most
 * checks rest on notes: callbacks write a word each, and TakeNotes returns the words since the
 * last call as one string. The fixture's states note entering with a plus, leaving with a minus
 * and ticking with their bare name.
 */
#include "foundation/flow/AsyncOp.h"
#include "foundation/flow/MultiLock.h"
#include "foundation/flow/StateMachine.h"
#include "foundation/support/FoundationTest.h"

namespace zyla {
namespace {

using testing::ElementsAre;

class FlowTest : public FoundationTest {
 protected:
  FlowTest() {
    for (State* lState : {&a, &b, &c}) {
      lState->onEnter = Note("+" + lState->Name());
      lState->onTick = Note(lState->Name());
      lState->onExit = Note("-" + lState->Name());
    }
  }

  // Keeps a reference to the flag, so a test can change the answer between ticks; the flag must
  // outlive the machine's use of the condition.
  std::function<bool()> Condition(const std::string& aName, const bool& aHolds) {
    return [lNote = Note(aName), &aHolds] {
      lNote();
      return aHolds;
    };
  }

  State a{"A"};
  State b{"B"};
  State c{"C"};
};

// A failed condition ends its transition's check, so sure? is not asked while go? fails. A tick
// that changes state does not tick the new one, and B waits for the next tick although its way to
// C has no conditions.
TEST_F(FlowTest, TheFirstTransitionWhoseConditionsAllHoldIsTakenOnePerTick) {
  bool lGo = false;
  const bool lAlways = true;
  StateMachine lMachine("Test", "A",
                        {{&a,
                          {{&b, Note("taken"), {Condition("go?", lGo), Condition("sure?", lAlways)}},
                           {&c, {}, {Condition("else?", lGo)}}}},
                         {&b, {{&c}}},
                         {&c}});
  const auto lTick = [&] {
    lMachine.Tick();
    return TakeNotes();
  };
  EXPECT_EQ(lTick(), "+A");
  EXPECT_EQ(lTick(), "go? else? A");
  lGo = true;
  EXPECT_EQ(lTick(), "go? sure? taken -A +B");
  EXPECT_EQ(lTick(), "-B +C");
}

TEST_F(FlowTest, APlayInsideAnEnterActionLeavesTheNestedTargetCurrent) {
  StateMachine lMachine("Test", "A", {{&a}, {&b}, {&c}});
  // Replaces the fixture's note, which is why no +B appears. The outer Play must not set B again
  // after the nested one has reached C.
  b.onEnter = {&b, [&] { lMachine.Play("C"); }};
  lMachine.Play("B");
  EXPECT_EQ(TakeNotes(), "-B +C");

  // State names are case-sensitive; an unknown one is logged and the current state stays.
  lMachine.Play("c");
  EXPECT_THAT(TakeErrors(), ElementsAre("<color='green'><b>StateMachine \"Test\": </b></color>State not found: c"));
  EXPECT_EQ(lMachine.CurrentStateName(), "C");
}

TEST_F(FlowTest, AMachineRefusesBadStates) {
  EXPECT_EQ(ErrorOf([] { StateMachine("", "A", {}); }), "At least one state must be provided to a StateMachine.");
  EXPECT_THAT(ErrorOf([&] { StateMachine("", "A", {{&a}, {&a}}); }), testing::EndsWith("Duplicate: A"));
  EXPECT_THAT(ErrorOf([&] { StateMachine("", "B", {{&a}}); }), testing::HasSubstr("entry state name did not match"));
}

// Takes the shared pointer by value, so the operation lives as long as the routine that awaits it.
Routine CallWhenComplete(std::shared_ptr<VoidAsyncOp> aOperation, Callback<> aThen) {
  co_await *aOperation;
  aThen();
}

TEST_F(FlowTest, AnOperationCallsBackAndReleasesWhoeverAwaitsIt) {
  const auto lOperation = VoidAsyncOp::Create({this, Note("called")});
  Create<Animator>()->StartRoutine(CallWhenComplete(lOperation, Note("resumed")));
  // Lets the routine reach its co_await before the operation completes.
  Frames(2);
  EXPECT_TRUE(lOperation->MarkComplete(true)->Success());
  Frames();
  EXPECT_EQ(TakeNotes(), "called resumed");
}

TEST_F(FlowTest, AMultiLockOpensWhenItsLastHolderLeaves) {
  MultiLock lLock;
  const int lFirst = MultiLock::GetUniqueLock();
  const int lSecond = MultiLock::GetUniqueLock();
  for (const int lHolder : {lFirst, lSecond, lFirst}) lLock.AddLock(lHolder);
  lLock.OutputList();
  EXPECT_EQ(CountLogged("0, 1, "), 1);
  // The first holder locked twice but counts once, so a single removal releases it and the second
  // holder alone keeps the lock shut.
  lLock.RemoveLock(lFirst);
  EXPECT_TRUE(lLock.IsLocked());
  lLock.RemoveLock(lSecond);
  EXPECT_FALSE(lLock.IsLocked());
}

}  // namespace
}  // namespace zyla
