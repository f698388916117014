/*
 * Keeps a number within its range and shows it through the anchors of a fill and a handle. A
 * ProgressBar stores its value at once and lets LateUpdate ease the shown fraction after it. A
 * Slider turns the pointer's place on the track into a value, and Present shows it without easing.
 * Both draw their fill through ShowFill.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/data/Type.h"
#include "engine/scene/Time.h"
#include "engine/ui/Easing.h"
#include "engine/ui/Interface.h"

namespace zyla {
namespace {

constexpr float kGlideRate = 10;

// A fill is never narrower than it is high, which would crush its round ends.
void ShowFill(const Ref<Object>& aFill, float aFraction) {
  if (!aFill) return;
  aFill->SetActive(aFraction > 0.001F);
  const Vec2 lRoom = aFill->Parent()->Size();
  const float lLeast = lRoom.x > 0 ? Clamp01(aFill->Size().y / lRoom.x) : 0;
  // A fill 20 high in a parent 200 wide starts at 0.1, so a fraction of 0.5 puts the anchor at
  // 0.55. That least width is why an empty bar has to be hidden above.
  aFill->GetPlacement().anchorMax.x = Lerp(lLeast, 1, aFraction);
}

}  // namespace

void ProgressBar::Describe(Type<ProgressBar> aType) {
  aType.Field("fill", &ProgressBar::fill).Field("value", &ProgressBar::value).Field("maxValue", &ProgressBar::maxValue);
}

// Written so that NaN fails the comparison and becomes 0.
void ProgressBar::SetValue(float aValue) { value = aValue > 0 ? std::min(aValue, maxValue) : 0; }

void ProgressBar::SetValueAtOnce(float aValue) {
  SetValue(aValue);
  glides = false;
}

void ProgressBar::OnEnable() { glides = false; }

void ProgressBar::LateUpdate() {
  // A share of 1 jumps straight to the value on the first update after enabling or SetValueAtOnce;
  // later updates glide.
  shownFraction = Lerp(shownFraction, Fraction(), glides ? EaseShare(kGlideRate, Time::RealDelta()) : 1);
  glides = true;
  ShowFill(fill, shownFraction);
}

void Slider::Describe(Type<Slider> aType) {
  Control::Describe(aType);
  aType.Field("fill", &Slider::fill)
      .Field("handle", &Slider::handle)
      .Field("value", &Slider::value)
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("onValueChanged", &Slider::onValueChanged);
}

void Slider::SetValue(float aValue) {
  const float lBefore = value;
  SetValueWithoutNotify(aValue);
  // Compares the stored values, so with whole numbers a move from 3.2 to 3.4 raises nothing.
  if (value != lBefore) onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float aValue) {
  // Rounds before limiting, so the result stays in range even when an end is not whole. If the
  // range is reversed, minValue wins.
  value = std::max(minValue, std::min(wholeNumbers ? std::round(aValue) : aValue, maxValue));
}

void Slider::SetRange(float aMin, float aMax) {
  minValue = aMin;
  maxValue = aMax;
  // Fits the old value into the new range and raises the event if that changed it.
  SetValue(value);
}

float Slider::Fraction() const { return maxValue > minValue ? Clamp01((value - minValue) / (maxValue - minValue)) : 0; }

void Slider::OnPress(const PointerEvent& aEvent) {
  Control::OnPress(aEvent);
  if (AcceptsInput()) PlaySound();
  OnDrag(aEvent);
}

void Slider::OnDrag(const PointerEvent& aEvent) {
  if (!AcceptsInput()) return;
  // The handle's anchors refer to its parent, so the pointer must be measured there too.
  const Object& lTrack = handle ? *handle->Parent() : GetObject();
  const Rect lRect = lTrack.LocalRect();
  if (lRect.size.x <= 0) return;
  const float lX = Interface::ScreenToLocal(lTrack, aEvent.position).x;
  // On a track from -100 to 100, a pointer at 50 gives 0.75, or 7.5 in a range of 0 to 10.
  SetValue(Lerp(minValue, maxValue, (lX - lRect.min.x) / lRect.size.x));
}

void Slider::Present() {
  ShowFill(fill, Fraction());
  if (!handle) return;
  Placement& lPlacement = handle->GetPlacement();
  lPlacement.anchorMin.x = lPlacement.anchorMax.x = Fraction();
}

}  // namespace zyla
