// Where one animator stands in its graph. Behaviours, events and the hooks of animated objects may all re-enter the
// animator, so each layer counts its state changes, and a step that finds the count moved leaves the rest to the newer
// one.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/AnimatedField.h"
#include "engine/animation/Animator.h"

namespace zyla {

class AnimatorPlayback {
 public:
  struct Jump {
    size_t state = 0;
    float normalizedTime = 0;
    float blend = 0;
  };

  // What an animator has of its own for one state.
  struct BoundState {
    std::vector<std::unique_ptr<StateBehaviour>> behaviours;
    std::vector<Callback<std::string_view>> cues;
  };

  struct Layer {
    const AnimatorGraph::State& State() const { return graph->states[state]; }
    float NormalizedTime() const { return State().length > 0 ? time / State().length : 1; }

    const AnimatorGraph::Layer* graph = nullptr;
    std::vector<AnimatedField> fields;
    std::vector<BoundState> states;
    std::optional<Jump> jump = Jump();
    size_t state = 0;
    float time = 0;
    float blend = 0;
    float blendTime = 0;
    int cuesFired = 0;  // counting on through the laps of a loop
    int changes = 0;
    bool isEntered = false;
    bool isRestoring = false;  // fields that this state leaves alone are on their way back
    bool isSettled = false;    // the clip has ended and its last values are written
  };

  explicit AnimatorPlayback(std::shared_ptr<const AnimatorGraph> aGraph);

  // Finds the targets and actions, and makes the behaviours. Throws a ContentError.
  void Bind(Object& aObject);
  void Evaluate(Animator& aAnimator, float aSeconds);
  // Puts the fields back and makes any step under way stop.
  void Abandon();
  // Adds the objects of the clips that do not loop and still play, and those of each layer that has a state to enter
  // or a transition that it may take.
  void CollectMovingObjects(std::vector<Ref<Object>>& aObjects) const;

  std::shared_ptr<const AnimatorGraph> graph;
  std::vector<Layer> layers;
  std::vector<float> parameters;

 private:
  enum class Binding { Pending, Done, Failed };

  BoundState BindState(const AnimatorGraph::State& aState, const Layer& aLayer, Object& aObject) const;
  void Step(Animator& aAnimator, Layer& aLayer, float aSeconds);
  bool TakeTransition(Animator& aAnimator, Layer& aLayer);
  bool IsChangeDue(const Layer& aLayer) const;
  bool Allows(const AnimatorGraph::Transition& aTransition, const Layer& aLayer) const;
  static void Enter(Animator& aAnimator, Layer& aLayer, Jump aJump);
  static void Advance(Animator& aAnimator, Layer& aLayer, float aSeconds);
  static void WriteFields(Layer& aLayer);
  static void RestoreOtherFields(Layer& aLayer, float aWeight);
  static void FireCues(Layer& aLayer);

  Binding binding = Binding::Pending;
};

}  // namespace zyla
