// Lives sent to and asked of friends. The game makes no such requests yet, but carries those that a save holds.
#pragma once

#include <string>
#include <vector>

#include "state/records/SaveRecord.h"

namespace zyla {

struct LifeRequest {
  static void Describe(Type<LifeRequest> aType);

  std::string requestId;
  std::string expirationDate;
};

class LifeRequestSaveData : public SaveRecord {
 public:
  enum class RequestType { SEND, ASK };
  static void Describe(Type<LifeRequestSaveData> aType);

  std::vector<LifeRequest> SendLivesRequests() const { return sendLivesRequestsById.Values(); }
  std::vector<LifeRequest> AskForLivesRequests() const { return askForLivesRequestsById.Values(); }

  bool Contains(RequestType aType, const std::string& aId) const { return Find(aType, aId) != nullptr; }
  bool IsRequestExpired(RequestType aType, const std::string& aId) const;
  bool IsRequestActive(RequestType aType, const std::string& aId) const;

  // Only an expired request is renewed.
  bool TryAddOrUpdateRequest(RequestType aType, const LifeRequest& aRequest);
  bool TryRemoveRequest(RequestType aType, const std::string& aId) { return AnnounceIf(RequestsOf(aType).Remove(aId)); }

  // The device's time up to which the lives have come back, as the save holds it: empty when unknown. The game state
  // sets it just before writing, and leaves the rest to the lives (Lives::PaidUntil).
  std::string livesPaidUntil;

 private:
  using Requests = RecordMap<LifeRequest, &LifeRequest::requestId>;

  Requests& RequestsOf(RequestType aType);
  const LifeRequest* Find(RequestType aType, const std::string& aId) const;

  Requests sendLivesRequestsById;
  Requests askForLivesRequestsById;
};

}  // namespace zyla
