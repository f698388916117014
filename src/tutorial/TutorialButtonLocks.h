// The buttons that a tutorial has locked, or hidden. Locked ones keep their colours meanwhile, and all are given back
// as they were found.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace zyla {

class Button;

class TutorialButtonLocks {
 public:
  // The last active button of that name, or else the first one inside the object of that name or path.
  static Ref<Button> FindButton(const std::string& aName);
  // The same, and one found inside is made to work.
  static Ref<Button> FindAdvanceButton(const std::string& aName);
  // The last child of that name with a button, among the children of the object of that name.
  static Ref<Button> FindNestedButton(const std::string& aName, const std::string& aParentName);

  // It is unlocked later even when its screen had locked it already.
  void DisableInteractableForTargetButton(const std::string& aName);
  void ResetDisabledInteractableButton(const std::string& aName);

  // The tester's buttons are spared too.
  void DisableAllInteractableButtonsExceptForTarget(const Ref<Button>& aTarget);
  // Undoes that, and leaves the locks by name.
  void ResetOthers() { Reset(""); }

  void ResetAllDisabledInteractableButtons();

  void DisableTargetButton(const std::string& aName);
  void ResetDisabledButton(const std::string& aName);
  void ResetAllDisabledButtons();

 private:
  struct Lock {
    void Undo() const;

    std::string name;  // empty for one of "all the others"
    Ref<Button> button;
    Color disabledTint;
  };

  void Add(const std::string& aName, const Ref<Button>& aButton);
  bool Reset(const std::string& aName);

  // By the name it was locked under; empty for one of "all the others".
  std::vector<Lock> disabledInteractableButtonsLookup;
  // The hidden ones, by the name they were hidden under.
  std::vector<std::pair<std::string, Ref<Button>>> disabledButtonsLookup;
};

}  // namespace zyla
