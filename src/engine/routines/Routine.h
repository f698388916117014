// Work spread over frames, written as a coroutine:
//
//   Routine Chest::Open(int aCoins) {
//     animator->SetTrigger("Open");
//     co_await Seconds(0.5F);
//     co_await CountUp(aCoins);
//   }
//
// Calling one only makes it. Component::StartRoutine runs it to its first wait, and it stops when the component's
// object is deactivated or destroyed; its locals are destroyed then, so hold locks and the like in them. Take arguments
// by value, and never write a capturing lambda as a coroutine.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace zyla {

struct RoutineTask;

// What a suspended routine waits for. Make one with the functions below.
struct Wait {
  enum class Kind { Frame, EndOfFrame, GameTime, RealTime, Condition };

  bool await_ready() const { return kind == Kind::Condition && condition(); }
  void await_suspend(std::coroutine_handle<> aWaiter);
  void await_resume() const {}

  Kind kind = Kind::Frame;
  double until = 0;
  std::function<bool()> condition;
};

[[nodiscard]] Wait NextFrame();
[[nodiscard]] Wait EndOfFrame();
// Both wait at least one frame.
[[nodiscard]] Wait Seconds(float aSeconds);
[[nodiscard]] Wait RealSeconds(float aSeconds);
// Tested at once, and then once a frame.
[[nodiscard]] Wait Until(std::function<bool()> aCondition);

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle aDone) const noexcept { return aDone.promise().caller; }
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Routine() = default;
  Routine(Routine&& aOther) noexcept : handle(std::exchange(aOther.handle, {})) {}
  Routine& operator=(Routine aOther) noexcept {
    std::swap(handle, aOther.handle);
    return *this;
  }
  ~Routine() {
    if (handle) handle.destroy();
  }

  // Awaiting a routine runs it as a part of the caller, which goes on in the frame in which it ends.
  bool await_ready() const { return !handle; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> aCaller) const {
    handle.promise().caller = aCaller;
    return handle;
  }
  void await_resume() const {
    if (handle && handle.promise().error) std::rethrow_exception(handle.promise().error);
  }

 private:
  friend struct RoutineTask;
  explicit Routine(Handle aHandle) : handle(aHandle) {}

  Handle handle;
};

// A started routine. Dropping the handle leaves it running. Awaiting the handle waits until it has ended or was
// stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineTask> aTask) : task(std::move(aTask)) {}

  bool IsRunning() const;
  // A routine that stops itself still runs on to its next wait.
  void Stop() const;
  Wait operator co_await() const;

 private:
  std::weak_ptr<RoutineTask> task;
};

}  // namespace zyla
