/*
 * Runs web transfers on one libcurl multi handle per run. Send creates a Transfer and adds it to
 * that handle, and PollAll moves them all on, during which curl passes body bytes to Receive.
 * TakeFinished then collects the results, and Finish completes each response and calls its
 * callback, so callbacks run from PollAll and not from Send. The run state holds only weak
 * references, which is why dropping the caller's handle cancels a request.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>

#include "engine/base/RunState.h"

namespace zyla {
namespace {

class Transfer;

// Shared with the transfers, whose handles may outlast the run.
using Multi = std::shared_ptr<CURLM>;

// The multi handle stays null until the first Send. Entries in running may have expired, and
// PollAll clears those out.
struct Transfers {
  Multi multi;
  std::vector<std::weak_ptr<Transfer>> running;
};

// curl keeps pointers to this object, its header list and its post body, so a Transfer must stay
// at one address while its easy handle lives.
class Transfer final : public HttpRequest {
 public:
  Transfer(Multi aMulti, Options aOptions, Callback<const HttpResponse&> aOnDone)
      : multi(std::move(aMulti)), options(std::move(aOptions)), onDone(std::move(aOnDone)) {
    for (const std::string& lHeader : options.headers) {
      // Append returns the head of the list, so the old head is released first; otherwise reset
      // would free the list that was just extended.
      headers.reset(curl_slist_append(headers.release(), lHeader.c_str()));
    }
    Configure();
    curl_multi_add_handle(multi.get(), easy.get());
  }
  // After Finish the handle is already out of the multi, and removing it again does nothing.
  ~Transfer() override { curl_multi_remove_handle(multi.get(), easy.get()); }

  bool IsDone() const override { return isDone; }
  int64_t DownloadedBytes() const override { return std::ssize(response.body); }
  const HttpResponse& Response() const override { return response; }

  float Progress() const override {
    if (isDone) return 1;
    curl_off_t lLength = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &lLength);
    // The length is not positive until the server has announced one, and progress stays 0 until
    // then. With 500 of 2,000 bytes it is 0.25.
    return lLength > 0 ? std::min(1.0F, static_cast<float>(DownloadedBytes()) / static_cast<float>(lLength)) : 0;
  }

  bool Uses(const CURL* aEasy) const { return easy.get() == aEasy; }

  void Finish(CURLcode aResult) {
    long lStatus = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &lStatus);
    curl_multi_remove_handle(multi.get(), easy.get());
    response.status = static_cast<int>(lStatus);
    response.timedOut = aResult == CURLE_OPERATION_TIMEDOUT;
    if (aResult != CURLE_OK) response.error = curl_easy_strerror(aResult);
    // Receive's refusal reaches curl as a general write error, so this comes after the line above
    // to put the clearer reason in its place.
    if (response.tooLarge) response.RefuseAsTooLarge(options.largestBody);
    isDone = true;
    // The callback is moved out before it runs and destroyed afterwards. One that captured its own
    // request handle would otherwise keep the request alive for good.
    std::exchange(onDone, {})(response);
  }

 private:
  void Configure() {
    CURL* lEasy = easy.get();
    curl_easy_setopt(lEasy, CURLOPT_URL, options.url.c_str());
    curl_easy_setopt(lEasy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(lEasy, CURLOPT_HTTPHEADER, headers.get());
    // A redirect would carry our headers, tickets among them, to another host.
    curl_easy_setopt(lEasy, CURLOPT_FOLLOWLOCATION, options.headers.empty() ? 1L : 0L);
    curl_easy_setopt(lEasy, CURLOPT_MAXREDIRS, 8L);
    // 2.5 seconds become 2500, and 0 stays 0, which curl takes as no limit.
    curl_easy_setopt(lEasy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeoutSeconds * 1000));
    curl_easy_setopt(lEasy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(lEasy, CURLOPT_WRITEDATA, this);
    if (options.postBody.empty()) return;
    // curl does not copy these bytes, so they must stay in options. The size is given separately,
    // so a body may contain zero bytes.
    curl_easy_setopt(lEasy, CURLOPT_POSTFIELDS, options.postBody.data());
    curl_easy_setopt(lEasy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options.postBody.size()));
  }

  // Taking fewer bytes than were offered ends the transfer.
  static size_t Receive(char* aBytes, size_t aSize, size_t aCount, void* aTransfer) {
    Transfer& lTransfer = *static_cast<Transfer*>(aTransfer);
    std::string& lBody = lTransfer.response.body;
    const size_t lSize = aSize * aCount;
    const int64_t lLargest = lTransfer.options.largestBody;
    // Checked before appending: with a bound of 1,000 and 900 bytes held, 100 more are taken, but
    // 101 end the transfer.
    if (lLargest > 0 && std::ssize(lBody) + static_cast<int64_t>(lSize) > lLargest) {
      lTransfer.response.tooLarge = true;
      return 0;
    }
    lBody.append(aBytes, lSize);
    return lSize;
  }

  // Members are destroyed from the last to the first, so the easy handle goes before the headers
  // and options it points to, and the multi handle goes last.
  Multi multi;
  Options options;
  Callback<const HttpResponse&> onDone;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
  HttpResponse response;
  bool isDone = false;
};

// Listed before any callback runs, since those may send and cancel requests.
std::vector<std::pair<std::weak_ptr<Transfer>, CURLcode>> TakeFinished(Transfers& aTransfers) {
  std::vector<std::pair<std::weak_ptr<Transfer>, CURLcode>> lFinished;
  int lLeft = 0;
  while (const CURLMsg* lMessage = curl_multi_info_read(aTransfers.multi.get(), &lLeft)) {
    // The lock is used unchecked, which relies on PollAll having erased the expired entries just
    // before.
    const auto lFound = std::ranges::find_if(
        aTransfers.running, [&](const auto& aTransfer) { return aTransfer.lock()->Uses(lMessage->easy_handle); });
    if (lFound == aTransfers.running.end()) continue;
    // The result is copied because curl's message does not outlive the handle's removal in Finish.
    lFinished.emplace_back(*lFound, lMessage->data.result);
    aTransfers.running.erase(lFound);
  }
  return lFinished;
}

}  // namespace

void HttpResponse::RefuseAsTooLarge(int64_t aLargestBody) {
  tooLarge = true;
  error = fmt::format("The answer is larger than {} bytes", aLargestBody);
  body.clear();
}

std::shared_ptr<HttpRequest> HttpRequest::Send(Options aOptions, Callback<const HttpResponse&> aOnDone) {
  Transfers& lTransfers = RunState<Transfers>();
  if (!lTransfers.multi) lTransfers.multi = Multi(curl_multi_init(), curl_multi_cleanup);
  auto lTransfer = std::make_shared<Transfer>(lTransfers.multi, std::move(aOptions), std::move(aOnDone));
  lTransfers.running.push_back(lTransfer);
  return lTransfer;
}

void HttpRequest::PollAll() {
  Transfers& lTransfers = RunState<Transfers>();
  std::erase_if(lTransfers.running, [](const auto& aTransfer) { return aTransfer.expired(); });
  // Also covers a run that has sent nothing, where the multi handle is still null.
  if (lTransfers.running.empty()) return;

  int lStillRunning = 0;
  curl_multi_perform(lTransfers.multi.get(), &lStillRunning);
  for (const auto& [lTransfer, lResult] : TakeFinished(lTransfers)) {
    // An earlier callback in this loop may have dropped this request, which then gets no callback.
    // Holding it here lets its own callback drop the last outside handle.
    if (const auto lHeld = lTransfer.lock()) lHeld->Finish(lResult);
  }
}

}  // namespace zyla
