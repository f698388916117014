/*
 * Keeps started coroutines in a list and resumes each one when its wait is due. Start runs a
 * routine to its first wait, which Wait::await_suspend records in the task that running points to;
 * ResumeDue and ResumeAtEndOfFrame then test those waits. A stopped task is only marked, and
 * leaves the list at the end of the frame, so indices stay valid while the list is walked.
 */
#include "engine/routines/Scheduler.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

namespace zyla {

// A started routine together with the routines that it is awaiting.
struct RoutineTask {
  RoutineTask(Component& aHost, Routine aRoutine) : host(&aHost), root(std::move(aRoutine)), innermost(root.handle) {}

  // The frames of a task that is in the middle of a step are kept until that step is over.
  void Stop() {
    stopped = true;
    // Destroying a coroutine frame while its code runs is undefined behaviour, so a routine that
    // stops itself is only marked here; Step calls Stop again once the code has returned.
    if (stepping) return;
    wait = nullptr;
    root = {};
  }

  bool IsDue(bool aAtEndOfFrame) const {
    if (aAtEndOfFrame != (wait->kind == Wait::Kind::EndOfFrame)) return false;
    if (aAtEndOfFrame) return true;
    // A wait begun in this frame is never due in it, so Seconds(0) still lasts until the next
    // frame.
    if (waitingSince == Time::Frame()) return false;
    if (wait->kind == Wait::Kind::GameTime) return Time::Now() >= wait->until;
    if (wait->kind == Wait::Kind::RealTime) return Time::RealNow() >= wait->until;
    return wait->kind == Wait::Kind::Frame || wait->condition();
  }

  // Runs a piece of the task's own code. An error in it ends the task.
  template <class Work>
  void Step(Work aWork) {
    stepping = true;
    try {
      aWork();
      // The coroutine stores its error in the promise instead of throwing out of resume(), so it
      // is rethrown here to reach the catch below.
      if (root.handle.done()) root.await_resume();
    } catch (...) {
      LogCurrentError(host ? host->Path() : "");
      stopped = true;
    }
    stepping = false;
    if (stopped || root.handle.done()) Stop();
  }

  bool IsEmpty() const { return !root.handle; }

  Ref<Component> host;
  Routine root;
  std::coroutine_handle<> innermost;
  const Wait* wait = nullptr;  // lives in the innermost frame
  int64_t waitingSince = 0;
  bool stepping = false;
  bool stopped = false;
};

namespace {

// Frame times are floats, so sixty sixtieths may fall just short of a second.
constexpr double kTolerance = 1e-5;

Wait WaitOf(Wait::Kind aKind, double aUntil = 0) { return {aKind, aUntil - kTolerance, {}}; }

Wait WaitForCondition(std::function<bool()> aCondition) { return {Wait::Kind::Condition, 0, std::move(aCondition)}; }

}  // namespace

Wait NextFrame() { return WaitOf(Wait::Kind::Frame); }
Wait EndOfFrame() { return WaitOf(Wait::Kind::EndOfFrame); }
Wait Seconds(float aSeconds) { return WaitOf(Wait::Kind::GameTime, Time::Now() + aSeconds); }
Wait RealSeconds(float aSeconds) { return WaitOf(Wait::Kind::RealTime, Time::RealNow() + aSeconds); }
Wait Until(std::function<bool()> aCondition) { return WaitForCondition(std::move(aCondition)); }

void Wait::await_suspend(std::coroutine_handle<> aWaiter) {
  RoutineTask& lTask = *Scheduler::Current().running;
  // The waiter may be a routine nested several levels deep. It is resumed directly, and its final
  // suspend passes control back to its caller.
  lTask.innermost = aWaiter;
  lTask.wait = this;
  lTask.waitingSince = Time::Frame();
}

bool RoutineHandle::IsRunning() const {
  const auto lTask = task.lock();
  return lTask && !lTask->stopped;
}

void RoutineHandle::Stop() const {
  if (const auto lTask = task.lock()) lTask->Stop();
}

Wait RoutineHandle::operator co_await() const {
  return Until([lHandle = *this] { return !lHandle.IsRunning(); });
}

Scheduler& Scheduler::Current() { return RunState<Scheduler>(); }

RoutineHandle Scheduler::Start(Component& aHost, Routine aRoutine) {
  const auto lTask = std::make_shared<RoutineTask>(aHost, std::move(aRoutine));
  if (lTask->IsEmpty()) return {};
  tasks.push_back(lTask);
  Resume(lTask);
  return RoutineHandle(lTask);
}

void Scheduler::StopAllOn(const Component& aHost) {
  // Stopping destroys a routine's locals, whose destructors may start routines; an index survives
  // the list growing, where an iterator would not.
  for (size_t i = 0, n = tasks.size(); i < n; ++i) {
    if (tasks[i]->host == &aHost) tasks[i]->Stop();
  }
}

void Scheduler::ResumeDue() { ResumeEach(false); }

void Scheduler::ResumeAtEndOfFrame() {
  ResumeEach(true);
  std::erase_if(tasks, [](const auto& aTask) { return aTask->stopped; });
}

int Scheduler::RunningCount() const {
  return static_cast<int>(std::ranges::count_if(tasks, [](const auto& aTask) { return !aTask->stopped; }));
}

void Scheduler::Resume(std::shared_ptr<RoutineTask> aTask) {
  // A routine may start another in the middle of its step. Restoring the outer task afterwards
  // lets the outer routine's next wait be recorded on itself.
  RoutineTask* const lOuter = std::exchange(running, aTask.get());
  aTask->Step([&] { aTask->innermost.resume(); });
  running = lOuter;
}

void Scheduler::ResumeEach(bool aAtEndOfFrame) {
  for (size_t i = 0, n = tasks.size(); i < n; ++i) {
    RoutineTask& lTask = *tasks[i];
    if (lTask.stopped) continue;
    bool lIsDue = false;
    // A condition is the routine's own code and may throw or stop the task, so it is tested inside
    // a step too.
    lTask.Step([&] { lIsDue = lTask.IsDue(aAtEndOfFrame); });
    if (lIsDue && !lTask.stopped) Resume(tasks[i]);
  }
}

}  // namespace zyla
