// Web requests that never block. Only http and https are spoken and certificates are verified. A request runs for as
// long as its handle is held, and finishes on a later frame; dropping the handle cancels it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Callback.h"

namespace zyla {

struct HttpResponse {
  bool IsSuccess() const { return error.empty() && status >= 200 && status < 300; }
  // Fails the answer for going past aLargestBody bytes, and drops what had arrived of it.
  void RefuseAsTooLarge(int64_t aLargestBody);

  int status = 0;     // 0 when no server answered
  std::string error;  // why the transfer failed or was cut short
  bool timedOut = false;
  bool tooLarge = false;  // the answer went past Options::largestBody
  std::string body;
};

class HttpRequest {
 public:
  struct Options {
    std::string url;
    std::string postBody;  // a POST unless empty
    std::vector<std::string> headers;
    float timeoutSeconds = 0;  // none when 0
    int64_t largestBody = 0;   // bytes of the answer beyond which the transfer fails; no bound when 0
  };

  static std::shared_ptr<HttpRequest> Send(Options aOptions, Callback<const HttpResponse&> aOnDone = {});

  // Moves all transfers on. The Runtime calls it once a frame.
  static void PollAll();

  virtual ~HttpRequest() = default;
  virtual bool IsDone() const = 0;
  virtual int64_t DownloadedBytes() const = 0;
  virtual float Progress() const = 0;
  virtual const HttpResponse& Response() const = 0;
};

}  // namespace zyla
