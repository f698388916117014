/*
 * Picks the backend for this run and wraps every call to it. Call either answers with an injected
 * fault or hands the request and the current ticket to Send. Both ways end in the same receiving
 * callback, which takes the session ticket out before the game sees the answer.
 */
#include "services/backend/Backend.h"

#include "engine/Runtime.h"
#include "engine/base/RunState.h"
#include "services/ServiceOptions.h"
#include "services/backend/EmbeddedBackend.h"
#include "services/backend/HostedBackend.h"

namespace zyla {
namespace {

struct BackendInUse {
  // An empty title id selects the embedded backend. The id is read only when this object is made,
  // so a later change to it has no effect on this object.
  BackendInUse() {
    const std::string& lTitleId = ServiceOptions::Current().titleId;
    if (lTitleId.empty()) {
      backend = std::make_unique<EmbeddedBackend>();
    } else {
      backend = std::make_unique<HostedBackend>(HostedBackend::AddressOf(lTitleId));
    }
  }

  std::unique_ptr<Backend> backend;
};

std::optional<PlayFabErrorCode> InjectedFault(const std::string& aCall) {
  // Being offline comes before a fault set for a single call.
  if (ServiceOptions::Current().offline) return PlayFabErrorCode::ServiceUnavailable;
  const PlayFabErrorCode* lCode = ServiceFaults::Current().backendCalls.Find(aCall);
  return lCode ? std::optional(*lCode) : std::nullopt;
}

}  // namespace

Backend& Backend::Current() { return *RunState<BackendInUse>().backend; }

void Backend::Call(const std::string& aName, const Json& aRequest, OnAnswer aOnAnswer) {
  const OnAnswer lReceive(this, [this, aName, aOnAnswer](BackendAnswer aAnswer) {
    if (aAnswer.error) aAnswer.error->call = aName;
    if (garbleAnswer && !aAnswer.error) garbleAnswer(aName, aAnswer.data);
    // This follows garbleAnswer, so a changed ticket goes through the same checks as a real one.
    TakeTicket(aAnswer);
    aOnAnswer(aAnswer);
  });
  if (const std::optional<PlayFabErrorCode> lFault = InjectedFault(aName)) {
    return AnswerLater(lReceive, BackendAnswer::Failure(*lFault, "The service did not take the call"));
  }
  Send(aName, aRequest, ticket, lReceive);
}

void Backend::AnswerLater(OnAnswer aOnAnswer, BackendAnswer aAnswer) {
  App::Post({Owner::Run(), [aOnAnswer, lAnswer = std::move(aAnswer)] { aOnAnswer(lAnswer); }});
}

void Backend::TakeTicket(BackendAnswer& aAnswer) {
  const std::string& lTicket = aAnswer.data["SessionTicket"].AsString();
  if (lTicket.empty()) return;
  // It travels in a header, which a line break would end.
  if (lTicket.find_first_of("\r\n") == std::string::npos) ticket = lTicket;
  // Removed even when it held a line break, in which case the previous ticket stays in use.
  aAnswer.data.Remove("SessionTicket");
}

}  // namespace zyla
