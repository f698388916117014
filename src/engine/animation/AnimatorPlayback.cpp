/*
 * Moves one animator through its graph. The first Evaluate binds fields, behaviours and events,
 * and each call then steps the layers in order: a pending jump, a transition, the clip's time, the
 * fields, the cues and the behaviours' update. Code called on the way may re-enter, so the steps
 * check a layer's change count and the binding after such calls and stop when either has moved.
 * The layers share the parameters, so a trigger consumed by one layer is gone for those after it.
 */
#include "engine/animation/AnimatorPlayback.h"

#include <algorithm>
#include <cmath>

#include "engine/data/XmlFields.h"

namespace zyla {
namespace {

// Frame times are floats, so a sum of them may fall just short of a clip's length.
constexpr float kTolerance = 1e-4F;

// Calls each of the state's behaviours until one of them has changed the state.
template <class Call>
void Notify(AnimatorPlayback::Layer& aLayer, Call aCall) {
  // The count is compared and not the state's index, because re-entering the same state is a
  // change too.
  const int lChanges = aLayer.changes;
  for (const auto& lBehaviour : aLayer.states[aLayer.state].behaviours) {
    if (aLayer.changes == lChanges) aCall(*lBehaviour);
  }
}

}  // namespace

AnimatorPlayback::AnimatorPlayback(std::shared_ptr<const AnimatorGraph> aGraph) : graph(std::move(aGraph)) {
  for (const AnimatorGraph::Layer& lLayer : graph->layers) layers.emplace_back().graph = &lLayer;
  for (const AnimatorGraph::Parameter& lParameter : graph->parameters) parameters.push_back(lParameter.initial);
}

void AnimatorPlayback::Bind(Object& aObject) {
  // Stays Failed if something below throws, so later calls of Evaluate do nothing and do not bind
  // a second time onto half-filled layers.
  binding = Binding::Failed;
  for (Layer& lLayer : layers) {
    // The fields must exist before the states are bound, since BindState prepares them by target
    // index.
    for (const AnimatorGraph::Target& lTarget : lLayer.graph->targets) lLayer.fields.emplace_back(aObject, lTarget);
    for (const AnimatorGraph::State& lState : lLayer.graph->states) {
      lLayer.states.push_back(BindState(lState, lLayer, aObject));
    }
  }
  binding = Binding::Done;
}

AnimatorPlayback::BoundState AnimatorPlayback::BindState(const AnimatorGraph::State& aState, const Layer& aLayer,
                                                         Object& aObject) const {
  const ReadContext lContext{&aObject, nullptr, graph->pack};
  BoundState lBound;
  for (const AnimatorGraph::Track& lTrack : aState.tracks) aLayer.fields[lTrack.target].Prepare(lTrack, graph->pack);
  for (const XmlElement* lElement : aState.behaviours) {
    StateBehaviour& lBehaviour = *lBound.behaviours.emplace_back(CreateNamedBy<StateBehaviour>(*lElement));
    // The cast yields the address of the complete object, which can differ from that of its
    // StateBehaviour base.
    ReadFields(TypeNamedBy(*lElement), dynamic_cast<void*>(&lBehaviour), *lElement, lContext);
  }
  for (const AnimatorGraph::Cue& lCue : aState.cues) {
    try {
      lBound.cues.push_back(BindAction(lCue.source->AttributeOr("call"), lContext));
    } catch (const Error& lError) {
      throw ContentError(*lCue.source, lError.what());
    }
  }
  return lBound;
}

void AnimatorPlayback::Evaluate(Animator& aAnimator, float aSeconds) {
  if (binding == Binding::Pending) Bind(aAnimator.GetObject());
  for (Layer& lLayer : layers) {
    if (binding == Binding::Done) Step(aAnimator, lLayer, aSeconds);
  }
}

void AnimatorPlayback::Abandon() {
  binding = Binding::Failed;
  for (Layer& lLayer : layers) {
    // Counted up before the fields are written, so that a step under way in this layer stops and
    // does not animate them again.
    ++lLayer.changes;
    for (AnimatedField& lField : lLayer.fields) lField.ReturnToRest(1);
  }
}

void AnimatorPlayback::CollectMovingObjects(std::vector<Ref<Object>>& aObjects) const {
  if (binding != Binding::Done) return;
  for (const Layer& lLayer : layers) {
    const AnimatorGraph::State& lState = lLayer.State();
    const bool lPlays = lState.speed != 0 && !lLayer.isSettled && !(lState.loops && lState.length > 0);
    if (IsChangeDue(lLayer)) {
      for (const AnimatedField& lField : lLayer.fields) aObjects.push_back(lField.Target());
    } else if (lPlays) {
      for (const AnimatorGraph::Track& lTrack : lState.tracks)
        aObjects.push_back(lLayer.fields[lTrack.target].Target());
    }
  }
  // Drops references that are empty, including those the caller's list held before.
  std::erase_if(aObjects, [](const Ref<Object>& a) { return !a; });
}

bool AnimatorPlayback::IsChangeDue(const Layer& aLayer) const {
  if (aLayer.jump) return true;
  const auto& lTransitions = aLayer.State().transitions;
  return std::ranges::any_of(lTransitions, [&](const AnimatorGraph::Transition& a) { return Allows(a, aLayer); });
}

// A trigger is looked at before the clip moves on, and the clip's end after. A new state shows in the same step.
void AnimatorPlayback::Step(Animator& aAnimator, Layer& aLayer, float aSeconds) {
  // The jump is cleared before Enter runs, so a new one requested by a behaviour meanwhile is kept
  // and not wiped out.
  if (aLayer.jump) Enter(aAnimator, aLayer, *std::exchange(aLayer.jump, std::nullopt));
  if (binding != Binding::Done) return;
  // Evaluate(0) enters a pending jump and shows its state, but takes no transition.
  const bool lChanged = aSeconds > 0 && TakeTransition(aAnimator, aLayer);
  if (binding != Binding::Done) return;
  Advance(aAnimator, aLayer, aSeconds);
  if (lChanged || aSeconds <= 0 || binding != Binding::Done || aLayer.jump) return;
  // With a length of 1, a step of 0.1 from 0.95 ends the clip, and the next state starts at 0.
  // Advancing by 0 writes its first values without using the step's time twice.
  if (TakeTransition(aAnimator, aLayer) && binding == Binding::Done) Advance(aAnimator, aLayer, 0);
}

bool AnimatorPlayback::TakeTransition(Animator& aAnimator, Layer& aLayer) {
  for (const AnimatorGraph::Transition& lTransition : aLayer.State().transitions) {
    if (!Allows(lTransition, aLayer)) continue;
    for (const AnimatorGraph::Condition& lCondition : lTransition.conditions) {
      // Cleared before Enter, so that a behaviour called there can set the trigger again for the
      // next transition.
      if (lCondition.isTrigger) parameters[lCondition.parameter] = 0;
    }
    Enter(aAnimator, aLayer, {lTransition.state, 0, lTransition.blend});
    return true;
  }
  return false;
}

bool AnimatorPlayback::Allows(const AnimatorGraph::Transition& aTransition, const Layer& aLayer) const {
  // With a length of 1, a time of 0.99995 already counts as the end. A loop's time is not wrapped,
  // so its end stays reached after the first lap.
  if (aTransition.atEnd && aLayer.time + kTolerance < aLayer.State().length) return false;
  return std::ranges::all_of(aTransition.conditions, [&](const AnimatorGraph::Condition& aCondition) {
    const float lValue = parameters[aCondition.parameter];
    return (aCondition.equals ? lValue == *aCondition.equals : lValue != 0) != aCondition.isNegated;
  });
}

// The layer is already in the new state when the old one's behaviours hear that it was left.
void AnimatorPlayback::Enter(Animator& aAnimator, Layer& aLayer, Jump aJump) {
  const size_t lPrevious = std::exchange(aLayer.state, aJump.state);
  const int lChanges = ++aLayer.changes;
  aLayer.time = aJump.normalizedTime * aLayer.State().length;
  aLayer.blend = aJump.blend;
  aLayer.blendTime = 0;
  aLayer.isSettled = false;
  aLayer.isRestoring = !aLayer.State().holds;
  // Cues before the starting point count as fired, and one exactly on it still fires. Starting at
  // 1 with cues at 0.5, 1 and 1.5 gives a count of 1.
  aLayer.cuesFired = static_cast<int>(
      std::ranges::count_if(aLayer.State().cues, [&](const AnimatorGraph::Cue& a) { return a.time < aLayer.time; }));
  if (aJump.blend > 0) std::ranges::for_each(aLayer.fields, &AnimatedField::BeginBlend);
  // The flag is cleared before the calls, so a nested Enter does not send the exit again. A layer
  // that was never entered sends none.
  if (std::exchange(aLayer.isEntered, false)) {
    for (const auto& lBehaviour : aLayer.states[lPrevious].behaviours) lBehaviour->OnStateExit(aAnimator);
  }
  // An exit handler has changed the state again, and that newer change has done its own entering.
  if (aLayer.changes != lChanges) return;
  aLayer.isEntered = true;
  Notify(aLayer, [&](StateBehaviour& aBehaviour) { aBehaviour.OnStateEnter(aAnimator); });
}

void AnimatorPlayback::Advance(Animator& aAnimator, Layer& aLayer, float aSeconds) {
  const int lChanges = aLayer.changes;
  aLayer.time += aSeconds * aLayer.State().speed;
  // Blending runs in plain seconds, whatever the speed of the state.
  aLayer.blendTime += aSeconds;
  if (!aLayer.isSettled) WriteFields(aLayer);
  if (aLayer.changes == lChanges) FireCues(aLayer);
  if (aLayer.changes != lChanges) return;
  Notify(aLayer, [&](StateBehaviour& aBehaviour) { aBehaviour.OnStateUpdate(aAnimator, aLayer.NormalizedTime()); });
}

void AnimatorPlayback::WriteFields(Layer& aLayer) {
  const AnimatorGraph::State& lState = aLayer.State();
  const int lChanges = aLayer.changes;
  const bool lLoops = lState.loops && lState.length > 0;
  const bool lEnded = !lLoops && aLayer.time + kTolerance >= lState.length;
  // In a loop of length 2, time 5 reads the clip at 1.
  const float lTime = lLoops ? std::fmod(aLayer.time, lState.length) : (lEnded ? lState.length : aLayer.time);
  const float lBlended = aLayer.blend > 0 ? Clamp01(aLayer.blendTime / aLayer.blend) : 1;
  // Eases the blend at both ends: a quarter of the way through, the weight is 0.15625.
  const float lWeight = lBlended * lBlended * (3 - 2 * lBlended);
  // Set before the fields are written, because their hooks may enter another state, which must not
  // be marked as settled.
  aLayer.isSettled = lEnded && lBlended >= 1;
  if (aLayer.isRestoring) RestoreOtherFields(aLayer, lWeight);
  for (const AnimatorGraph::Track& lTrack : lState.tracks) {
    if (aLayer.changes == lChanges) aLayer.fields[lTrack.target].Apply(lTrack, lTime, lWeight);
  }
}

void AnimatorPlayback::RestoreOtherFields(Layer& aLayer, float aWeight) {
  const int lChanges = aLayer.changes;
  // The pass at full weight is the last; after it the other fields are at rest and are left alone.
  aLayer.isRestoring = aWeight < 1;
  for (size_t i = 0; i < aLayer.fields.size() && aLayer.changes == lChanges; ++i) {
    const bool lAnimated = std::ranges::count(aLayer.State().tracks, i, &AnimatorGraph::Track::target) > 0;
    if (!lAnimated) aLayer.fields[i].ReturnToRest(aWeight);
  }
}

void AnimatorPlayback::FireCues(Layer& aLayer) {
  const AnimatorGraph::State& lState = aLayer.State();
  const int lChanges = aLayer.changes;
  const auto lCount = static_cast<int>(lState.cues.size());
  while (lCount > 0 && aLayer.changes == lChanges) {
    // With 3 cues, a count of 7 means lap 2 and index 1, due at twice the length plus that cue's
    // time. A long step thus catches up on the cues it passed.
    const int lLap = aLayer.cuesFired / lCount;
    const auto lIndex = static_cast<size_t>(aLayer.cuesFired % lCount);
    // A clip of length 0 must not loop here, as its cues would be due again without end.
    if (lLap > 0 && (!lState.loops || lState.length <= 0)) return;
    if (static_cast<float>(lLap) * lState.length + lState.cues[lIndex].time > aLayer.time + kTolerance) return;
    // Counted before the call, so an Evaluate from inside the event does not fire it again.
    ++aLayer.cuesFired;
    aLayer.states[aLayer.state].cues[lIndex]("");
  }
}

}  // namespace zyla
