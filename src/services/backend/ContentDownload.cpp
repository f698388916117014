/*
 * Fetches content files either straight from the title's content or over HTTP, depending on the
 * address's scheme. Both ways report through AnswerLater, so a caller sees the same timing and the
 * same kind of response.
 */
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

HttpResponse Serve(std::string_view aKey, int64_t aLargestBody) {
  if (ServiceOptions::Current().offline) return {.error = "The service can't be reached"};
  std::optional<std::string> lBytes = TitleContent::ReadContentFile(aKey);
  if (!lBytes) return {.status = 404};
  HttpResponse lResponse{.status = 200, .body = std::move(*lBytes)};
  // A body of exactly aLargestBody bytes still passes.
  if (std::ssize(lResponse.body) > aLargestBody) lResponse.RefuseAsTooLarge(aLargestBody);
  return lResponse;
}

void AnswerLater(const Callback<const HttpResponse&>& aOnDone, HttpResponse aResponse) {
  App::Post({Owner::Run(), [aOnDone, lResponse = std::move(aResponse)] { aOnDone(lResponse); }});
}

}  // namespace

void Fetch(const std::string& aUrl, int64_t aLargestBody, Callback<const HttpResponse&> aOnDone,
           float aTimeoutSeconds) {
  if (aUrl.starts_with(kEmbeddedScheme)) {
    return AnswerLater(aOnDone, Serve(aUrl.substr(kEmbeddedScheme.size()), aLargestBody));
  }
  auto& lRequests = RunState<Downloads>().requests;
  // The list keeps running requests alive, as callers get no handle. Finished ones are cleared out
  // only here, on the next web fetch, so the last one stays until then.
  std::erase_if(lRequests, [](const auto& aOld) { return aOld->IsDone(); });
  lRequests.push_back(HttpRequest::Send({.url = aUrl, .timeoutSeconds = aTimeoutSeconds, .largestBody = aLargestBody},
                                        {Owner::Run(), [aOnDone](const HttpResponse& a) { AnswerLater(aOnDone, a); }}));
}

}  // namespace zyla::ContentDownload
