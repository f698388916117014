/*
 * Loads controllers from XML and plays them on objects. The playback, which holds parameters and
 * layers, is made from the controller's graph when first needed and dropped by Reset, so the next
 * use begins with a new one. Once a frame UpdateAll moves the live animators on by game time.
 * Without a controller, setters do nothing and getters answer with 0, false or an empty name.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/AnimatorPlayback.h"
#include "engine/data/Type.h"
#include "engine/data/XmlFields.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Time.h"

namespace zyla {

std::shared_ptr<AssetBase> AnimatorController::LoadFrom(const AssetSource& aSource) {
  return std::make_shared<AnimatorController>(
      AnimatorGraph::From(aSource.pack->Xml(kFolder, aSource.name), aSource.pack));
}

Asset<AnimatorController> AnimatorController::Parse(std::string_view aXml) {
  return std::make_shared<AnimatorController>(AnimatorGraph::From(ParseContent(aXml), nullptr));
}

void Animator::Describe(Type<Animator> aType) {
  // SetTrigger takes a name or a hash, and the cast picks the one that takes a name.
  aType.Field("controller", &Animator::controller)
      .Field("speed", &Animator::speed)
      .Field("resetOnDisable", &Animator::resetOnDisable)
      .Action("SetTrigger", static_cast<void (Animator::*)(std::string_view)>(&Animator::SetTrigger));
}

void Animator::UpdateAll() {
  const float lSeconds = Time::Delta();
  // Each animator's speed scales its step: 0.02 seconds at speed 2 count as 0.04. At speed 0 it is
  // still evaluated, by no time.
  Roster<Animator>::ForEachLive([&](Animator& aAnimator) { aAnimator.Evaluate(lSeconds * aAnimator.speed); });
}

void Animator::SetController(Asset<AnimatorController> aController) {
  // Setting the same controller again lets it play on undisturbed.
  if (aController == controller) return;
  controller = std::move(aController);
  Reset();
}

void Animator::SetNumber(std::string_view aName, float aValue) {
  if (!controller) return;
  // A name the graph does not have is passed over in silence; HasParameter tells whether it
  // exists.
  if (const auto lIndex = controller->Graph()->FindParameter(aName)) Playback()->parameters[*lIndex] = aValue;
}

int Animator::StringToHash(std::string_view aName) { return zyla::StringToHash(aName); }

void Animator::SetTrigger(int aNameHash) {
  if (!controller) return;
  // Parameters are all kept as numbers, and a trigger is set by making its number 1.
  if (const auto lIndex = controller->Graph()->FindParameter(aNameHash)) Playback()->parameters[*lIndex] = 1;
}

std::vector<int> Animator::ParameterHashes() const {
  std::vector<int> lHashes;
  if (controller) {
    for (const AnimatorGraph::Parameter& lParameter : controller->Graph()->parameters)
      lHashes.push_back(lParameter.nameHash);
  }
  return lHashes;
}

float Animator::GetNumber(std::string_view aName) const {
  const auto lIndex = controller ? controller->Graph()->FindParameter(aName) : std::nullopt;
  return lIndex ? Playback()->parameters[*lIndex] : 0;
}

bool Animator::HasParameter(std::string_view aName) const {
  return controller && controller->Graph()->FindParameter(aName);
}

const std::string& Animator::StateName(int aLayer) const {
  static const std::string kNone;
  // A layer number out of range throws, but only when there is a controller.
  return controller ? Playback()->layers.at(static_cast<size_t>(aLayer)).State().name : kNone;
}

float Animator::NormalizedTime(int aLayer) const {
  return controller ? Playback()->layers.at(static_cast<size_t>(aLayer)).NormalizedTime() : 0;
}

std::vector<Ref<Object>> Animator::MovingObjects() const {
  std::vector<Ref<Object>> lObjects;
  if (controller && IsLive() && speed != 0) Playback()->CollectMovingObjects(lObjects);
  return lObjects;
}

void Animator::Play(std::string_view aState, float aNormalizedTime) {
  if (!controller) return;
  bool lFound = false;
  for (AnimatorPlayback::Layer& lLayer : Playback()->layers) {
    const auto& lStates = lLayer.graph->states;
    const auto lState = std::ranges::find(lStates, aState, &AnimatorGraph::State::name);
    if (lState == lStates.end()) continue;
    // Only notes the jump in the layer, replacing one already noted. Layers without such a state
    // carry on, and it is an error only if no layer has it.
    lLayer.jump = AnimatorPlayback::Jump{static_cast<size_t>(lState - lStates.begin()), aNormalizedTime, 0};
    lFound = true;
  }
  if (!lFound) throw Error(fmt::format("{} has no state \"{}\"", controller->Name(), aState));
}

void Animator::Evaluate(float aSeconds) {
  // The call also makes a missing playback, which the member read below relies on.
  if (!Playback()) return;
  // Held here, since a behaviour may reset the animator.
  const std::shared_ptr<AnimatorPlayback> lPlayback = playback;
  lPlayback->Evaluate(*this, aSeconds);
}

void Animator::Reset() {
  // The member is emptied first, so anything that uses the animator during Abandon gets a new
  // playback, not the one being given up.
  if (const auto lPlayback = std::exchange(playback, nullptr)) lPlayback->Abandon();
}

void Animator::Validate() const {
  // Binds a throwaway playback, so the animator's own is left as it was.
  if (controller) AnimatorPlayback(controller->Graph()).Bind(GetObject());
}

void Animator::OnCreate() { Roster<Animator>::Join(this); }

void Animator::OnDisable() {
  // An object being destroyed is not reset.
  if (resetOnDisable && !IsActive() && !GetObject().IsDestroyed()) Reset();
}

AnimatorPlayback* Animator::Playback() const {
  if (!playback && controller) playback = std::make_shared<AnimatorPlayback>(controller->Graph());
  return playback.get();
}

}  // namespace zyla
