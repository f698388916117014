/*
 * Moves objects along curves held in pooled records. One record at a time is being built:
 * CreateNewCurve checks it out, the setters change it and LaunchCurve passes it to the active
 * list. Tick advances that list and runs callbacks, and takes out arrived flights only after its
 * loop, so that indices hold while callbacks add flights.
 */
#include "foundation/motion/CurveController.h"

#include <cmath>

#include "engine/scene/Time.h"
#include "foundation/utilities/Utilities.h"

namespace zyla {

Vec2 CurveController::CurveData::Position() const {
  return type == CurveType::Cubic ? Utilities::CubicBezierPoint(startPos, startTangent, endPos, endTangent, currentTime)
                                  : Utilities::QuadraticBezierPoint(startPos, endPos, startTangent, currentTime);
}

// Active records must go back to the old pool before it is replaced, and the unlaunched one
// belongs to that pool too.
void CurveController::Initialize(int aInitialPoolSize) {
  StopAllCurves();
  createdCurve = nullptr;
  pool = PoolNonComponent<CurveData>(std::max(aInitialPoolSize, 1));
}

void CurveController::CreateNewCurve(const Ref<Object>& aObject, Vec2 aStart, Vec2 aEnd) {
  if (!aObject) return;
  if (!createdCurve) createdCurve = pool.CheckOut();
  *createdCurve = {aObject, aStart, aEnd, Lerp(aStart, aEnd, 0.25F), Lerp(aStart, aEnd, 0.75F)};
}

// SetTangents marks the curve as cubic, so the quadratic type has to be set after it.
void CurveController::SetTangent(Vec2 aTangent) {
  SetTangents(aTangent, aTangent);
  if (createdCurve) createdCurve->type = CurveType::Quadratic;
}

void CurveController::SetTangents(Vec2 aStartTangent, Vec2 aEndTangent) {
  if (!createdCurve) return;
  createdCurve->type = CurveType::Cubic;
  createdCurve->startTangent = aStartTangent;
  createdCurve->endTangent = aEndTangent;
}

void CurveController::SetTopSpeed(float aSpeed) {
  if (createdCurve) createdCurve->speed = aSpeed;
}

void CurveController::SetDelay(float aSeconds, Callback<> aOnDelayComplete) {
  if (!createdCurve) return;
  createdCurve->currentTime = -std::abs(aSeconds);
  createdCurve->delayDelegate = std::move(aOnDelayComplete);
}

void CurveController::SetEndDelegate(Callback<> aOnLerpComplete) {
  if (createdCurve) createdCurve->endDelegate = std::move(aOnLerpComplete);
}

// The object jumps to its start at once, even if a delay follows.
void CurveController::LaunchCurve() {
  if (!createdCurve) return;
  if (createdCurve->sceneObject) createdCurve->sceneObject->SetWorldPosition(createdCurve->startPos);
  allCurves.push_back(std::exchange(createdCurve, nullptr));
}

void CurveController::Tick() {
  stoppedDuringTick = false;
  // The count is taken before the loop, which leaves flights launched by callbacks for the next
  // tick.
  for (size_t i = 0, n = allCurves.size(); i < n && !stoppedDuringTick; ++i) {
    CurveData& lCurve = *allCurves[i];
    Advance(lCurve);
    // The delay callback may have stopped everything and reset this record, so the flag is tested
    // before the record is read.
    if (!stoppedDuringTick && lCurve.currentTime >= 1) lCurve.endDelegate();
  }
  RemoveArrived();
}

void CurveController::Advance(CurveData& aCurve) {
  aCurve.currentTime = std::min(aCurve.currentTime + Time::Delta() * aCurve.speed, 1.0F);
  if (aCurve.currentTime < 0) return;
  if (aCurve.sceneObject) aCurve.sceneObject->SetWorldPosition(aCurve.Position());
  // Runs on the first tick that moves the flight, with or without a delay. It stays last because
  // the callback may recycle aCurve.
  if (!std::exchange(aCurve.delayFinished, true)) aCurve.delayDelegate();
}

void CurveController::RemoveArrived() {
  std::erase_if(allCurves, [this](CurveData* aCurve) {
    // Read before Recycle, which resets the time to 0.
    const bool lArrived = aCurve->currentTime >= 1;
    if (lArrived) Recycle(aCurve);
    return lArrived;
  });
}

void CurveController::StopAllCurves() {
  stoppedDuringTick = true;
  for (CurveData* lCurve : allCurves) Recycle(lCurve);
  allCurves.clear();
}

void CurveController::Recycle(CurveData* aCurve) {
  *aCurve = {};
  pool.CheckIn(aCurve);
}

}  // namespace zyla
