// Moves a value from a start to an end over some seconds. Its owner calls UpdateLerp once a frame and applies Current:
//
//   zoom.BeginLerp(Lerper<float>::Eased(curve), from, to, 0.5F, {this, &Lens::HandleZoomed});
#pragma once

#include <functional>

#include "engine/animation/Curve.h"
#include "engine/base/Math.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"

namespace zyla {

template <class T>
class Lerper {
 public:
  using Function = std::function<T(T aStart, T aEnd, float aProgress)>;

  static T Linear(T aStart, T aEnd, float aProgress) { return Lerp(aStart, aEnd, aProgress); }
  static Function Eased(AnimationCurve aCurve) {
    return [lCurve = std::move(aCurve)](T aStart, T aEnd, float t) { return Lerp(aStart, aEnd, lCurve.Evaluate(t)); };
  }

  Lerper() = default;
  explicit Lerper(bool aIsInterruptable) : isInterruptable(aIsInterruptable) {}

  // aCallback replaces every listener of OnLerpComplete.
  void BeginLerp(Function aLerpFunction, T aStartValue, T aEndValue, float aDuration, Callback<> aCallback = {}) {
    if (lerping && !isInterruptable) return Log::Warning("[Lerper] - Lerp already in progress.");
    lerpFunction = std::move(aLerpFunction);
    startValue = aStartValue;
    endValue = aEndValue;
    duration = aDuration;
    OnLerpComplete.Clear();
    if (aCallback) OnLerpComplete.Add(std::move(aCallback));
    lerping = true;
    progress = 0;
  }

  void UpdateLerp() {
    if (!lerping || Time::Delta() <= 0) return;
    progress = duration > 0 ? Clamp01(progress + Time::Delta() * (1 / duration)) : 1;
    if (progress >= 1) EndLerp(true);
  }

  // Current keeps the value reached.
  void EndLerp(bool aShouldInvokeCompleteCallback) {
    lerping = false;
    if (aShouldInvokeCompleteCallback) OnLerpComplete.Raise();
  }

  T Current() const { return lerpFunction(startValue, endValue, progress); }
  const T& StartValue() const { return startValue; }
  const T& EndValue() const { return endValue; }
  bool Lerping() const { return lerping; }
  float Progress() const { return progress; }

  Event<> OnLerpComplete;

 private:
  bool lerping = false;
  T startValue{};
  T endValue{};
  float progress = 0;
  float duration = 1;
  bool isInterruptable = false;
  Function lerpFunction = &Linear;
};

}  // namespace zyla
