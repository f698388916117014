// A value within a range, shown as a bar that fills from the left. The player sets a Slider; only code sets a
// ProgressBar. The fill and the handle move across the width of their parents.
#pragma once

#include "engine/ui/Control.h"

namespace zyla {

class ProgressBar : public Component {
 public:
  static void Describe(Type<ProgressBar> aType);

  float Value() const { return value; }
  // Clamped to 0..MaxValue. The bar glides there, unless it has not been seen since it was enabled.
  void SetValue(float aValue);
  void SetValueAtOnce(float aValue);
  float MaxValue() const { return maxValue; }
  void SetMaxValue(float aMax) { maxValue = aMax; }
  float Fraction() const { return maxValue > 0 ? Clamp01(value / maxValue) : 0; }

 private:
  void OnEnable() override;
  void LateUpdate() override;

  Ref<Object> fill;
  float value = 0;
  float maxValue = 1;
  float shownFraction = 0;
  bool glides = false;
};

class Slider : public Control, public IDragHandler {
 public:
  static void Describe(Type<Slider> aType);

  float Value() const { return value; }
  void SetValue(float aValue);
  void SetValueWithoutNotify(float aValue);
  float MaxValue() const { return maxValue; }
  void SetRange(float aMin, float aMax);
  float Fraction() const;

  void OnPress(const PointerEvent& aEvent) override;
  void OnDrag(const PointerEvent& aEvent) override;

  Event<float> onValueChanged;
  bool wholeNumbers = false;

 private:
  void Present() override;

  Ref<Object> fill;
  Ref<Object> handle;
  float value = 0;
  float minValue = 0;
  float maxValue = 1;
};

}  // namespace zyla
