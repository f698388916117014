/*
 * Tests the animator's states, layers, tracks and events, and the parsing and easing of curves.
 * Animate builds a probe with a child named Dot, gives it a controller parsed from XML and empties
 * the diary, so that a test reads only what happens afterwards. Witness and the probe write to
 * that diary, which makes the order of callbacks checkable as one string.
 */
#include "engine/animation/Curve.h"
#include "engine/scene/Probe.h"

namespace zyla {
namespace {

class Witness : public StateBehaviour {
 public:
  static void Describe(Type<Witness> aType) { aType.Field("of", &Witness::of).Field("jumpTo", &Witness::jumpTo); }

  void OnStateEnter(Animator&) override { Diary::Note("enter " + of); }
  // The note comes before the jump, so the diary shows the exit ahead of whatever the jump enters.
  // Play and Evaluate(0) call back into the animator while it is still leaving this state.
  void OnStateExit(Animator& aAnimator) override {
    Diary::Note("exit " + of);
    if (jumpTo.empty()) return;
    aAnimator.Play(jumpTo);
    aAnimator.Evaluate(0);
  }

 private:
  std::string of;
  std::string jumpTo;
};

class AnimatorTest : public ProbeTest {
 protected:
  void Animate(const std::string& aStates) {
    Types::Register<Witness>();
    const Ref<Object> lRoot = Make(R"(<Probe name="r" number="7"><Animator/><Object name="Dot" at="10 10"/></Probe>)");
    animator = lRoot->Get<Animator>();
    dot = lRoot->Child("Dot");
    animator->SetController(AnimatorController::Parse("<Animator>" + aStates + "</Animator>"));
    Frames();
    Diary::Take();
  }

  Ref<Animator> animator;
  Ref<Object> dot;
};

TEST_F(AnimatorTest, ATriggerActsAtTheNextUpdateAndTheClipPlaysOutAndBack) {
  Animate(R"x(
    <State name="Idle"><To state="Move" on="Go"/></State>
    <State name="Move">
      <Witness of="Move"/>
      <Track path="Dot" field="at" relative="true" keys="0: 0 0; 1: 60 0 linear"/>
      <Track path="Dot" field="active" keys="0.75: false"/>
      <Track field="Probe.number" keys="3"/>
      <Event time="1" call="Say(arrived)"/>
      <To state="Idle"/>
    </State>)x");
  // Setting the trigger alone changes no state; the update that takes the transition also uses the
  // trigger up.
  animator->SetTrigger("Go");
  EXPECT_TRUE(animator->IsIn("Idle"));

  Advance(0.5F);
  EXPECT_FALSE(animator->GetBool("Go"));
  // The relative track adds to the starting place: 10 + 60 * 0.5 = 40.
  EXPECT_NEAR(dot->Position().x, 40, 0.01);
  EXPECT_EQ(animator->GetObject().Get<Probe>()->number, 3);
  // Now at 0.9 seconds, past the key at 0.75 that switches Dot off.
  Advance(0.4F);
  EXPECT_FALSE(dot->IsActive());

  Advance(0.1F);
  // The event on the clip's last moment still fires, and does so before the exit. Leaving the
  // state then puts back all that its tracks changed: place, activity and number.
  EXPECT_EQ(Diary::Take(), "enter Move r.arrived exit Move ");
  EXPECT_EQ(dot->Position(), (Vec2{10, 10}));
  EXPECT_TRUE(dot->IsActive());
  EXPECT_EQ(animator->GetObject().Get<Probe>()->number, 7);
}

TEST_F(AnimatorTest, ABehaviourMayReenterIt) {
  Animate(R"(
    <State name="A"><Witness of="A" jumpTo="C"/></State>
    <State name="B"><Witness of="B"/><Track path="Dot" field="x" keys="1"/></State>
    <State name="C"><Witness of="C"/><Track path="Dot" field="x" keys="2"/></State>)");

  animator->Play("B");
  animator->Evaluate(0);

  // Leaving A jumps to C from inside the exit callback, and that inner change wins: B is never
  // entered, and the interrupted Play does not overwrite C afterwards.
  EXPECT_EQ(Diary::Take(), "exit A enter C ");
  EXPECT_TRUE(animator->IsIn("C"));
  EXPECT_EQ(dot->Position().x, 2);
}

TEST_F(AnimatorTest, LayersRunSideBySideAndDeactivatingStartsAfresh) {
  Animate(R"x(
    <Layer><State name="Tick" loop="true" length="0.5"><Event time="0.25" call="Say(tick)"/></State></Layer>
    <Layer>
      <State name="Small"/>
      <State name="Big"><Track path="Dot" field="scale" keys="3"/></State>
      <Any><To state="Big" if="size=2" blend="0.5"/></Any>
    </Layer>)x");
  animator->SetInteger("size", 2);
  Advance(0.25F);
  // Halfway through the blend of 0.5 seconds, the scale is halfway between 1 and 3.
  EXPECT_NEAR(dot->Scale().x, 2, 0.01);
  Advance(0.75F);
  // One second of a loop of 0.5 passes its event at 0.25 and 0.75, unaffected by the other layer's
  // blend.
  EXPECT_EQ(Diary::Take(), "r.tick r.tick ");

  animator->SetActive(false);
  EXPECT_TRUE(animator->IsIn("Small", 1));
  EXPECT_EQ(dot->Scale().x, 1);
}

TEST_F(AnimatorTest, AMissingTargetIsReportedOnce) {
  Animate(R"(<State name="A"><Track path="Nope" field="x" keys="1"/></State>)");
  // Animate has already run frames with the missing path; these extra ones must add no second
  // error.
  Frames(3);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Nope")));
}

TEST(CurveTest, EasingWordsShapeTheSegments) {
  // A bare word eases from 0 to 1. At 0.25, smooth gives 3 * 0.0625 - 2 * 0.015625 = 0.15625, and
  // out gives 1 - 0.75 * 0.75 = 0.4375. In the last case the time lies before the first key, whose
  // value 4 holds.
  const std::pair<const char*, float> lAtAQuarter[] = {{"linear", 0.25F}, {"smooth", 0.15625F}, {"in", 0.0625F},
                                                       {"out", 0.4375F},  {"step", 0},          {"0.5: 4; 1: 9", 4}};
  for (const auto& [lText, lValue] : lAtAQuarter)
    EXPECT_FLOAT_EQ(AnimationCurve::Parse(lText)->Evaluate(0.25F), lValue);
  EXPECT_GT(AnimationCurve::Parse("back")->Evaluate(0.6F), 1);
  // Refused are an empty text, keys that go back in time, a value that is no number and a key with
  // two values.
  for (const char* lBad : {"", "1: 0; 0: 1", "0: x", "0: 1 2"}) EXPECT_FALSE(AnimationCurve::Parse(lBad)) << lBad;
}

}  // namespace
}  // namespace zyla
