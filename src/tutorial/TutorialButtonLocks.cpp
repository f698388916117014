#include "tutorial/TutorialButtonLocks.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"

namespace zyla {

Ref<Button> TutorialButtonLocks::FindButton(const std::string& aName) {
  Ref<Button> lFound;
  for (const Ref<Button>& lButton : Scenes::FindAllOfType<Button>()) {
    if (lButton->Name() == aName) lFound = lButton;
  }
  if (lFound) return lFound;
  const Ref<Object> lHolder = Scenes::Find(aName);
  return lHolder ? lHolder->GetInChildren<Button>() : nullptr;
}

void TutorialButtonLocks::DisableInteractableForTargetButton(const std::string& aName) {
  const Ref<Button> lButton = FindButton(aName);
  if (!lButton) return Log::Info("[Tutorial Controller] : Could not find a button with name: {}", aName);
  Add(aName, lButton);
  Log::Info("[Tutorial Controller] : Found a button: {} , added to dictionary: {}", aName, locks.size());
}

void TutorialButtonLocks::ResetDisabledInteractableButton(const std::string& aName) {
  if (!Reset(aName)) Log::Info("[Tutorial Controller] : Could not reset button named: {}", aName);
}

void TutorialButtonLocks::DisableAllInteractableButtonsExceptForTarget(const Ref<Button>& aTarget) {
  for (const Ref<Button>& lButton : Scenes::FindAllOfType<Button>()) {
    if (lButton != aTarget && lButton->IsInteractable() && lButton->GetObject().Tag() != "Debug") Add("", lButton);
  }
}

void TutorialButtonLocks::ResetAllDisabledInteractableButtons() {
  for (const Lock& lLock : std::exchange(locks, {})) lLock.Undo();
}

void TutorialButtonLocks::Add(const std::string& aName, const Ref<Button>& aButton) {
  locks.push_back({aName, aButton, std::exchange(aButton->disabledTint, Color())});
  aButton->SetInteractable(false);
}

bool TutorialButtonLocks::Reset(const std::string& aName) {
  for (const Lock& lLock : locks) {
    if (lLock.name == aName) lLock.Undo();
  }
  return std::erase_if(locks, [&](const Lock& aLock) { return aLock.name == aName; }) > 0;
}

void TutorialButtonLocks::Lock::Undo() const {
  if (!button) return;
  button->disabledTint = disabledTint;
  button->SetInteractable(true);
}

}  // namespace zyla
