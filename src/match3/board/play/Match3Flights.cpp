/*
 * Sends a pooled marker along a curve for each flight and places the tile when the curve ends. A
 * marker stays in the active list from Launch until Land or Stop, which is what IsFlying reports,
 * and then plays its end before the pool gets it back. Tick has to keep running for the curves to
 * advance.
 */
#include "match3/board/play/Match3Flights.h"

#include "engine/Engine.h"
#include "match3/board/grid/Match3EntityPool.h"
#include "match3/board/grid/Match3Grid.h"

namespace zyla {

Match3Flights::Match3Flights(Component& aHost, Match3Grid& aGrid, Match3EntityPool& aPool,
                             const Asset<Template>& aMarker, int aCount)
    : host(aHost),
      grid(aGrid),
      entityPool(aPool),
      swapsToBoostersLerperPool(aMarker, aCount, {}, true, &aHost.GetObject()) {
  curveController.Initialize(aCount);
}

void Match3Flights::Launch(const Flight& aFlight) {
  const Ref<Animator> lMarker = activeSwapsToBoostersLerpers.emplace_back(swapsToBoostersLerperPool.CheckOut());
  // The setters below name no curve, so they have to stay between this call and LaunchCurve.
  curveController.CreateNewCurve(&lMarker->GetObject(), aFlight.start, grid.GetWorldPosition(aFlight.cell));
  if (aFlight.endTangent) {
    curveController.SetTangents(aFlight.startTangent, *aFlight.endTangent);
  } else {
    curveController.SetTangent(aFlight.startTangent);
  }
  const auto lTakeOff = [lMarker, lOnLaunch = aFlight.onLaunch] {
    lMarker->SetTrigger("Start");
    lOnLaunch();
  };
  curveController.SetTopSpeed(aFlight.speed);
  curveController.SetDelay(aFlight.delay, {&host, lTakeOff});
  // Captures the flight by value, because the caller's may be gone by the time of landing.
  curveController.SetEndDelegate({&host, [this, aFlight, lMarker] { Land(aFlight, lMarker); }});
  curveController.LaunchCurve();
}

void Match3Flights::Land(const Flight& aFlight, const Ref<Animator>& aMarker) {
  entityPool.PlaceTile(aFlight.guid, aFlight.cell);
  // Leaves the list before onLanded runs, so a callback from the last flight already finds
  // IsFlying false.
  std::erase(activeSwapsToBoostersLerpers, aMarker);
  ReturnLerperToPool(aMarker);
  aFlight.onLanded();
}

void Match3Flights::Stop() {
  curveController.StopAllCurves();
  for (const Ref<Animator>& lMarker : std::exchange(activeSwapsToBoostersLerpers, {})) ReturnLerperToPool(lMarker);
}

void Match3Flights::ReturnLerperToPool(const Ref<Animator>& aMarker) {
  aMarker->SetTrigger("End");
  aMarker->After(swapsToBoostersLerperReturnTime,
                 {&host, [this, aMarker] { swapsToBoostersLerperPool.CheckIn(aMarker); }});
}

}  // namespace zyla
