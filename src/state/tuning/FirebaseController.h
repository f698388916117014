// Starts remote analytics and fetches the remote configuration. Whatever goes wrong on the way, the configuration ends
// up active, with its cached or default values at worst.
#pragma once

#include <string>

#include "foundation/Singleton.h"

namespace zyla {

class FirebaseController : public Singleton<FirebaseController> {
 public:
  void Initialize();
  // At once when the configuration is active.
  void WaitForRemoteConfigActivation(Callback<> aOnActivate);
  bool ABTestingFetchedAndActive() const { return isActive; }
  void DebugRemoteConfig() const;

 private:
  void HandleDependencies(const std::string& aProblem);
  void HandleDefaultsSet(const std::string& aProblem);
  void HandleFetched();
  void HandleActivated();
  void Announce();

  Event<> onRemoteConfigActivated;
  bool isActive = false;
};

}  // namespace zyla
