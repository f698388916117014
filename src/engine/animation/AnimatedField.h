// One field of one object under an animator's control, with the value it had before, to which it can go back.
#pragma once

#include <array>
#include <memory>

#include "engine/animation/AnimatorGraph.h"
#include "engine/scene/Object.h"

namespace zyla {

struct Shape;

class AnimatedField {
 public:
  // Throws a ContentError when the object or the field does not exist, unless the target is optional.
  AnimatedField(Object& aRoot, const AnimatorGraph::Target& aTarget);

  // Parses the track's keys as values of this field, if nobody has yet.
  void Prepare(const AnimatorGraph::Track& aTrack, const std::shared_ptr<Pack>& aPack) const;

  // The object whose field it is; null when an optional target was not found.
  const Ref<Object>& Target() const { return object; }

  // Remembers the present value as the one to blend from.
  void BeginBlend();
  // aWeight is how far the blend has got.
  void Apply(const AnimatorGraph::Track& aTrack, float aTime, float aWeight);
  void ReturnToRest(float aWeight);

 private:
  using Channels = std::array<float, 4>;

  void BindPlacement(Object& aObject, std::string_view aField);
  void BindComponent(Object& aObject, std::string_view aField);
  void SetChannels(const Channels& aValues, float aWeight);
  void SetStepped(const void* aValue);
  Channels ReadChannels() const;
  void LeaveRest();

  Ref<Object> object;
  Ref<Owner> owner;
  void* address = nullptr;  // null for an object's activity and a component's enabled flag
  const Shape* shape = nullptr;
  bool isScale = false;
  bool isAtRest = true;
  Channels restChannels{};
  Channels blendStart{};
  std::shared_ptr<void> restValue;
};

}  // namespace zyla
