// Flies objects along Bezier curves between world positions. Its owner ticks it once a frame, and builds each flight
// with CreateNewCurve, any of the setters and LaunchCurve. A callback may launch or stop flights; one launched there
// first moves at the next tick. A flight whose object is destroyed still reports.
#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "foundation/collections/Pool.h"

namespace zyla {

class CurveController {
 public:
  // Forgets all flights.
  void Initialize(int aInitialPoolSize);

  // A straight flight of one second, in place of any that was not launched. Does nothing without an object.
  void CreateNewCurve(const Ref<Object>& aObject, Vec2 aStart, Vec2 aEnd);
  void SetTangent(Vec2 aTangent);
  void SetTangents(Vec2 aStartTangent, Vec2 aEndTangent);
  // Whole flights per second.
  void SetTopSpeed(float aSpeed);
  // The wait passes at the flight's speed, so it really lasts aSeconds / speed.
  void SetDelay(float aSeconds, Callback<> aOnDelayComplete = {});
  void SetEndDelegate(Callback<> aOnLerpComplete);
  void LaunchCurve();

  void Tick();
  // Calls no callback.
  void StopAllCurves();
  int ActiveCount() const { return static_cast<int>(allCurves.size()); }

 private:
  enum class CurveType { Quadratic, Cubic };

  struct CurveData {
    Vec2 Position() const;

    Ref<Object> sceneObject;
    Vec2 startPos;
    Vec2 endPos;
    Vec2 startTangent;
    Vec2 endTangent;
    float speed = 1;
    float currentTime = 0;  // negative while it waits
    Callback<> endDelegate;
    Callback<> delayDelegate;
    bool delayFinished = false;
    CurveType type = CurveType::Cubic;
  };

  static void Advance(CurveData& aCurve);
  void RemoveArrived();
  void Recycle(CurveData* aCurve);

  PoolNonComponent<CurveData> pool;
  std::vector<CurveData*> allCurves;
  CurveData* createdCurve = nullptr;
  bool stoppedDuringTick = false;
};

}  // namespace zyla
