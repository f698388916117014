// Named states with enter, tick and exit actions, joined by guarded transitions. Whoever owns the machine also owns its
// states, and ticks it once a frame:
//
//   machine.emplace("Story", "Idle", std::vector<StateMachine::StateWithTransitionsPair>{
//       {&idle, {{&playing, {}, {[this] { return HasGoal(); }}}}},
//       {&playing, {}}});
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/OrderedMap.h"

namespace zyla {

class State;
class StateMachine;

struct StateTransition {
  // Tests the conditions in order, up to the first that fails.
  bool IsReady() const;

  State* targetState = nullptr;
  Callback<> onExecuteAction;  // runs before the old state's exit action
  std::vector<std::function<bool()>> conditions;
};

class State : public Owner {
 public:
  explicit State(std::string aName) : name(std::move(aName)) {}

  const std::string& Name() const { return name; }
  void Initialize(StateMachine& aController, std::vector<StateTransition> aTransitions);

  void Enter() const { onEnter(); }
  void Exit() const { onExit(); }
  // Takes the first ready transition, or else runs the tick action.
  void Tick() const;

  Callback<> onEnter;
  Callback<> onTick;
  Callback<> onExit;

 private:
  std::string name;
  StateMachine* controller = nullptr;
  std::vector<StateTransition> transitions;
};

class StateMachine {
 public:
  struct StateWithTransitionsPair {
    State* originState = nullptr;
    std::vector<StateTransition> transitions;
  };

  // Without states it does nothing.
  explicit StateMachine(std::string aName = "StateMachine") : name(std::move(aName)) {}
  // Throws without states, for a repeated name, and for an entry state that is not among them.
  StateMachine(std::string aName, const std::string& aEntryStateName,
               std::vector<StateWithTransitionsPair> aStatesWithTransitions);
  StateMachine(const StateMachine&) = delete;
  StateMachine& operator=(const StateMachine&) = delete;

  const OrderedMap<std::string, State*>& States() const { return stateLookup; }
  // Empty until a state has been entered.
  std::string CurrentStateName() const { return currentState ? currentState->Name() : ""; }

  // The first tick only enters the entry state, unless Play came first.
  void Tick();
  // Both may be called from an enter action, and both leave and re-enter the current state when it is the target.
  void Play(const std::string& aStateName);
  void TransitionToState(State& aNextState);

  void LogWithName(std::string_view aMessage) const;
  static void Log(std::string_view aMessage);
  static std::string GetLogPrefix(std::string_view aName);

 private:
  std::string name;
  State* entryState = nullptr;
  State* currentState = nullptr;
  OrderedMap<std::string, State*> stateLookup;
};

}  // namespace zyla
