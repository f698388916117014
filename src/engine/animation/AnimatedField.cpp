/*
 * Binds a graph's target to a field of a live object and writes track values into it. Binding
 * settles the owner, the shape and, where there is one, the address. Fields with channels are
 * handled as up to four floats, which can be blended; the rest change in steps, whole. A track
 * must be prepared before it is applied, and BeginBlend must come before any weight below 1. The
 * field's own value is noted at the first write after a rest, and comes back through ReturnToRest.
 */
#include "engine/animation/AnimatedField.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/data/Type.h"
#include "engine/data/XmlFields.h"
#include "engine/scene/ObjectPaths.h"

namespace zyla {
namespace {

Component* ComponentNamed(const Object& aObject, std::string_view aType) {
  for (const auto& lComponent : aObject.ComponentList()) {
    if (lComponent->GetType()->name == aType) return lComponent.get();
  }
  return nullptr;
}

size_t ChannelBytes(const Shape& aShape) { return static_cast<size_t>(aShape.channels) * sizeof(float); }

}  // namespace

AnimatedField::AnimatedField(Object& aRoot, const AnimatorGraph::Target& aTarget) {
  // A dot in the field's name means a component's field, no dot one of the object's placement. The
  // shape is set only by a successful binding, so it tells whether the field was found.
  const auto lBind = [&](Object& aObject) {
    Contains(aTarget.field, ".") ? BindComponent(aObject, aTarget.field) : BindPlacement(aObject, aTarget.field);
    if (shape) object = &aObject;
    return shape != nullptr;
  };
  const bool lOnRoot = aTarget.path.empty() || aTarget.path == ".";
  const bool lFound = lOnRoot ? lBind(aRoot) : FindBelow(aRoot, aTarget.path, lBind) != nullptr;
  if (lFound || aTarget.isOptional) return;
  throw ContentError(*aTarget.source, fmt::format("\"{}\" has no \"{}\" with the field \"{}\"", aRoot.Name(),
                                                  lOnRoot ? "." : aTarget.path, aTarget.field));
}

void AnimatedField::BindPlacement(Object& aObject, std::string_view aField) {
  const auto lTry = [&]<class V>(std::string_view aName, V* aAddress) {
    if (aField != aName) return;
    owner = &aObject;
    address = aAddress;
    shape = &ShapeOf<V>();
  };
  Placement& lPlacement = aObject.GetPlacement();
  lTry("at", &lPlacement.position);
  lTry("x", &lPlacement.position.x);
  lTry("y", &lPlacement.position.y);
  lTry("size", &lPlacement.size);
  lTry("scale", &lPlacement.scale);
  lTry("rotation", &lPlacement.rotation);
  // Activity has no address, so it is read and written through the object's own methods.
  lTry("active", static_cast<bool*>(nullptr));
  isScale = aField == "scale";
}

void AnimatedField::BindComponent(Object& aObject, std::string_view aField) {
  const std::vector<std::string> lWords = Split(aField, '.');
  Component* lComponent = ComponentNamed(aObject, lWords[0]);
  if (!lComponent) return;
  const FieldInfo* lField = lComponent->GetType()->FindField(lWords[1]);
  // A field that cannot be assigned is left unbound. The enabled flag passes even when the type
  // does not describe it, and then has no address.
  if (lWords[1] != "enabled" && (!lField || !lField->shape().assign)) return;
  const Shape& lShape = lField ? lField->shape() : ShapeOf<bool>();
  // A third word picks one channel: "g" is at 1 in "rgba", so the address moves on by one float. A
  // letter that is not found gives a huge number, which the next check turns away.
  const size_t lChannel =
      lWords.size() > 2 ? std::string_view(lShape.channels == 4 ? "rgba" : "xy").find(lWords[2]) : 0;
  if (lWords.size() > 2 && lChannel >= static_cast<size_t>(lShape.channels)) return;
  owner = lComponent;
  shape = lWords.size() > 2 ? &ShapeOf<float>() : &lShape;
  // The cast to void* gives the start of the whole component, whichever base the pointer is of.
  if (lField)
    address = static_cast<char*>(lField->AddressIn(dynamic_cast<void*>(lComponent))) + lChannel * sizeof(float);
}

void AnimatedField::Prepare(const AnimatorGraph::Track& aTrack, const std::shared_ptr<Pack>& aPack) const {
  if (!shape || !aTrack.curves.empty() || !aTrack.steps.empty()) return;
  if (shape->channels > 0) {
    auto lCurves = AnimationCurve::ParseChannels(aTrack.source->AttributeOr("keys"), shape->channels);
    if (!lCurves) throw ContentError(*aTrack.source, "the keys don't fit the field");
    aTrack.curves = *std::move(lCurves);
    return;
  }
  // Collected aside and stored only when every key has been read, so a bad key leaves the track
  // unprepared.
  std::vector<AnimatorGraph::Step> lSteps;
  for (const auto& [lTime, lText] : SplitKeys(*aTrack.source)) {
    try {
      ReadText(*shape, lSteps.emplace_back(lTime, shape->make()).value.get(), lText, {.pack = aPack});
    } catch (const Error& lError) {
      throw ContentError(*aTrack.source, lError.what());
    }
  }
  aTrack.steps = std::move(lSteps);
}

void AnimatedField::BeginBlend() {
  if (owner) blendStart = ReadChannels();
}

void AnimatedField::Apply(const AnimatorGraph::Track& aTrack, float aTime, float aWeight) {
  if (!owner) return;
  // Must come before the first write, or the animation's value would be noted as the field's own.
  if (isAtRest) LeaveRest();
  if (shape->channels == 0) {
    // Finds the last step not later than the time. With steps at 0.5 and 1, a time of 0.7 takes
    // the first, exactly 1 the second, and 0.2 the value at rest. The steps must be in order of
    // time, and the weight plays no part.
    const auto lNext = std::ranges::upper_bound(aTrack.steps, aTime, {}, &AnimatorGraph::Step::time);
    SetStepped(lNext == aTrack.steps.begin() ? restValue.get() : (lNext - 1)->value.get());
    return;
  }
  Channels lValues{};
  for (size_t i = 0; i < aTrack.curves.size(); ++i) {
    lValues[i] = aTrack.curves[i].Evaluate(aTime);
    // A relative scale multiplies and anything else adds: 1.5 on a scale of 2 gives 3, while 20 on
    // an x of 100 gives 120.
    if (aTrack.isRelative) lValues[i] = isScale ? lValues[i] * restChannels[i] : lValues[i] + restChannels[i];
  }
  SetChannels(lValues, aWeight);
}

void AnimatedField::ReturnToRest(float aWeight) {
  if (isAtRest || !owner) return;
  // Part of the way back is not yet rest. If a track takes over again then, the half-blended value
  // is not noted as the field's own.
  isAtRest = aWeight >= 1 || shape->channels == 0;
  shape->channels == 0 ? SetStepped(restValue.get()) : SetChannels(restChannels, aWeight);
}

// The value is noted each time it is taken over, so that one that code has set meanwhile is the one that comes back.
void AnimatedField::LeaveRest() {
  isAtRest = false;
  restChannels = ReadChannels();
  if (shape->channels > 0) return;
  if (!restValue) restValue = shape->make();
  if (address) return shape->assign(restValue.get(), address);
  const Ref<Object> lObject = owner.As<Object>();
  *static_cast<bool*>(restValue.get()) = lObject ? lObject->IsActiveSelf() : owner.As<Component>()->IsEnabled();
}

void AnimatedField::SetChannels(const Channels& aValues, float aWeight) {
  Channels lValues = aValues;
  if (aWeight < 1) {
    for (size_t i = 0; i < lValues.size(); ++i) lValues[i] = Lerp(blendStart[i], aValues[i], aWeight);
  }
  // Copies only as many floats as the field has; the others in the array are ignored.
  std::memcpy(address, lValues.data(), ChannelBytes(*shape));
}

void AnimatedField::SetStepped(const void* aValue) {
  if (address) return shape->assign(address, aValue);
  const bool lOn = *static_cast<const bool*>(aValue);
  if (auto* lObject = dynamic_cast<Object*>(owner.Get())) return lObject->SetActive(lOn);
  static_cast<Component&>(*owner).SetEnabled(lOn);
}

AnimatedField::Channels AnimatedField::ReadChannels() const {
  Channels lValues{};
  if (address) std::memcpy(lValues.data(), address, ChannelBytes(*shape));
  return lValues;
}

}  // namespace zyla
