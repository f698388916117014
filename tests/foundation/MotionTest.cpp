/*
 * Checks lerps, curve flights and authored paths against values worked out by hand. A fixed frame
 * of an eighth of a second makes the progress per tick exact, so many results are compared without
 * tolerance. Callbacks leave notes, which show in which tick something started or arrived.
 */
#include "foundation/motion/BezierCurve.h"
#include "foundation/motion/CurveController.h"
#include "foundation/motion/Lerper.h"
#include "foundation/support/FoundationTest.h"

namespace zyla {
namespace {

class MotionTest : public FoundationTest {
 protected:
  // A frame lasts an eighth of a second, so that times add up exactly.
  void OnRunStarted() override {
    FoundationTest::OnRunStarted();
    flyer = Object::Create("Flyer");
    Step(0.125F);
  }

  // A speed of 8 covers 8 * 0.125 = 1, the whole curve, in one tick, whatever the distance.
  void Launch(Callback<> aOnArrival, Callback<> aOnStart = {}) {
    curves.CreateNewCurve(flyer, {0, 0}, {100, 0});
    curves.SetTopSpeed(8);
    curves.SetDelay(0, std::move(aOnStart));
    curves.SetEndDelegate(std::move(aOnArrival));
    curves.LaunchCurve();
  }

  std::string Tick() {
    curves.Tick();
    return TakeNotes();
  }

  CurveController curves;
  Ref<Object> flyer;
};

TEST_F(MotionTest, ALerperRunsItsCourseAndCompletesOnce) {
  Lerper<float> lLerper;
  lLerper.BeginLerp(Lerper<float>::Linear, 10, 20, 0.25F, Note("done"));
  lLerper.UpdateLerp();
  // This lerper does not allow interruption, so the running lerp keeps its range and its callback:
  // 15 is halfway from 10 to 20.
  lLerper.BeginLerp(Lerper<float>::Linear, 0, 1, 9, Note("refused"));
  EXPECT_EQ(CountLogged("[Lerper] - Lerp already in progress."), 1);
  EXPECT_EQ(lLerper.Current(), 15);
  lLerper.UpdateLerp();
  lLerper.UpdateLerp();
  EXPECT_EQ(lLerper.Current(), 20);
  EXPECT_EQ(TakeNotes(), "done");
}

TEST_F(MotionTest, AnInterruptedLerpIsForgottenAndOneWithoutDurationEndsAtOnce) {
  // The argument allows interruption; the first callback is then dropped without being called.
  Lerper<Vec2> lLerper(true);
  lLerper.BeginLerp(Lerper<Vec2>::Linear, {}, {1, 1}, 1, Note("first"));
  lLerper.BeginLerp(Lerper<Vec2>::Linear, {}, {4, 8}, 0, Note("second"));
  lLerper.UpdateLerp();
  EXPECT_EQ(lLerper.Current(), (Vec2{4, 8}));
  EXPECT_EQ(TakeNotes(), "second");
}

TEST_F(MotionTest, AFlightWaitsAtItsOwnSpeedAndThenFollowsItsCurve) {
  curves.CreateNewCurve(flyer, {10, 0}, {110, 0});
  curves.SetTangent({60, -80});
  curves.SetTopSpeed(4);
  // At speed 4 a tick advances by 0.5, so a delay of -1 is used up after two ticks, and the curve
  // after two more.
  curves.SetDelay(-1, Note("off"));
  curves.SetEndDelegate(Note("arrived"));
  curves.LaunchCurve();
  EXPECT_EQ(Tick(), "");
  EXPECT_EQ(flyer->Position(), (Vec2{10, 0}));
  EXPECT_EQ(Tick(), "off");
  EXPECT_EQ(Tick(), "");
  // The middle of the curve with its tangent point: x is 0.25 * 10 + 0.5 * 60 + 0.25 * 110 = 60, y
  // is 0.5 * -80 = -40.
  EXPECT_EQ(flyer->Position(), (Vec2{60, -40}));
  EXPECT_EQ(Tick(), "arrived");
  EXPECT_EQ(flyer->Position(), (Vec2{110, 0}));
  EXPECT_EQ(curves.ActiveCount(), 0);
}

TEST_F(MotionTest, CallbacksMayLaunchAndStopFlights) {
  const auto lStartOver = [this] {
    curves.StopAllCurves();
    Launch(Note("fresh"));
  };
  // A flight launched by an arrival does not move within the same tick, so its note comes one tick
  // later.
  Launch({flyer, [this] { Launch(Note("chained")); }});
  EXPECT_EQ(Tick(), "");
  EXPECT_EQ(Tick(), "chained");

  Launch(Note("first"));
  Launch(Note("stopped itself"), {flyer, lStartOver});
  Launch(Note("stopped"));
  // The second flight's start callback stops itself and the third one in the middle of the tick,
  // then launches the fresh one.
  EXPECT_EQ(Tick(), "first");
  EXPECT_EQ(Tick(), "fresh");
  EXPECT_EQ(curves.ActiveCount(), 0);
}

TEST_F(MotionTest, AFlightOutlivesItsObject) {
  Launch(Note("arrived"));
  flyer->Destroy();
  Step(0.125F);
  EXPECT_EQ(Tick(), "arrived");
}

TEST_F(MotionTest, AnAuthoredPathIsMeasuredInTheWorld) {
  const auto lCurve = Make(R"(
    <BezierCurve name="Path" at="0 10"><allPoints>
      <item mainPointLocal="0 0" upTangentOffsetLocal="30 0"/>
      <item mainPointLocal="90 0" downTangentOffsetLocal="-30 0" upTangentOffsetLocal="0 30"/>
      <item mainPointLocal="90 90" downTangentOffsetLocal="0 -30"/>
    </allPoints></BezierCurve>)")
                          ->Get<BezierCurve>();
  // Halfway is the middle point (90, 0), moved by the object's own position to (90, 10).
  EXPECT_EQ(lCurve->CalculatePositionOnCurve(0.5F), (Vec2{90, 10}));
  EXPECT_NEAR(lCurve->CalculateLengthOfCurve(0, 1), 180, 0.01);
  // The tangents lie at a third of each straight part, so progress is even: 36 of 180 is 0.2. Too
  // long a distance ends at 1.
  EXPECT_NEAR(lCurve->TraverseCurve(36, 0, 0.01F), 0.2, 0.001);
  EXPECT_NEAR(lCurve->TraverseCurve(999, 0, 0.01F), 1, 0.001);

  float t = 0;
  EXPECT_NEAR(lCurve->CalculateLinearStep(50, 0, t, 0.01F).x, 50, 0.01);
  EXPECT_EQ(lCurve->CalculateLinearStep(999, 1, t, 0), (Vec2{90, 100}));
  EXPECT_EQ(t, 1);

  // The normal need not have length 1. It removes the vertical part, so (90, 90) becomes (90, 0).
  lCurve->SetRestrictionPlaneNormal({0, 2});
  lCurve->SetRestricted(true);
  EXPECT_EQ(lCurve->ToString(), "BezierCurve((0, 0), (90, 0), (90, 0))");
}

}  // namespace
}  // namespace zyla
