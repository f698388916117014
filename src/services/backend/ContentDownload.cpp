#include "services/backend/ContentDownload.h"

#include "engine/Runtime.h"
#include "engine/base/RunState.h"
#include "services/ServiceOptions.h"
#include "services/TitleContent.h"

namespace zyla::ContentDownload {
namespace {

struct Downloads {
  std::vector<std::shared_ptr<HttpRequest>> requests;
};

HttpResponse Serve(std::string_view aKey) {
  if (ServiceOptions::Current().offline) return {.error = "The service can't be reached"};
  std::optional<std::string> lBytes = TitleContent::ReadContentFile(aKey);
  return lBytes ? HttpResponse{.status = 200, .body = std::move(*lBytes)} : HttpResponse{.status = 404};
}

void AnswerLater(const Callback<const HttpResponse&>& aOnDone, HttpResponse aResponse) {
  App::Post({Owner::Run(), [aOnDone, lResponse = std::move(aResponse)] { aOnDone(lResponse); }});
}

}  // namespace

void Fetch(const std::string& aUrl, Callback<const HttpResponse&> aOnDone, float aTimeoutSeconds) {
  if (aUrl.starts_with(kEmbeddedScheme)) return AnswerLater(aOnDone, Serve(aUrl.substr(kEmbeddedScheme.size())));
  auto& lRequests = RunState<Downloads>().requests;
  std::erase_if(lRequests, [](const auto& aOld) { return aOld->IsDone(); });
  lRequests.push_back(HttpRequest::Send({.url = aUrl, .timeoutSeconds = aTimeoutSeconds},
                                        {Owner::Run(), [aOnDone](const HttpResponse& a) { AnswerLater(aOnDone, a); }}));
}

}  // namespace zyla::ContentDownload
