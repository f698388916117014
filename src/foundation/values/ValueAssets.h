// Data assets that each hold one observable value, so that components that don't know each other can share a flag or a
// tunable. The value starts from the authored one at every load.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/assets/Asset.h"
#include "engine/base/Event.h"

namespace zyla {

template <class T>
class Type;

template <class T>
class INotifyValueChanged {
 public:
  virtual ~INotifyValueChanged() = default;
  virtual Event<const T&>& OnValueChanged() = 0;
};

template <class T>
class ValueBaseSO : public DataAsset, public INotifyValueChanged<T> {
 public:
  static void Describe(Type<ValueBaseSO> aType) {
    aType.Field("forceAlwaysNotify", &ValueBaseSO::forceAlwaysNotify).Field("initialValue", &ValueBaseSO::initialValue);
  }

  const T& Value() const { return runtimeValue; }

  // An equal value changes nothing, unless the asset was authored to notify always.
  void SetValue(const T& aValue) {
    if (!forceAlwaysNotify && CheckRuntimeValueEquals(aValue)) return;
    runtimeValue = aValue;
    // A copy, since a listener may set the value again before the others have heard.
    onValueChanged.Raise(T(runtimeValue));
  }
  void SetWithoutNotify(const T& aValue) { runtimeValue = aValue; }

  Event<const T&>& OnValueChanged() override { return onValueChanged; }
  void OnLoaded() override { runtimeValue = initialValue; }

 protected:
  explicit ValueBaseSO(const T& aInitialValue) : initialValue(aInitialValue), runtimeValue(aInitialValue) {}

  virtual bool CheckRuntimeValueEquals(const T& aOther) const { return aOther == runtimeValue; }

 private:
  Event<const T&> onValueChanged;
  bool forceAlwaysNotify = false;
  T initialValue;
  T runtimeValue;
};

class IntValueSO : public ValueBaseSO<int> {
 public:
  IntValueSO() : ValueBaseSO(0) {}
};

// Test its Value(): testing the Asset only tells whether there is one.
class BoolValueSO : public ValueBaseSO<bool> {
 public:
  BoolValueSO() : ValueBaseSO(false) {}
};

class AnimationCurveVariableSO : public ValueBaseSO<AnimationCurve> {
 public:
  // Eases in and out from (0, 0) to (1, 1).
  static AnimationCurve DefaultValue() { return AnimationCurve({{0, 0}, {1, 1}}); }

  AnimationCurveVariableSO() : ValueBaseSO(DefaultValue()) {}

 private:
  bool CheckRuntimeValueEquals(const AnimationCurve& aOther) const override { return &aOther == &Value(); }
};

// A fixed list of texts.
class StringArraySO : public DataAsset {
 public:
  template <class Builder>
  static void Describe(Builder aType) {
    aType.Field("value", &StringArraySO::value);
  }

  const std::vector<std::string>& Value() const { return value; }

 private:
  std::vector<std::string> value;
};

}  // namespace zyla
