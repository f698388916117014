#include "foundation/flow/StateMachine.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace zyla {

bool StateTransition::IsReady() const {
  return std::all_of(conditions.begin(), conditions.end(), [](const auto& aCondition) { return aCondition(); });
}

void State::Initialize(StateMachine& aController, std::vector<StateTransition> aTransitions) {
  controller = &aController;
  transitions = std::move(aTransitions);
}

void State::Tick() const {
  for (const StateTransition& lTransition : transitions) {
    if (!lTransition.IsReady()) continue;
    lTransition.onExecuteAction();
    controller->TransitionToState(*lTransition.targetState);
    return;
  }
  onTick();
}

StateMachine::StateMachine(std::string aName, const std::string& aEntryStateName,
                           std::vector<StateWithTransitionsPair> aStatesWithTransitions)
    : name(std::move(aName)) {
  if (aStatesWithTransitions.empty()) throw Error("At least one state must be provided to a StateMachine.");
  for (auto& [lState, lTransitions] : aStatesWithTransitions) {
    lState->Initialize(*this, std::move(lTransitions));
    if (!stateLookup.Add(lState->Name(), lState)) {
      throw Error("StateMachine must be initialized with unique State instances. Duplicate: " + lState->Name());
    }
  }
  if (!stateLookup.Contains(aEntryStateName)) {
    throw Error("StateMachine's entry state name did not match any of the states provided.");
  }
  entryState = stateLookup.At(aEntryStateName);
}

void StateMachine::Tick() {
  if (currentState) {
    currentState->Tick();
  } else if (entryState) {
    TransitionToState(*entryState);
  }
}

void StateMachine::Play(const std::string& aStateName) {
  if (State** lState = stateLookup.Find(aStateName)) {
    TransitionToState(**lState);
  } else {
    Log::Error("{}State not found: {}", GetLogPrefix(name), aStateName);
  }
}

void StateMachine::TransitionToState(State& aNextState) {
  if (currentState) currentState->Exit();
  currentState = &aNextState;
  aNextState.Enter();
}

void StateMachine::LogWithName(std::string_view aMessage) const { Log::Info("{}{}", GetLogPrefix(name), aMessage); }

void StateMachine::Log(std::string_view aMessage) { Log::Info("{}{}", GetLogPrefix(""), aMessage); }

std::string StateMachine::GetLogPrefix(std::string_view aName) {
  if (aName.empty()) return "<color='green'><b>StateMachine: </b></color>";
  return fmt::format("<color='green'><b>StateMachine \"{}\": </b></color>", aName);
}

}  // namespace zyla
