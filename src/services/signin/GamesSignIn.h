// A sandbox for the platform's games sign-in. The player picks one of a few made-up accounts on a sheet, which whoever
// listens to OnSheetRequested shows, and the service then hands out auth codes that the embedded backend accepts.
// Nothing leaves the machine.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"

namespace zyla {

class GamesSignIn {
 public:
  struct Configuration {
    std::vector<std::string> scopes;
    bool requestIdToken = false;
    bool requestServerAuthCode = false;
    bool debugLog = false;
  };
  using OnAuthenticated = Callback<bool /*success*/, const std::string& /*error*/>;

  static GamesSignIn& Current();
  static std::vector<std::string> Accounts();
  // The account that an auth code stands for.
  static std::optional<std::string> Redeem(const std::string& aServerAuthCode);

  void Activate(Configuration aConfiguration) { configuration = std::move(aConfiguration); }
  bool IsAuthenticated() const { return !account.empty(); }
  void Authenticate(OnAuthenticated aOnDone);
  // Authenticates first when that is still to do. The code is empty on failure.
  void GetAnotherServerAuthCode(Callback<const std::string&> aOnCode);

  // The sheet answers each request with one of these.
  Event<> OnSheetRequested;
  void Choose(std::string aAccount);
  void Cancel() { Finish("Canceled"); }

 private:
  void Finish(const std::string& aError);
  std::string IssueCode();

  std::optional<Configuration> configuration;
  std::string account;
  std::vector<OnAuthenticated> waiting;
  int codesIssued = 0;
};

}  // namespace zyla
