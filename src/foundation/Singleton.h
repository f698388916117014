// The base of every manager. The first one of its type to be created becomes the Instance at once, runs DoInitialize
// and then raises OnInstanceReady, never sooner than the frame after its creation. Any further one destroys its own
// object.
//
// A manager outlives scenes. One that belongs to its scene overrides OnCreate and calls InitializeSingleton(false); any
// other override of OnCreate or OnDestroy calls the base's.
#pragma once

#include "engine/base/RunState.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace zyla {

template <class T>
class Singleton : public Component {
 public:
  using SingletonInitCallback = Callback<const Ref<T>&>;

  // Present while it is still initialising.
  static Ref<T> Instance() { return Slot().instance; }
  static Event<>& OnInstanceReady() { return Slot().onInstanceReady; }

  // Uses the manager or waits for it: calls back at once when there is an instance, and else at the next ready event.
  template <class O, class F>
  static void WhenReady(const O& aOwner, F aFunction) {
    CallOrWait(static_cast<bool>(Instance()), aOwner, std::move(aFunction));
  }

  // The same, but it also waits for an instance that has yet to finish DoInitialize.
  template <class O, class F>
  static void WhenInitialized(const O& aOwner, F aFunction) {
    CallOrWait(Instance() && Slot().initialized, aOwner, std::move(aFunction));
  }

  // The callback follows the ready event. When an instance exists already, it is called at once and nothing is started.
  RoutineHandle InitializeSingleton(bool aPersistBetweenScenes, SingletonInitCallback aCallback = {}) {
    const Ref<T> lExisting = Instance();
    if (lExisting && (IsInstance() || !lExisting->GetObject().IsDestroyed())) {
      if (!IsInstance()) GetObject().Destroy();
      aCallback(lExisting);
      return {};
    }
    Slot().instance = static_cast<T*>(this);
    Slot().initialized = false;
    if (aPersistBetweenScenes) GetObject().KeepAcrossScenes();
    return StartRoutine(InitializeAndAnnounce(std::move(aCallback)));
  }

 protected:
  // False for a duplicate, whose hooks still run until the end of the frame.
  bool IsInstance() const { return Slot().instance.Get() == this; }

  virtual Routine DoInitialize() { co_return; }

  void OnCreate() override { InitializeSingleton(true); }
  void OnDestroy() override {
    if (IsInstance()) Slot().instance = nullptr;
  }
  bool IsManager() const override { return true; }

 private:
  // Only the manager itself derives from its base.
  Singleton() = default;
  friend T;

  struct InstanceSlot {
    Ref<T> instance;
    bool initialized = false;
    Event<> onInstanceReady;
  };

  static InstanceSlot& Slot() { return RunState<InstanceSlot>(); }

  template <class O, class F>
  static void CallOrWait(bool aNow, const O& aOwner, F aFunction) {
    if (aNow) {
      Callback<>(aOwner, std::move(aFunction))();
    } else {
      OnInstanceReady().AddOnce(aOwner, std::move(aFunction));
    }
  }

  Routine InitializeAndAnnounce(SingletonInitCallback aCallback) {
    const int64_t lFirstFrame = Time::Frame();
    co_await DoInitialize();
    // The rest of the subclass's creation hook has yet to run.
    if (Time::Frame() == lFirstFrame) co_await NextFrame();
    Slot().initialized = true;
    OnInstanceReady().Raise();
    aCallback(Instance());
  }
};

}  // namespace zyla
