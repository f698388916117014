// Runs the started routines. Waits that are due in one frame resume in the order their routines were started.
#pragma once

#include <memory>
#include <vector>

#include "engine/routines/Routine.h"

namespace zyla {

class Component;

class Scheduler {
 public:
  static Scheduler& Current();

  RoutineHandle Start(Component& aHost, Routine aRoutine);
  void StopAllOn(const Component& aHost);

  void ResumeDue();
  void ResumeAtEndOfFrame();

  int RunningCount() const;

 private:
  friend struct Wait;

  void Resume(std::shared_ptr<RoutineTask> aTask);
  void ResumeEach(bool aAtEndOfFrame);

  std::vector<std::shared_ptr<RoutineTask>> tasks;
  RoutineTask* running = nullptr;
};

}  // namespace zyla
