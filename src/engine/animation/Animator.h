// Plays an AnimatorController, a graph of states with keyed clips, on its object and the objects below it.
//
// A trigger stays set until a transition consumes it or it is reset, and acts at the next update: the state reads
// unchanged just after SetTrigger. Play followed by Evaluate(0) changes state at once, also from inside a behaviour or
// an event of this same animator. Setting a parameter that the controller lacks does nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace zyla {

class Animator;
struct AnimatorGraph;
class AnimatorPlayback;

class AnimatorController : public AssetBase {
 public:
  static constexpr const char* kFolder = "animators";
  static std::shared_ptr<AssetBase> LoadFrom(const AssetSource& aSource);

  // From text in the animator format; for tests. Throws when it is malformed.
  static Asset<AnimatorController> Parse(std::string_view aXml);

  explicit AnimatorController(std::shared_ptr<const AnimatorGraph> aGraph) : graph(std::move(aGraph)) {}
  const std::shared_ptr<const AnimatorGraph>& Graph() const { return graph; }

 private:
  std::shared_ptr<const AnimatorGraph> graph;
};

// Code attached to a state. Each animator has its own. Subclasses are described and registered like components.
class StateBehaviour : public Owner {
 public:
  template <class Builder>
  static void Describe(Builder) {}

  virtual void OnStateEnter(Animator& /*aAnimator*/) {}
  virtual void OnStateUpdate(Animator& /*aAnimator*/, float /*aNormalizedTime*/) {}
  virtual void OnStateExit(Animator& /*aAnimator*/) {}
};

class Animator : public Component {
 public:
  static void Describe(Type<Animator> aType);

  // The animators' phase of the frame.
  static void UpdateAll();
  // The number that stands for a parameter's name in SetTrigger and ParameterHashes.
  static int StringToHash(std::string_view aName);

  const Asset<AnimatorController>& Controller() const { return controller; }
  // Starts afresh, unless it is the controller already assigned.
  void SetController(Asset<AnimatorController> aController);

  void SetTrigger(std::string_view aName) { SetNumber(aName, 1); }
  // By StringToHash of the name.
  void SetTrigger(int aNameHash);
  void ResetTrigger(std::string_view aName) { SetNumber(aName, 0); }
  void SetBool(std::string_view aName, bool aValue) { SetNumber(aName, aValue ? 1 : 0); }
  void SetInteger(std::string_view aName, int aValue) { SetNumber(aName, static_cast<float>(aValue)); }
  void SetNumber(std::string_view aName, float aValue);
  // Also reads a trigger.
  bool GetBool(std::string_view aName) const { return GetNumber(aName) != 0; }
  float GetNumber(std::string_view aName) const;
  bool HasParameter(std::string_view aName) const;
  // The StringToHash of each of its controller's parameter names; none without a controller.
  std::vector<int> ParameterHashes() const;

  // A layer is in its first state until the first update enters it.
  const std::string& StateName(int aLayer = 0) const;
  bool IsIn(std::string_view aState, int aLayer = 0) const { return StateName(aLayer) == aState; }
  // 1 at the end of the clip, and counting on from there.
  float NormalizedTime(int aLayer = 0) const;

  // What it is on its way to move: the objects that a state's clip still animates while it plays to its end, or all
  // that a layer animates while a change of state is due. None while it rests or loops, and none when it is disabled
  // or a speed of zero holds it still.
  std::vector<Ref<Object>> MovingObjects() const;

  // Jumps to the state of that name, in whichever layer has it, at the next update or Evaluate.
  void Play(std::string_view aState, float aNormalizedTime = 0);
  void Evaluate(float aSeconds);

  // Puts back what it animated and starts afresh, calling no behaviour. Also finds its targets again.
  void Reset();

  // Whether deactivating the object resets it; true unless authored otherwise. Disabling the component only freezes it.
  void SetResetOnDisable(bool aReset) { resetOnDisable = aReset; }

  void Validate() const override;

 private:
  void OnCreate() override;
  void OnDisable() override;
  AnimatorPlayback* Playback() const;

  Asset<AnimatorController> controller;
  float speed = 1;
  bool resetOnDisable = true;
  mutable std::shared_ptr<AnimatorPlayback> playback;
};

}  // namespace zyla
