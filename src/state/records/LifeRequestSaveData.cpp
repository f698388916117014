/*
 * Keeps the requests for lives, one collection for each direction, and the one level attempt under
 * way. Whether a request may be replaced depends on its stored expiration date against the
 * server's time. An attempt is set by BeginAttempt and cleared by EndAttempt or by
 * TakeUnfinishedAttempt, which also hands it over.
 */
#include "state/records/LifeRequestSaveData.h"

#include "state/backend/PlayFabManager.h"
#include "state/records/StoredCollections.h"

namespace zyla {

void LifeRequest::Describe(Type<LifeRequest> aType) {
  aType.Field("requestId", &LifeRequest::requestId).Field("expirationDate", &LifeRequest::expirationDate);
}

void LevelAttempt::Describe(Type<LevelAttempt> aType) {
  aType.Field("level", &LevelAttempt::level)
      .Field("streetGoal", &LevelAttempt::streetGoal)
      .Field("infiniteLives", &LevelAttempt::infiniteLives);
}

void LifeRequestSaveData::Describe(Type<LifeRequestSaveData> aType) {
  aType.Field("sendLivesRequestsArray", &LifeRequestSaveData::sendLivesRequestsById)
      .Field("askForLivesRequestsArray", &LifeRequestSaveData::askForLivesRequestsById)
      .Field("livesPaidUntil", &LifeRequestSaveData::livesPaidUntil)
      .Field("levelAttempt", &LifeRequestSaveData::levelAttempt);
}

// There is room for one attempt, so an earlier one still stored is replaced.
void LifeRequestSaveData::BeginAttempt(const LevelAttempt& aAttempt) {
  levelAttempt = aAttempt;
  AnnounceIf(true);
}

// Clears the stored attempt while taking it, so a second call answers nothing and the same life is
// not charged twice.
std::optional<LevelAttempt> LifeRequestSaveData::TakeUnfinishedAttempt() {
  std::optional<LevelAttempt> lAttempt = std::exchange(levelAttempt, std::nullopt);
  AnnounceIf(lAttempt.has_value());
  return lAttempt;
}

// False for an unknown id as well, so it does not mean that the request is active. At the exact
// moment of expiration both this and IsRequestActive answer false.
bool LifeRequestSaveData::IsRequestExpired(RequestType aType, const std::string& aId) const {
  const LifeRequest* lRequest = Find(aType, aId);
  return lRequest && ReadStoredDate(lRequest->expirationDate) < PlayFabManager::ServerTime();
}

bool LifeRequestSaveData::IsRequestActive(RequestType aType, const std::string& aId) const {
  const LifeRequest* lRequest = Find(aType, aId);
  return lRequest && ReadStoredDate(lRequest->expirationDate) > PlayFabManager::ServerTime();
}

bool LifeRequestSaveData::TryAddOrUpdateRequest(RequestType aType, const LifeRequest& aRequest) {
  // Contains has to be asked too, because an unknown id counts as not expired and would otherwise
  // be refused.
  if (Contains(aType, aRequest.requestId) && !IsRequestExpired(aType, aRequest.requestId)) return false;
  RequestsOf(aType).Set(aRequest);
  return AnnounceIf(true);
}

LifeRequestSaveData::Requests& LifeRequestSaveData::RequestsOf(RequestType aType) {
  return aType == RequestType::SEND ? sendLivesRequestsById : askForLivesRequestsById;
}

// Makes the same choice as RequestsOf, which a const method cannot call; a new request type has to
// be added to both.
const LifeRequest* LifeRequestSaveData::Find(RequestType aType, const std::string& aId) const {
  return (aType == RequestType::SEND ? sendLivesRequestsById : askForLivesRequestsById).Find(aId);
}

}  // namespace zyla
