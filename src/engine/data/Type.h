// A type lists its fields and bindable actions once, and that list serves scene files, data assets, animation and JSON:
//
//   void LivesTimer::Describe(Type<LivesTimer> aType) {
//     PopupMenuController::Describe(aType);  // when its base has a list
//     aType.Field("label", &LivesTimer::label).Action("Refill", &LivesTimer::Refill);
//   }
//
// A field may be a bool, int, int64_t, float, double, string, Vec2, Vec2Int, Rect, Edges, Color, AnimationCurve,
// DateTime or Json; an enumeration; a described record; a vector, optional or OrderedMap of those; a Ref to an Object,
// component or interface; an Asset; or an Event, to which content binds actions. An action is a method with at most one
// argument. Include this header from source files only: a header needs just the declaration of Type that Component.h
// has.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/data/Shape.h"
#include "engine/scene/Object.h"

namespace zyla {

class AnimationCurve;
class DateTime;

// Specialise this, with a static Make, to let fields hold another kind of value.
template <class V>
struct ShapeMaker;

template <class V>
const Shape& ShapeOf() {
  static const Shape sShape = ShapeMaker<V>::Make();
  return sShape;
}

template <class T>
class Type {
 public:
  explicit Type(TypeInfo& aInfo) : info(&aInfo) {}

  template <class Derived>
    requires std::is_base_of_v<T, Derived>
  Type(const Type<Derived>& aDerived) : info(aDerived.info), upcasts(aDerived.upcasts) {
    upcasts.push_back([](void* aOwner) -> void* { return static_cast<T*>(static_cast<Derived*>(aOwner)); });
  }

  template <class V, class Holder>
  Type& Field(const char* aName, V Holder::* aMember) {
    const auto lLocate = [](void* aOwner, const MemberKey& aKey) -> void* {
      return &(static_cast<T*>(aOwner)->*aKey.As<V Holder::*>());
    };
    info->fields.push_back({aName, &ShapeOf<V>, {upcasts, MemberKey(aMember)}, lLocate});
    return *this;
  }

  // A field that counts something: JSON with a number below 0 in it is refused, as one of the wrong type is.
  template <class V, class Holder>
  Type& Count(const char* aName, V Holder::* aMember) {
    Field(aName, aMember);
    info->fields.back().count = true;
    return *this;
  }

  template <class Method>
  Type& Action(const char* aName, Method aMethod) {
    info->actions.push_back(MakeAction(aName, aMethod));
    return *this;
  }

  // Called before the record is written as JSON, and after it was read from JSON or content.
  template <class Method>
  Type& BeforeWrite(Method aMethod) {
    info->beforeWrite.push_back(MakeAction("", aMethod));
    return *this;
  }
  template <class Method>
  Type& AfterRead(Method aMethod) {
    info->afterRead.push_back(MakeAction("", aMethod));
    return *this;
  }

 private:
  template <class>
  friend class Type;

  template <class Result, class Holder, class Argument>
  static std::decay_t<Argument> ArgumentOf(Result (Holder::*)(Argument));
  template <class Result, class Holder, class Argument>
  static std::decay_t<Argument> ArgumentOf(Result (Holder::*)(Argument) const);

  template <class Method>
  ActionInfo MakeAction(const char* aName, Method aMethod) const {
    ActionInfo lAction{aName, nullptr, {upcasts, MemberKey(aMethod)}, nullptr};
    if constexpr (std::is_invocable_v<Method, T*>) {
      lAction.call = [](void* aOwner, const MemberKey& aKey, std::string_view) {
        (static_cast<T*>(aOwner)->*aKey.As<Method>())();
      };
    } else {
      using Declared = decltype(ArgumentOf(aMethod));
      using Argument = std::conditional_t<std::is_same_v<Declared, std::string_view>, std::string, Declared>;
      lAction.argument = &ShapeOf<Argument>;
      lAction.call = [](void* aOwner, const MemberKey& aKey, std::string_view aText) {
        Argument lArgument{};
        ReadText(ShapeOf<Argument>(), &lArgument, aText);
        (static_cast<T*>(aOwner)->*aKey.As<Method>())(lArgument);
      };
    }
    return lAction;
  }

  TypeInfo* info;
  std::vector<void* (*)(void*)> upcasts;
};

// The class's own name, out of the compiler's signature of TypeOf.
std::string TypeNameIn(std::string_view aSignature);

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo sInfo = [](std::string_view aSignature) {
    TypeInfo lInfo;
    lInfo.name = TypeNameIn(aSignature);
    if constexpr (std::is_base_of_v<Owner, T> && std::is_default_constructible_v<T>) {
      lInfo.create = []() -> std::unique_ptr<Owner> { return std::unique_ptr<Owner>(std::make_unique<T>().release()); };
    }
    if constexpr (std::is_base_of_v<Owner, T> && std::is_polymorphic_v<T>) {
      lInfo.isA = [](const Owner& aOwner) { return dynamic_cast<const T*>(&aOwner) != nullptr; };
    }
    T::Describe(Type<T>(lInfo));
    return lInfo;
  }(__PRETTY_FUNCTION__);
  return sInfo;
}

// The components, data assets and state behaviours that content may name in this run. Each layer has a function that
// registers its own.
namespace Types {

void Register(const TypeInfo& aType);
const TypeInfo* Find(std::string_view aName);

// For the content check: each registered type whose Describe does not begin by calling the Describe of a registered
// base, which leaves the base's fields and actions out or out of order.
std::vector<std::string> DescribeMistakes();

template <class... T>
void Register() {
  (Register(TypeOf<T>()), ...);
}

}  // namespace Types
}  // namespace zyla

#include "engine/data/ShapeMakers.h"
