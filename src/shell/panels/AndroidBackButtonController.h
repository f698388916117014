// What the back key does: a stack of actions, of which each press runs the top one and leaves it there. A scene clears
// the stack on entry and pushes its own base action. Panels go through OpenCloseComponentBase::HoldBackAction. An
// action whose owner is gone drops out.
#pragma once

#include <vector>

#include "foundation/Singleton.h"

namespace zyla {

class AndroidBackButtonController : public Singleton<AndroidBackButtonController> {
 public:
  void AddBackButtonActionToStack(Callback<> aOnButtonPressed);
  // Empty when the stack is.
  Callback<> Pop();
  void ClearStack() { onAndroidButtonPressedStack.clear(); }

  // A holder has at most one action: a later one replaces it and goes on top.
  void Hold(const Owner& aHolder, Callback<> aOnButtonPressed);
  void Release(const Owner& aHolder);

  bool backButtonEnabled = true;

 private:
  struct Entry {
    Callback<> action;
    Ref<const Owner> holder;
  };

  void Update() override;
  void DropOrphans();

  std::vector<Entry> onAndroidButtonPressedStack;
};

}  // namespace zyla
