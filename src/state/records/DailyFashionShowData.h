// The fashion show's styles of the day with what each pays, and the posts of every show so far.
#pragma once

#include <string>
#include <vector>

#include "state/catalogue/UnlockableContent.h"
#include "state/currency/Currencies.h"
#include "state/records/SaveRecord.h"
#include "state/records/SocialMediaSaveData.h"

namespace zyla {

struct FashionShowReward {
  static void Describe(Type<FashionShowReward> aType);
  void ProcessReward() const;

  Currencies currency = Currencies::LIVES;
  int amount = 0;
};

class FashionShowSocialData : public SocialMediaSaveDataBase {
 public:
  static void Describe(Type<FashionShowSocialData> aType);

  FashionShowSocialData() = default;
  FashionShowSocialData(int aMessageId, std::vector<FashionShowReward> aRewards, std::string_view aPngBytes);

  int messageId = 0;
  std::vector<FashionShowReward> rewards;  // the followers first
};

class DailyFashionShowData : public SaveRecord {
 public:
  using Reward = FashionShowReward;
  static constexpr int CATEGORIES_MAX = 3;

  struct StyleRewardPair {
    static void Describe(Type<StyleRewardPair> aType);

    Style style = Style::SIMPLE;
    Reward reward;
  };

  static void Describe(Type<DailyFashionShowData> aType);

  // Draws one to three different styles, each with one of the rewards.
  void OnDailyReset(const std::vector<Reward>& aPossibleRewards);
  const std::vector<StyleRewardPair>& StyleRewardPairs() const { return styleRewardPairs; }

  bool DailyCompletion() const { return dailyCompletion; }
  void MarkDailyCompletion();

  // Oldest first.
  const std::vector<FashionShowSocialData>& SocialMediaPosts() const { return socialMediaPosts; }
  void AddSocialMediaPost(FashionShowSocialData aPost);

  // Set while the player dresses for a show; it holds back the daily reset. Not saved.
  bool fashionShowInSession = false;

 private:
  void DropUnknownEntries();

  bool dailyCompletion = false;
  std::vector<FashionShowSocialData> socialMediaPosts;
  std::vector<StyleRewardPair> styleRewardPairs;
};

}  // namespace zyla
