// A field that holds either a value of its own or a shared value asset, as the designer chooses:
//
//   <revealSpeed instancedValue="40"/>
//   <panCurve instanceConfig="Shared" sharedValue="curves/Pan"/>
#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Error.h"
#include "foundation/values/ValueAssets.h"

namespace zyla {

struct VariableReference {
  NESTED_ENUM(ConfigType, Shared, Instanced);
};

template <class T, class ValueAsset>
class VariableReferenceBase : public VariableReference {
 public:
  static void Describe(Type<VariableReferenceBase> aType) {
    aType.Field("instanceConfig", &VariableReferenceBase::instanceConfig)
        .Field("sharedValue", &VariableReferenceBase::sharedValue)
        .Field("instancedValue", &VariableReferenceBase::instancedValue)
        .AfterRead(&VariableReferenceBase::RequireSharedValue);
  }

  const T& Value() const { return instanceConfig == ConfigType::Instanced ? instancedValue : sharedValue->Value(); }

 protected:
  explicit VariableReferenceBase(T aValue) : instancedValue(std::move(aValue)) {}

 private:
  void RequireSharedValue() const {
    if (instanceConfig == ConfigType::Shared && !sharedValue) throw Error("A shared reference needs its sharedValue");
  }

  ConfigType instanceConfig = ConfigType::Instanced;
  Asset<ValueAsset> sharedValue;
  T instancedValue;
};

class IntReference : public VariableReferenceBase<int, IntValueSO> {
 public:
  IntReference() : IntReference(0) {}
  explicit IntReference(int aValue) : VariableReferenceBase(aValue) {}

  operator int() const { return Value(); }
};

// Eases in and out unless authored otherwise.
class AnimationCurveReference : public VariableReferenceBase<AnimationCurve, AnimationCurveVariableSO> {
 public:
  AnimationCurveReference() : VariableReferenceBase(AnimationCurveVariableSO::DefaultValue()) {}
};

}  // namespace zyla
