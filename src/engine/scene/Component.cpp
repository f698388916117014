/*
 * Implements what all components share: their routines, guarded hooks and live state. A component
 * is live while it is created, enabled and on an active object; RefreshLive works this out again
 * and runs OnEnable or OnDisable only when the answer changes.
 */
#include "engine/scene/Component.h"

#include "engine/base/Error.h"
#include "engine/platform/Log.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/World.h"

namespace zyla {
namespace {

// The parameters are kept in the coroutine's frame, so the action outlives the call to After.
Routine CallAfter(float aSeconds, Callback<> aAction) {
  co_await Seconds(aSeconds);
  aAction();
}

}  // namespace

const std::string& Component::Name() const { return object->Name(); }

std::string Component::Path() const { return object ? object->Path() : ""; }

void Component::SetEnabled(bool aEnabled) {
  enabled = aEnabled;
  RefreshLive();
}

bool Component::IsActive() const { return object->IsActive(); }

void Component::SetActive(bool aActive) const { object->SetActive(aActive); }

RoutineHandle Component::StartRoutine(Routine aRoutine) {
  if (!IsActive()) {
    Log::Warning("{}: a routine was not started, because the object is inactive", Path());
    return {};
  }
  hostsRoutines = true;
  return Scheduler::Current().Start(*this, std::move(aRoutine));
}

RoutineHandle Component::After(float aSeconds, Callback<> aAction) {
  return StartRoutine(CallAfter(aSeconds, std::move(aAction)));
}

void Component::StopAllRoutines() {
  // The flag spares a walk through all tasks when this component has started none since the last
  // stop.
  if (std::exchange(hostsRoutines, false)) Scheduler::Current().StopAllOn(*this);
}

void Component::RunHook(void (Component::*aHook)()) {
  try {
    (this->*aHook)();
  } catch (...) {
    LogCurrentError(Path());
  }
}

void Component::RefreshLive() {
  const bool lLive = created && enabled && object->IsActive();
  if (lLive == live) return;
  // Stored before the hook runs, so a hook that calls SetEnabled compares against the new state.
  live = lLive;
  if (live && !started) World::Current().starting.emplace_back(this);
  RunHook(live ? &Component::OnEnable : &Component::OnDisable);
}

}  // namespace zyla
