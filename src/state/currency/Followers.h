// The player's followers and the social rank they have earned. Each new rank gives an item; losing followers never
// lowers it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/currency/VirtualCurrency.h"

namespace zyla {

struct SocialRank {
  static constexpr std::string_view rankLetters = "EDCBAS";  // lowest first
  static void Describe(Type<SocialRank> aType);

  // -1, 0 or 1. Throws for a letter that is no rank.
  static int Compare(char aRankLetter, char aOtherRankLetter);
  char RankLetter() const { return rankLetter[0]; }

  std::string rankLetter = "E";
  std::string rankTitle;
  int followerThreshold = 0;
  std::string rewardItemId;
};

class Followers : public VirtualCurrency {
 public:
  static void Describe(Type<Followers> aType);

  bool AddValue(int aAmount) override;

  int CurrentRankIndex() const { return currentRankIndex; }
  // False, and no change, when there is no such rank.
  bool SetCurrentRankIndex(int aIndex);
  const SocialRank& CurrentRank() const { return socialRanks.at(currentRankIndex); }
  const std::vector<SocialRank>& SocialRanks() const { return socialRanks; }
  int TotalRanks() const { return static_cast<int>(socialRanks.size()); }
  // At the top rank, that rank's own.
  int NextFollowerThreshold() const;

  // From 0 at the lowest rank to 1 at the top.
  float GetRankAsPercentage() const { return RankFraction(currentRankIndex); }
  float GetRankAsPercentage(char aRankLetter) const;

  Event<const std::vector<std::string>& /*granted item ids*/> OnSocialRankIncreased;

 private:
  bool HasRankIncreased(std::vector<std::string>& aGrantedItems);
  float RankFraction(int aIndex) const;

  std::vector<SocialRank> socialRanks{SocialRank()};
  int currentRankIndex = 0;
};

}  // namespace zyla
