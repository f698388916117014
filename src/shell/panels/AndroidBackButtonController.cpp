#include "shell/panels/AndroidBackButtonController.h"

#include "engine/input/Input.h"

namespace zyla {

void AndroidBackButtonController::AddBackButtonActionToStack(Callback<> aOnButtonPressed) {
  onAndroidButtonPressedStack.push_back({std::move(aOnButtonPressed), {}});
}

Callback<> AndroidBackButtonController::Pop() {
  DropOrphans();
  if (onAndroidButtonPressedStack.empty()) return {};
  Callback<> lTop = std::move(onAndroidButtonPressedStack.back().action);
  onAndroidButtonPressedStack.pop_back();
  return lTop;
}

void AndroidBackButtonController::Hold(const Owner& aHolder, Callback<> aOnButtonPressed) {
  Release(aHolder);
  onAndroidButtonPressedStack.push_back({std::move(aOnButtonPressed), &aHolder});
}

void AndroidBackButtonController::Release(const Owner& aHolder) {
  std::erase_if(onAndroidButtonPressedStack, [&](const Entry& aEntry) { return aEntry.holder == &aHolder; });
}

void AndroidBackButtonController::Update() {
  // The key acts when it is let go, as the platform's own back gesture does.
  if (!backButtonEnabled || !Input::WasKeyReleased(Key::Back)) return;
  DropOrphans();
  if (!onAndroidButtonPressedStack.empty()) onAndroidButtonPressedStack.back().action();
}

// An action that never had an owner is kept: it is there to make the key do nothing.
void AndroidBackButtonController::DropOrphans() {
  std::erase_if(onAndroidButtonPressedStack,
                [](const Entry& aEntry) { return !aEntry.action && aEntry.action.GetOwner().Life() != Lifeline(); });
}

}  // namespace zyla
