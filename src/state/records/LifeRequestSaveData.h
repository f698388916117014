// Lives sent to and asked of friends. The game makes no such requests yet, but carries those that a save holds. It
// also holds the level attempt under way, whose life is owed if the game ends before the attempt does.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "state/records/SaveRecord.h"

namespace zyla {

struct LifeRequest {
  static void Describe(Type<LifeRequest> aType);

  std::string requestId;
  std::string expirationDate;
};

// From the moment a level is laid out until it is won or its life is taken.
struct LevelAttempt {
  static void Describe(Type<LevelAttempt> aType);

  int level = 0;
  bool streetGoal = false;     // which keeps the win streak
  bool infiniteLives = false;  // which spare the life
};

class LifeRequestSaveData : public SaveRecord {
 public:
  enum class RequestType { SEND, ASK };
  static void Describe(Type<LifeRequestSaveData> aType);

  void BeginAttempt(const LevelAttempt& aAttempt);
  void EndAttempt() { AnnounceIf(std::exchange(levelAttempt, std::nullopt).has_value()); }
  // The attempt that a save left unfinished, which ends with this.
  std::optional<LevelAttempt> TakeUnfinishedAttempt();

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
  std::optional<LevelAttempt> levelAttempt;
};

}  // namespace zyla
