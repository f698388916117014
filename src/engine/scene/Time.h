// The frame clock, in seconds. Game time follows the time scale and real time does not; both stand still while the game
// is paused.
#pragma once

#include <cstdint>

#include "engine/base/RunState.h"

namespace zyla {

class Time {
 public:
  static float Delta() { return Current().delta; }
  static float RealDelta() { return Current().realDelta; }
  static double Now() { return Current().now; }
  static double RealNow() { return Current().realNow; }
  static int64_t Frame() { return Current().frame; }
  static float Scale() { return Current().scale; }
  static void SetScale(float aScale) { Current().scale = aScale; }

 private:
  friend class Runtime;
  static Time& Current() { return RunState<Time>(); }

  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  double now = 0;
  double realNow = 0;
  int64_t frame = 0;
};

}  // namespace zyla
