// The shapes of the types that fields may have. Include engine/data/Type.h, not this.
#pragma once

namespace zyla {

// These specialisations have to be declared before anything uses ShapeOf for their types.
// Otherwise the general template would be instantiated and would look for a ShapeMaker instead.
template <>
const Shape& ShapeOf<bool>();
template <>
const Shape& ShapeOf<int>();
template <>
const Shape& ShapeOf<int64_t>();
template <>
const Shape& ShapeOf<float>();
template <>
const Shape& ShapeOf<double>();
template <>
const Shape& ShapeOf<std::string>();
template <>
const Shape& ShapeOf<Vec2>();
template <>
const Shape& ShapeOf<Vec2Int>();
template <>
const Shape& ShapeOf<Rect>();
template <>
const Shape& ShapeOf<Edges>();
template <>
const Shape& ShapeOf<Color>();
template <>
const Shape& ShapeOf<AnimationCurve>();
template <>
const Shape& ShapeOf<DateTime>();
template <>
const Shape& ShapeOf<Json>();

// Gives a shape the means to make and copy a V; the caller adds the functions that read it. The
// shared_ptr<void> still destroys its content as a V.
template <class V>
Shape CopyableShape(Shape::Kind aKind) {
  Shape lShape;
  lShape.kind = aKind;
  lShape.make = []() -> std::shared_ptr<void> { return std::make_shared<V>(); };
  lShape.assign = [](void* aValue, const void* aFrom) { *static_cast<V*>(aValue) = *static_cast<const V*>(aFrom); };
  return lShape;
}

// A described record.
template <class V>
struct ShapeMaker {
  static Shape Make() {
    Shape lShape;
    lShape.kind = Shape::Kind::Record;
    lShape.type = &TypeOf<V>;
    return lShape;
  }
};

template <class V>
  requires std::is_enum_v<V>
struct ShapeMaker<V> {
  static Shape Make() {
    // The shape copied from int reads and writes through an int pointer, so the enumeration must
    // have the same size. In JSON, an int that matches no member is accepted too.
    static_assert(sizeof(V) == sizeof(int));
    Shape lShape = ShapeOf<int>();
    lShape.kind = Shape::Kind::Enum;
    if constexpr (NamedEnum<V>) lShape.names = &EnumTable::Of<V>;
    return lShape;
  }
};

template <class Container, class Element>
Shape ContainerShape(Shape::Kind aKind) {
  Shape lShape;
  lShape.kind = aKind;
  // Kept as a function and called only when needed, so a record can hold a list of its own type
  // without its description being entered again while it is still being made.
  lShape.element = &ShapeOf<Element>;
  // Assigns a fresh container, which for an optional means an empty one.
  lShape.clear = [](void* aValue) { *static_cast<Container*>(aValue) = Container(); };
  return lShape;
}

// Declared ahead of the general vector maker, which takes the address of an element; a vector of
// bools can't give one.
template <>
const Shape& ShapeOf<std::vector<bool>>();

template <class V>
struct ShapeMaker<std::vector<V>> {
  static Shape Make() {
    using List = std::vector<V>;
    Shape lShape = ContainerShape<List, V>(Shape::Kind::List);
    // The address holds only until the list grows again, so the element has to be filled before
    // the next add.
    lShape.add = [](void* aValue, const void*) -> void* { return &static_cast<List*>(aValue)->emplace_back(); };
    lShape.visit = [](void* aValue, const std::function<void(const void*, void*)>& aVisit) {
      for (V& lElement : *static_cast<List*>(aValue)) aVisit(nullptr, &lElement);
    };
    return lShape;
  }
};

template <class V>
struct ShapeMaker<std::optional<V>> {
  static Shape Make() {
    using Optional = std::optional<V>;
    Shape lShape = ContainerShape<Optional, V>(Shape::Kind::Optional);
    lShape.add = [](void* aValue, const void*) -> void* {
      Optional& lOptional = *static_cast<Optional*>(aValue);
      // A value already present is kept, so a record inside an optional is read over its old
      // content and fields absent from the JSON stay as they were.
      if (!lOptional) lOptional = V();
      return &*lOptional;
    };
    lShape.visit = [](void* aValue, const std::function<void(const void*, void*)>& aVisit) {
      // Tests whether there is a value, not what it is: an optional bool holding false is still
      // visited.
      if (Optional& lOptional = *static_cast<Optional*>(aValue)) aVisit(nullptr, &*lOptional);
    };
    return lShape;
  }
};

template <class K, class V>
struct ShapeMaker<OrderedMap<K, V>> {
  static Shape Make() {
    using Map = OrderedMap<K, V>;
    Shape lShape = ContainerShape<Map, V>(Shape::Kind::Map);
    lShape.key = &ShapeOf<K>;
    lShape.add = [](void* aValue, const void* aKey) -> void* {
      return &(*static_cast<Map*>(aValue))[*static_cast<const K*>(aKey)];
    };
    lShape.visit = [](void* aValue, const std::function<void(const void*, void*)>& aVisit) {
      for (auto& [lKey, lElement] : *static_cast<Map*>(aValue)) aVisit(&lKey, &lElement);
    };
    return lShape;
  }
};

template <class T>
struct ShapeMaker<Ref<T>> {
  static Shape Make() {
    Shape lShape;
    lShape.kind = Shape::Kind::Reference;
    lShape.bindObject = [](void* aValue, Object& aTarget) {
      Ref<T>& lRef = *static_cast<Ref<T>*>(aValue);
      if constexpr (std::is_same_v<T, Object>) {
        lRef = &aTarget;
      } else {
        // When the object has no T, the reference ends up empty and the answer is false; the
        // earlier target is not kept.
        lRef = aTarget.Get<T>();
      }
      return static_cast<bool>(lRef);
    };
    return lShape;
  }
};

template <class T>
struct ShapeMaker<std::shared_ptr<T>> {
  static Shape Make() {
    Shape lShape = CopyableShape<Asset<T>>(Shape::Kind::Asset);
    lShape.assetKind = &AssetKind::Of<T>;
    lShape.bindAsset = [](void* aValue, std::shared_ptr<AssetBase> aAsset) {
      // The assignment happens either way, so an asset of the wrong type leaves the field null as
      // well as answering false.
      return (*static_cast<Asset<T>*>(aValue) = std::dynamic_pointer_cast<T>(aAsset)) != nullptr;
    };
    // Only data assets have a description to be written inline with. The const is dropped so that
    // const and plain pointers share one TypeInfo.
    if constexpr (std::is_base_of_v<DataAsset, T>) lShape.type = &TypeOf<std::remove_const_t<T>>;
    return lShape;
  }
};

template <class... Args>
struct ShapeMaker<Event<Args...>> {
  static Shape Make() {
    Shape lShape;
    lShape.kind = Shape::Kind::Event;
    lShape.listen = [](void* aValue, Callback<std::string_view> aListener) {
      static_cast<Event<Args...>*>(aValue)->Add(aListener.GetOwner(), [aListener]([[maybe_unused]] Args... aArgs) {
        // An Event<int> raised with 5 passes "5" on. With no argument, several, or one that fmt
        // can't format, the listener gets empty text.
        if constexpr (sizeof...(Args) == 1 && (fmt::is_formattable<Args>::value && ...)) {
          aListener(fmt::format("{}", aArgs...));
        } else {
          aListener("");
        }
      });
    };
    return lShape;
  }
};

}  // namespace zyla
