// A component that writes down every hook it gets.
#pragma once

#include "support/EngineTest.h"

namespace zyla {

struct Diary {
  // Reads and empties in one step, so each expectation sees what was noted since the last Take.
  // Entries end in a space: a probe A gives "A.create A.enable ".
  static std::string Take() { return std::exchange(RunState<Diary>().text, {}); }
  static void Note(const std::string& aLine) { RunState<Diary>().text += aLine + " "; }

  std::string text;
};

class Probe : public Component {
 public:
  static void Describe(Type<Probe> aType) {
    aType.Field("manager", &Probe::manager)
        .Field("number", &Probe::number)
        .Field("words", &Probe::words)
        .Field("other", &Probe::other)
        .Field("onPoke", &Probe::onPoke)
        .Action("Say", &Probe::Say);
  }

  // Also registered as an action, so an entry in the diary can come from a call by name as well as
  // from a hook.
  void Say(const std::string& aWord) const { Diary::Note(Name() + "." + aWord); }

  bool manager = false;
  float number = 0;
  std::vector<std::string> words;
  Ref<Probe> other;
  Event<int> onPoke;

 private:
  bool IsManager() const override { return manager; }
  void Validate() const override {
    // Zero passes; anything below it throws with the field's name.
    if (number < 0) throw FieldError("number", "is below zero");
  }
  void OnCreate() override { Say("create"); }
  void OnEnable() override { Say("enable"); }
  void Start() override { Say("start"); }
  void OnDisable() override { Say("disable"); }
  void OnDestroy() override { Say("destroy"); }
  void OnPause(bool aPaused) override { Say(aPaused ? "pause" : "resume"); }
};

class ProbeTest : public EngineTest {
 protected:
  // Registers the type as the run starts, before a test body makes objects with a Probe.
  void OnRunStarted() override { Types::Register<Probe>(); }
};

}  // namespace zyla
