// Asks the player's age before the settings and before anything that costs money. An adult on record passes without
// seeing it; anyone else must answer every time. Prime it before each use, then open it or push it on a menu stack.
#pragma once

#include "shell/panels/OpenCloseComponentBase.h"

namespace zyla {

class AgeGateMenuController : public OpenCloseComponentBase {
 public:
  static void Describe(Type<AgeGateMenuController> aType);

  // Replaces every listener of the three answers. Any of the callbacks may be empty.
  void PrimeAgeGate(Callback<> aOnSuccess, Callback<> aOnFailure, Callback<> aOnAbort, bool aIsClosable);
  // For an adult on record it stays closed, and OnQuerySuccess is raised before this returns.
  void Open(Callback<> aStartAction = {}, Callback<> aCompleteAction = {}) override;

  void AbortQuery() const { OnQueryAbort.Raise(); }
  void ExitMenuPressed();

  Event<> OnQuerySuccess;  // an adult
  Event<> OnQueryFailure;  // a child
  Event<> OnQueryAbort;    // the player left
};

}  // namespace zyla
