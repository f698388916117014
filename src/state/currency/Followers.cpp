/*
 * Raises the player's social rank as followers come in. AddValue changes the amount, then
 * HasRankIncreased climbs through socialRanks, which must be ordered by rising threshold, and
 * collects the items granted on the way. Listeners get one event per call, however many ranks were
 * gained.
 */
#include "state/currency/Followers.h"

#include <algorithm>

#include "engine/Engine.h"
#include "state/PersistentGameData.h"

namespace zyla {

void SocialRank::Describe(Type<SocialRank> aType) {
  aType.Field("rankLetter", &SocialRank::rankLetter)
      .Field("rankTitle", &SocialRank::rankTitle)
      .Field("followerThreshold", &SocialRank::followerThreshold)
      .Field("rewardItemId", &SocialRank::rewardItemId);
}

// Ranks by place in rankLetters, as the alphabet would not do: S is at 5 and A at 4, so S against
// A gives 1.
int SocialRank::Compare(char aRankLetter, char aOtherRankLetter) {
  const size_t lRank = rankLetters.find(aRankLetter);
  const size_t lOtherRank = rankLetters.find(aOtherRankLetter);
  if (lRank == std::string_view::npos || lOtherRank == std::string_view::npos) {
    throw Error(
        fmt::format("One of the rank letters being compared is invalid: ({0}, {1})", aRankLetter, aOtherRankLetter));
  }
  if (lRank == lOtherRank) return 0;
  return lRank < lOtherRank ? -1 : 1;
}

void Followers::Describe(Type<Followers> aType) {
  VirtualCurrency::Describe(aType);
  aType.Field("socialRanks", &Followers::socialRanks);
}

bool Followers::AddValue(int aAmount) {
  // The amount has to change first, since the rank check reads Value().
  VirtualCurrency::AddValue(aAmount);
  std::vector<std::string> lGrantedItems;
  if (HasRankIncreased(lGrantedItems)) OnSocialRankIncreased.Raise(lGrantedItems);
  return true;
}

bool Followers::HasRankIncreased(std::vector<std::string>& aGrantedItems) {
  const int lRankBefore = currentRankIndex;
  // At the top NextFollowerThreshold returns that rank's own threshold, so the index test is what
  // ends the climb. With thresholds 0, 100 and 500, going from 0 to 600 followers gains two ranks.
  while (currentRankIndex + 1 < TotalRanks() && Value() >= NextFollowerThreshold()) {
    const SocialRank& lOld = socialRanks[currentRankIndex];
    const SocialRank& lNew = socialRanks[++currentRankIndex];
    Log::Info("[Followers] - Rank increased from {0} ({1}) to {2} ({3})", lOld.rankLetter, lOld.rankTitle,
              lNew.rankLetter, lNew.rankTitle);
    UnlockableContentSaveData& lOwned = PersistentGameData::Instance()->UnlockableContent();
    // An item that was not added is left out of the list, so a rank can rise with the list empty.
    if (lOwned.TryAddUnlockableContent({.id = lNew.rewardItemId, .isNew = true})) {
      aGrantedItems.push_back(lNew.rewardItemId);
    }
  }
  return currentRankIndex > lRankBefore;
}

// Sets the rank without granting items or raising the event.
bool Followers::SetCurrentRankIndex(int aIndex) {
  if (aIndex < 0 || aIndex >= TotalRanks()) return false;
  currentRankIndex = aIndex;
  return true;
}

int Followers::NextFollowerThreshold() const {
  return socialRanks.at(std::min(currentRankIndex + 1, TotalRanks() - 1)).followerThreshold;
}

// An unknown letter gives 0, the same as the lowest rank.
float Followers::GetRankAsPercentage(char aRankLetter) const {
  const auto lRank = std::ranges::find(socialRanks, aRankLetter, &SocialRank::RankLetter);
  return lRank == socialRanks.end() ? 0 : RankFraction(static_cast<int>(lRank - socialRanks.begin()));
}

float Followers::RankFraction(int aIndex) const {
  // Of six ranks, index 2 gives 2 / 5 = 0.4. The floor of 1 avoids dividing by zero when there is
  // a single rank.
  return static_cast<float>(aIndex) / static_cast<float>(std::max(TotalRanks() - 1, 1));
}

}  // namespace zyla
