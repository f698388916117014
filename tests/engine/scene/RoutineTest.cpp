/*
 * Runs coroutines on a host probe and compares the words they leave in Diary, so the order of
 * events is what is under test. The tests start routines, move time on by frames or seconds, then
 * take the diary, which also empties it for the next check.
 */
#include "engine/scene/Probe.h"

namespace zyla {
namespace {

class RoutineTest : public ProbeTest {
 protected:
  void SetUp() override {
    ProbeTest::SetUp();
    host = Make(R"(<Probe name="host"/>)")->Get<Probe>();
    Frames();
    Diary::Take();
  }

  Ref<Probe> host;
};

// Lives in a coroutine's frame, so its note marks the moment that frame is destroyed, whether by
// finishing, by an error or by being stopped.
struct Held {
  ~Held() { Diary::Note("released"); }
};

Routine NoteAfter(float aSeconds, std::string aWord) {
  co_await Seconds(aSeconds);
  Diary::Note(aWord);
}

Routine HoldWhile(Routine aInner) {
  const Held lHeld;
  Diary::Note("began");
  co_await aInner;
  Diary::Note("ended");
}

TEST_F(RoutineTest, RunsToItsFirstWaitAndResumesInStartOrder) {
  host->StartRoutine(HoldWhile(NoteAfter(1, "first")));
  Advance(0.5F);
  host->StartRoutine(NoteAfter(0.5F, "second"));
  Frames(29);
  EXPECT_EQ(Diary::Take(), "began ");

  // Both waits fall due in this frame, 1 s and 0.5 + 0.5 s. The first chain finishes, outer
  // routine included, before the second resumes.
  Frames();
  EXPECT_EQ(Diary::Take(), "first ended released second ");
  EXPECT_EQ(App::TakeCensus().routines, 0);
}

TEST_F(RoutineTest, StopsWithItsObjectAndReleasesWhatItHolds) {
  host->StartRoutine(HoldWhile(NoteAfter(1, "late")));
  host->SetActive(false);
  EXPECT_EQ(Diary::Take(), "began released host.disable ");
  // An inactive host runs none of the body: no "began" turns up in the next take.
  EXPECT_FALSE(host->StartRoutine(HoldWhile({})).IsRunning());

  host->SetActive(true);
  host->StartRoutine(HoldWhile(NoteAfter(1, "late")));
  host->GetObject().Destroy();
  Advance(2);
  EXPECT_EQ(Diary::Take(), "host.enable began released host.disable host.destroy ");
}

Routine StopSelf(Ref<Probe> aHost) {
  const Held lHeld;
  co_await NextFrame();
  // Takes effect at the next co_await, so "went on" is never noted.
  aHost->StopAllRoutines();
  Diary::Note("finished its step");
  co_await NextFrame();
  Diary::Note("went on");
}

TEST_F(RoutineTest, OneThatStopsItselfFinishesItsStep) {
  host->StartRoutine(StopSelf(host));
  Frames(3);
  EXPECT_EQ(Diary::Take(), "finished its step released ");
}

Routine Fail() {
  co_await EndOfFrame();
  throw Error("Oops");
}

Routine Follow(RoutineHandle aOther) {
  co_await aOther;
  Diary::Note("followed");
}

TEST_F(RoutineTest, AnErrorEndsOnlyItsOwnRoutine) {
  // The error skips "ended", yet the follower still resumes.
  host->StartRoutine(Follow(host->StartRoutine(HoldWhile(Fail()))));
  Frames(2);

  EXPECT_EQ(Diary::Take(), "began released followed ");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("/host: Oops"));
}

}  // namespace
}  // namespace zyla
