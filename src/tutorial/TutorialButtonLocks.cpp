/*
 * Finds buttons by name and remembers what was done to them, so that it can be undone. One list
 * holds the buttons made non-interactable, each with its saved tint; the other holds those whose
 * objects were switched off. Each list can be undone by name or as a whole, and an entry leaves
 * its list when it is undone.
 */
#include "tutorial/TutorialButtonLocks.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Button.h"

namespace zyla {

namespace {

Ref<Button> FindButtonNamed(const std::string& aName) {
  Ref<Button> lFound;
  for (const Ref<Button>& lButton : Scenes::FindAllOfType<Button>()) {
    if (lButton->Name() == aName) lFound = lButton;
  }
  return lFound;
}

Ref<Button> FindButtonInside(const std::string& aName) {
  const Ref<Object> lHolder = Scenes::Find(aName);
  return lHolder ? lHolder->GetInChildren<Button>() : nullptr;
}

}  // namespace

Ref<Button> TutorialButtonLocks::FindButton(const std::string& aName) {
  const Ref<Button> lFound = FindButtonNamed(aName);
  return lFound ? lFound : FindButtonInside(aName);
}

Ref<Button> TutorialButtonLocks::FindAdvanceButton(const std::string& aName) {
  // A button found by its own name is returned as it is, so one that is locked stays locked.
  if (const Ref<Button> lFound = FindButtonNamed(aName)) return lFound;
  const Ref<Button> lInside = FindButtonInside(aName);
  if (!lInside) return nullptr;
  Log::Info("[Tutorial] - We found no button: {} but found one in child {}", aName, lInside->Name());
  lInside->SetInteractable(true);
  return lInside;
}

Ref<Button> TutorialButtonLocks::FindNestedButton(const std::string& aName, const std::string& aParentName) {
  const Ref<Object> lParent = Scenes::Find(aParentName);
  if (!lParent) {
    Log::Info("Tutorial - Could not find a parent named: {} for the button: {}", aParentName, aName);
    return nullptr;
  }
  Ref<Button> lTarget;
  for (const Ref<Object>& lChild : lParent->Children()) {
    // A child of the right name but without a button does not displace a button found earlier.
    const Ref<Button> lButton = lChild->Name() == aName ? lChild->Get<Button>() : nullptr;
    if (lButton) lTarget = lButton;
  }
  if (!lTarget) Log::Info("Tutorial - Could not find button named: {} with parent named: {}", aName, aParentName);
  return lTarget;
}

void TutorialButtonLocks::DisableInteractableForTargetButton(const std::string& aName) {
  const Ref<Button> lButton = FindButton(aName);
  if (!lButton) return Log::Info("[Tutorial Controller] : Could not find a button with name: {}", aName);
  Add(aName, lButton);
  Log::Info("[Tutorial Controller] : Found a button: {} , added to dictionary: {}", aName,
            disabledInteractableButtonsLookup.size());
}

void TutorialButtonLocks::ResetDisabledInteractableButton(const std::string& aName) {
  if (!Reset(aName)) Log::Info("[Tutorial Controller] : Could not reset button named: {}", aName);
}

void TutorialButtonLocks::DisableAllInteractableButtonsExceptForTarget(const Ref<Button>& aTarget) {
  for (const Ref<Button>& lButton : Scenes::FindAllOfType<Button>()) {
    // Skipping buttons that are already non-interactable lets this be called again and again, as
    // the controller does during a slide's wait: a later call records only those that have become
    // interactable or appeared since. With a null target, no button is exempt as the target.
    if (lButton != aTarget && lButton->IsInteractable() && lButton->GetObject().Tag() != "Debug") Add("", lButton);
  }
}

void TutorialButtonLocks::ResetAllDisabledInteractableButtons() {
  // The list is already empty when the first lock is undone; the loop runs over the old contents.
  for (const Lock& lLock : std::exchange(disabledInteractableButtonsLookup, {})) lLock.Undo();
}

void TutorialButtonLocks::DisableTargetButton(const std::string& aName) {
  const Ref<Button> lButton = FindButton(aName);
  if (!lButton) return Log::Info("[Tutorial Controller] : Could not find a button with name: {}", aName);
  lButton->GetObject().SetActive(false);
  // The reference is stored with the name, so the reset needs no second search of the scenes.
  disabledButtonsLookup.emplace_back(aName, lButton);
}

void TutorialButtonLocks::ResetDisabledButton(const std::string& aName) {
  // Takes the first entry of that name alone: a button hidden twice under one name leaves one
  // entry behind after one reset.
  const auto lFound = std::ranges::find(disabledButtonsLookup, aName, &std::pair<std::string, Ref<Button>>::first);
  if (lFound == disabledButtonsLookup.end()) {
    return Log::Info("[Tutorial Controller] : Could not reset button named: {}", aName);
  }
  // The button may be gone by now; its entry is erased all the same.
  if (lFound->second) lFound->second->GetObject().SetActive(true);
  disabledButtonsLookup.erase(lFound);
}

void TutorialButtonLocks::ResetAllDisabledButtons() {
  for (const auto& [lName, lButton] : std::exchange(disabledButtonsLookup, {})) {
    if (lButton) lButton->GetObject().SetActive(true);
  }
}

void TutorialButtonLocks::Add(const std::string& aName, const Ref<Button>& aButton) {
  // The exchange saves the button's own disabled tint in the lock and puts a default one in its
  // place, which Undo later reverses.
  disabledInteractableButtonsLookup.push_back({aName, aButton, std::exchange(aButton->disabledTint, Color())});
  aButton->SetInteractable(false);
}

bool TutorialButtonLocks::Reset(const std::string& aName) {
  // Undoes each lock of the name first and erases them afterwards. The result tells whether an
  // entry existed, so it is true even when the button itself has gone.
  for (const Lock& lLock : disabledInteractableButtonsLookup) {
    if (lLock.name == aName) lLock.Undo();
  }
  return std::erase_if(disabledInteractableButtonsLookup, [&](const Lock& aLock) { return aLock.name == aName; }) > 0;
}

void TutorialButtonLocks::Lock::Undo() const {
  // Nothing is left to restore once the button has gone.
  if (!button) return;
  button->disabledTint = disabledTint;
  button->SetInteractable(true);
}

}  // namespace zyla
