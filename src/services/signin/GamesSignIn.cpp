/*
 * Gathers sign-in requests in one queue and answers them all together. Authenticate adds to the
 * queue, then either settles it at once or asks for the sheet, whose answer comes back through
 * Choose or Cancel. Every way ends in Finish, which posts the results. An auth code carries its
 * account's name in a prefix, so Redeem needs no list of the codes handed out.
 */
#include "services/signin/GamesSignIn.h"

#include "engine/Runtime.h"
#include "engine/base/RunState.h"
#include "engine/platform/Log.h"
#include "services/ServiceOptions.h"

namespace zyla {
namespace {

std::string CodePrefix(const std::string& aAccount) { return "sandbox/" + aAccount + "/"; }

}  // namespace

GamesSignIn& GamesSignIn::Current() { return RunState<GamesSignIn>(); }

std::vector<std::string> GamesSignIn::Accounts() { return {"Sandbox Star", "Sandbox Stylist", "Sandbox Guest"}; }

// The slash after the name ends it, so one name can't match the start of a longer one:
// "sandbox/Sandbox Star/1" gives "Sandbox Star".
std::optional<std::string> GamesSignIn::Redeem(const std::string& aServerAuthCode) {
  for (const std::string& lAccount : Accounts()) {
    if (aServerAuthCode.starts_with(CodePrefix(lAccount))) return lAccount;
  }
  return std::nullopt;
}

void GamesSignIn::Authenticate(OnAuthenticated aOnDone) {
  waiting.push_back(std::move(aOnDone));
  if (!configuration) return Finish("The service has not been set up");
  if (ServiceFaults::Current().gamesSignIn) return Finish("The service is not available");
  if (IsAuthenticated()) return Finish({});
  if (OnSheetRequested.ListenerCount() == 0) return Finish("There is no way to choose an account");
  OnSheetRequested.Raise();
}

void GamesSignIn::GetAnotherServerAuthCode(Callback<const std::string&> aOnCode) {
  Authenticate(
      {Owner::Run(), [this, aOnCode](bool aSuccess, const std::string&) { aOnCode(aSuccess ? IssueCode() : ""); }});
}

void GamesSignIn::Choose(std::string aAccount) {
  account = std::move(aAccount);
  Finish({});
}

void GamesSignIn::Finish(const std::string& aError) {
  if (configuration && configuration->debugLog)
    Log::Info("[Games Sign-In] - {}", aError.empty() ? "Authenticated" : aError);
  // Taking the list out leaves the queue empty, so no request is answered twice.
  for (const OnAuthenticated& lOnDone : std::exchange(waiting, {})) {
    App::Post({Owner::Run(), [lOnDone, aError] { lOnDone(aError.empty(), aError); }});
  }
}

std::string GamesSignIn::IssueCode() {
  return configuration->requestServerAuthCode ? CodePrefix(account) + std::to_string(++codesIssued) : "";
}

}  // namespace zyla
