// Flies tiles onto the board. A marker follows a curve to a cell, where the tile replaces whatever stands there.
#pragma once

#include <optional>

#include "foundation/motion/CurveController.h"

namespace zyla {

class Animator;
class Match3EntityPool;
class Match3Grid;

class Match3Flights {
 public:
  struct Flight {
    std::string guid;
    Vec2 start;
    Vec2Int cell;
    Vec2 startTangent;
    std::optional<Vec2> endTangent{};  // without one, the curve has a single control point
    float speed = 1;                   // flights a second
    float delay = 0;                   // in flights
    Callback<> onLaunch{};
    Callback<> onLanded{};
  };

  // The swapsToBoostersLerperPool are made under aHost, which owns this and runs its routines. They understand "Start"
  // and "End".
  Match3Flights(Component& aHost, Match3Grid& aGrid, Match3EntityPool& aPool, const Asset<Template>& aMarker,
                int aCount);

  void Launch(const Flight& aFlight);
  void Tick() { curveController.Tick(); }
  // Those in the air never land.
  void Stop();
  bool IsFlying() const { return !activeSwapsToBoostersLerpers.empty(); }

 private:
  void Land(const Flight& aFlight, const Ref<Animator>& aMarker);
  void ReturnLerperToPool(const Ref<Animator>& aMarker);

  Component& host;
  Match3Grid& grid;
  Match3EntityPool& entityPool;
  Pool<Animator> swapsToBoostersLerperPool;
  std::vector<Ref<Animator>> activeSwapsToBoostersLerpers;
  CurveController curveController;
  float swapsToBoostersLerperReturnTime = 1;  // a landed marker plays its end for so long
};

}  // namespace zyla
