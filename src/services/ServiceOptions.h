// Which outside world this run of the game talks to, and which parts of it are out of order. Set the options after
// making the Runtime and before the first service is used; `offline` and the faults may change at any time.
#pragma once

#include <string>

#include "engine/base/OrderedMap.h"
#include "services/backend/PlayFabError.h"

namespace zyla {

struct ServiceOptions {
  static ServiceOptions& Current();

  // The id of the title in use. Without a hosted one it names the embedded backend's.
  std::string TitleId() const;

  std::string profile = "default";  // the remote configuration: a file in content/title/profiles/
  bool development = false;         // the development title instead of the live one
  std::string titleId;              // a hosted title; the embedded backend when empty
  bool offline = false;             // every backend call fails with ServiceUnavailable
};

struct ServiceFaults {
  static ServiceFaults& Current();

  OrderedMap<std::string, PlayFabErrorCode> backendCalls;  // by the call's name
  bool remoteConfigStart = false;
  bool remoteConfigDefaults = false;
  bool remoteConfigFetch = false;
  bool remoteConfigHeld = false;  // a fetch is answered only once this is cleared
  bool gamesSignIn = false;
  bool purchasingStart = false;
  bool payment = false;  // every one is declined
  bool adLoad = false;   // no ad ever becomes ready
  bool adShow = false;
  bool eventFiles = false;  // analytics and attribution
};

}  // namespace zyla
