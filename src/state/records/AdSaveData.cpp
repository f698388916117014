/*
 * Writes each ad's date as text and announces it, and clears what counts for one day only.
 */
#include "state/records/AdSaveData.h"

#include "engine/data/Type.h"

namespace zyla {

void AdSaveData::Describe(Type<AdSaveData> aType) {
  aType.Field("monteRewardClaimed", &AdSaveData::monteRewardClaimed)
      .Count("totalZylaBucksAdsWatchedToday", &AdSaveData::totalZylaBucksAdsWatchedToday)
      .Field("zylaBucksAdWatched", &AdSaveData::zylaBucksAdWatched)
      .Field("match3ContinueAdWatched", &AdSaveData::match3ContinueAdWatched)
      .Field("streetGoalAdWatched", &AdSaveData::streetGoalAdWatched)
      .Field("outOfLivesAdWatched", &AdSaveData::outOfLivesAdWatched);
}

// The four dates stay, so the time since an ad was watched can still be told after the daily
// reset.
void AdSaveData::ResetDailyAdsWatchedTotal() {
  monteRewardClaimed = false;
  totalZylaBucksAdsWatchedToday = 0;
}

void AdSaveData::Stamp(std::string& aField, DateTime aDate) {
  // Stored before the event, so listeners read the new date.
  aField = aDate.ToString();
  OnDataChanged.Raise();
}

}  // namespace zyla
