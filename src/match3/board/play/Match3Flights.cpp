#include "match3/board/play/Match3Flights.h"

#include "engine/Engine.h"
#include "match3/board/grid/Match3EntityPool.h"
#include "match3/board/grid/Match3Grid.h"

namespace zyla {

Match3Flights::Match3Flights(Component& aHost, Match3Grid& aGrid, Match3EntityPool& aPool,
                             const Asset<Template>& aMarker, int aCount)
    : host(aHost), grid(aGrid), entityPool(aPool), markers(aMarker, aCount, {}, true, &aHost.GetObject()) {
  curveController.Initialize(aCount);
}

void Match3Flights::Launch(const Flight& aFlight) {
  const Ref<Animator> lMarker = activeMarkers.emplace_back(markers.CheckOut());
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
  curveController.SetEndDelegate({&host, [this, aFlight, lMarker] { Land(aFlight, lMarker); }});
  curveController.LaunchCurve();
}

void Match3Flights::Land(const Flight& aFlight, const Ref<Animator>& aMarker) {
  entityPool.PlaceTile(aFlight.guid, aFlight.cell);
  std::erase(activeMarkers, aMarker);
  Retire(aMarker);
  aFlight.onLanded();
}

void Match3Flights::Stop() {
  curveController.StopAllCurves();
  for (const Ref<Animator>& lMarker : std::exchange(activeMarkers, {})) Retire(lMarker);
}

void Match3Flights::Retire(const Ref<Animator>& aMarker) {
  constexpr float kLingerSeconds = 1;
  aMarker->SetTrigger("End");
  aMarker->After(kLingerSeconds, {&host, [this, aMarker] { markers.CheckIn(aMarker); }});
}

}  // namespace zyla
