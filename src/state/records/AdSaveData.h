// When each kind of rewarded ad was last watched, and today's counts.
#pragma once

#include <string>

#include "state/records/SaveRecord.h"

namespace zyla {

class AdSaveData : public SaveRecord {
 public:
  static void Describe(Type<AdSaveData> aType);

  // The earliest date for one never watched.
  DateTime ZylaBucksAdWatched() const { return ReadStoredDate(zylaBucksAdWatched); }
  DateTime Match3ContinueAdWatched() const { return ReadStoredDate(match3ContinueAdWatched); }
  DateTime StreetGoalAdWatched() const { return ReadStoredDate(streetGoalAdWatched); }
  DateTime OutOfLivesAdWatched() const { return ReadStoredDate(outOfLivesAdWatched); }
  void SetZylaBucksAdWatched(DateTime aDate) { Stamp(zylaBucksAdWatched, aDate); }
  void SetMatch3ContinueAdWatched(DateTime aDate) { Stamp(match3ContinueAdWatched, aDate); }
  void SetStreetGoalAdWatched(DateTime aDate) { Stamp(streetGoalAdWatched, aDate); }
  void SetOutOfLivesAdWatched(DateTime aDate) { Stamp(outOfLivesAdWatched, aDate); }

  bool MonteRewardClaimed() const { return monteRewardClaimed; }
  int TotalZylaBucksAdsWatchedToday() const { return totalZylaBucksAdsWatchedToday; }

  // These three raise no event: the caller marks the game state dirty.
  void MarkMonteAsClaimed() { monteRewardClaimed = true; }
  void AddZylaBucksAdsWatchedToday() { ++totalZylaBucksAdsWatchedToday; }
  void ResetDailyAdsWatchedTotal();

 private:
  void Stamp(std::string& aField, DateTime aDate);

  bool monteRewardClaimed = false;
  int totalZylaBucksAdsWatchedToday = 0;
  std::string zylaBucksAdWatched;
  std::string match3ContinueAdWatched;
  std::string streetGoalAdWatched;
  std::string outOfLivesAdWatched;
};

}  // namespace zyla
