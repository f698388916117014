// The client of a hosted title. Each call is a POST to <address>/Client/<call>.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "services/backend/Backend.h"

namespace zyla {

class HttpRequest;

class HostedBackend : public Backend {
 public:
  // Empty for an id that is not just letters and digits. Every call to that address fails.
  static std::string AddressOf(const std::string& aTitleId);

  // No call of the game is answered with more; a larger answer is a failed call.
  static constexpr int64_t kLargestAnswer = int64_t{16} << 20;

  explicit HostedBackend(std::string aAddress) : address(std::move(aAddress)) {}

 private:
  void Send(const std::string& aName, const Json& aRequest, const std::string& aTicket, OnAnswer aOnAnswer) override;

  std::string address;
  std::vector<std::shared_ptr<HttpRequest>> requests;
};

}  // namespace zyla
