#include "services/backend/HostedBackend.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/Http.h"

namespace zyla {
namespace {

constexpr float kTimeoutSeconds = 20;

BackendAnswer ReadAnswer(const HttpResponse& aResponse) {
  using enum PlayFabErrorCode;
  // Not worth asking again: the same answer would come.
  if (aResponse.tooLarge) return BackendAnswer::Failure(JsonParseError, aResponse.error);
  if (!aResponse.error.empty()) return BackendAnswer::Failure(ServiceUnavailable, aResponse.error);
  const Json lBody = Json::Parse(aResponse.body).value_or(Json());
  if (const int lCode = lBody["errorCode"].AsInt()) {
    return BackendAnswer::Failure(static_cast<PlayFabErrorCode>(lCode), lBody["errorMessage"].AsString());
  }
  if (!aResponse.IsSuccess())
    return BackendAnswer::Failure(ServiceUnavailable, fmt::format("HTTP {}", aResponse.status));
  if (!lBody["data"].IsObject()) return BackendAnswer::Failure(JsonParseError, "The answer can't be read");
  return {lBody["data"], {}};
}

}  // namespace

std::string HostedBackend::AddressOf(const std::string& aTitleId) {
  const bool lIsPlain = std::all_of(aTitleId.begin(), aTitleId.end(), [](unsigned char a) { return std::isalnum(a); });
  return lIsPlain ? fmt::format("https://{}.playfabapi.com", aTitleId) : "";
}

void HostedBackend::Send(const std::string& aName, const Json& aRequest, const std::string& aTicket,
                         OnAnswer aOnAnswer) {
  if (address.empty()) {
    return AnswerLater(aOnAnswer, BackendAnswer::Failure(PlayFabErrorCode::InvalidParams, "The title id is not valid"));
  }
  HttpRequest::Options lOptions{address + "/Client/" + aName,
                                aRequest.Dump(),
                                {"Content-Type: application/json"},
                                kTimeoutSeconds,
                                kLargestAnswer};
  if (!aTicket.empty()) lOptions.headers.push_back("X-Authorization: " + aTicket);

  std::erase_if(requests, [](const auto& aOld) { return aOld->IsDone(); });
  requests.push_back(HttpRequest::Send(std::move(lOptions), {this, [aOnAnswer](const HttpResponse& aResponse) {
                                                               AnswerLater(aOnAnswer, ReadAnswer(aResponse));
                                                             }}));
}

}  // namespace zyla
