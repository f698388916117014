// A running engine with the foundation's types, and a notebook in which callbacks record their order.
#pragma once

#include "support/EngineTest.h"

namespace zyla {

class FoundationTest : public EngineTest {
 protected:
  void OnRunStarted() override;

  // One frame of that length.
  void Step(float aSeconds) { runtime->Step(aSeconds); }

  template <class T>
  static Ref<T> Create() {
    return Object::Create("Test")->Add<T>();
  }

  Callback<> Note(const std::string& aWord);
  // The words noted since the last call, separated by spaces.
  std::string TakeNotes() { return Join(std::exchange(notes, {}), " "); }

 private:
  std::vector<std::string> notes;
};

// The message of the Error that aAction throws.
template <class Action>
std::string ErrorOf(Action aAction) {
  try {
    aAction();
  } catch (const Error& lError) {
    return lError.what();
  }
  return "(no error)";
}

}  // namespace zyla
