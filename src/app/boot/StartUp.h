// The steps of start-up that need no screen, in the order in which the boot scene takes them.
#pragma once

namespace zyla::StartUp {

// Once the sign-in has succeeded or failed. Nothing may be saved before this.
void ReadSave();

// A newer version of the game asks for consent once more.
void ResetConsentAfterUpgrade();

// Once the player has consented. A second call in one run does nothing.
void StartServices();
bool HaveServicesStarted();

// The analytics events that are logged once for each save.
void ReportOneTimeEvents();

}  // namespace zyla::StartUp
