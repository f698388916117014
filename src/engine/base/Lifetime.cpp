/*
 * Keeps the shared machinery behind checked handles, run-long state and error logging. An owner
 * gets its life cell when it is first asked for, and handles then share that cell. The owner's end
 * only marks the cell dead; the last watcher to go frees it. EndRun works off the registered
 * clean-ups from the back.
 */
#include <vector>

#include "engine/base/Error.h"
#include "engine/base/Event.h"
#include "engine/base/RunState.h"
#include "engine/platform/Log.h"

namespace zyla {
namespace {

std::vector<void (*)()>& CleanUps() {
  static std::vector<void (*)()> sCleanUps;
  return sCleanUps;
}

struct RunOwner : Owner {};

}  // namespace

void AtEndOfRun(void (*aCleanUp)()) { CleanUps().push_back(aCleanUp); }

void EndRun() {
  // A destructor may bring other state back, which then joins the list again.
  while (!CleanUps().empty()) {
    const auto lCleanUp = CleanUps().back();
    // Taken off before the call, since the call may add a clean-up, which a later pop would drop
    // instead.
    CleanUps().pop_back();
    lCleanUp();
  }
}

Lifeline Lifeline::Begin() {
  Lifeline lLife;
  lLife.cell = std::make_unique<Cell>().release();
  return lLife;
}

void Lifeline::Release() { std::default_delete<Cell>()(cell); }

const Owner* Owner::Run() { return &RunState<RunOwner>(); }

const Lifeline& Owner::Life() const {
  if (!life.cell) life = Lifeline::Begin();
  return life;
}

void Owner::EndLife() {
  if (life.cell) life.cell->alive = false;
}

void ThrowDeadRef() { throw Error("Used a reference that is empty or whose target was destroyed"); }

int& LiveListenerCount() {
  static int sCount = 0;
  return sCount;
}

void LogCurrentError(const std::string& aWhere) {
  const std::string lPrefix = aWhere.empty() ? "" : aWhere + ": ";
  try {
    // Rethrown only to learn its type. With no exception being handled this ends the program.
    throw;
  } catch (const std::exception& lError) {
    Log::Error("{}{}", lPrefix, lError.what());
  } catch (...) {
    Log::Error("{}Unknown error", lPrefix);
  }
}

void LogCallbackError(const Ref<const Owner>& aOwner) { LogCurrentError(aOwner ? aOwner->Path() : ""); }

}  // namespace zyla
