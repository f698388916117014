/*
 * Draws the day's styles and rewards, records whether the day's show is done and collects the
 * posts. A daily reset replaces the pairs and clears the completion but leaves the posts alone.
 * Each of these changes raises OnDataChanged, and entries with unknown numbers are removed once a
 * save has been read.
 */
#include "state/records/DailyFashionShowData.h"

#include "engine/Engine.h"
#include "engine/platform/Random.h"
#include "state/PersistentGameData.h"

namespace zyla {

void FashionShowReward::Describe(Type<FashionShowReward> aType) {
  aType.Field("currency", &FashionShowReward::currency).Field("amount", &FashionShowReward::amount);
}

// Pays at once into the running game's state and keeps no record of it, so a second call pays a
// second time.
void FashionShowReward::ProcessReward() const { PersistentGameData::Instance()->Pay(currency, amount); }

void FashionShowSocialData::Describe(Type<FashionShowSocialData> aType) {
  SocialMediaSaveDataBase::Describe(aType);
  aType.Field("messageId", &FashionShowSocialData::messageId).Field("rewards", &FashionShowSocialData::rewards);
}

FashionShowSocialData::FashionShowSocialData(int aMessageId, std::vector<FashionShowReward> aRewards,
                                             std::string_view aPngBytes)
    : SocialMediaSaveDataBase(aPngBytes), messageId(aMessageId), rewards(std::move(aRewards)) {}

void DailyFashionShowData::StyleRewardPair::Describe(Type<StyleRewardPair> aType) {
  aType.Field("style", &StyleRewardPair::style).Field("reward", &StyleRewardPair::reward);
}

void DailyFashionShowData::Describe(Type<DailyFashionShowData> aType) {
  aType.Field("dailyCompletion", &DailyFashionShowData::dailyCompletion)
      .Field("socialMediaPosts", &DailyFashionShowData::socialMediaPosts)
      .Field("styleRewardPairs", &DailyFashionShowData::styleRewardPairs)
      .AfterRead(&DailyFashionShowData::DropUnknownEntries);
}

// Without possible rewards the loop never runs: the day then has no styles, but the old pairs are
// still gone and the event is still raised.
void DailyFashionShowData::OnDailyReset(const std::vector<Reward>& aPossibleRewards) {
  dailyCompletion = false;
  styleRewardPairs.clear();
  Random& lRandom = Random::Shared();
  std::vector<Style> lCandidates = EnumValues<Style>();
  std::vector<std::string> lTexts;
  // The upper end of Range is exclusive, hence the + 1: Range(1, 4) gives 1, 2 or 3. Style needs
  // at least that many values, as each round uses one up.
  for (int lLeft = lRandom.Range(1, CATEGORIES_MAX + 1); lLeft > 0 && !aPossibleRewards.empty(); --lLeft) {
    const auto lStyle = lCandidates.begin() + lRandom.Range(0, static_cast<int>(lCandidates.size()));
    // Rewards are not removed after a draw, so two styles may pay the same.
    const Reward& lReward = aPossibleRewards[lRandom.Range(0, static_cast<int>(aPossibleRewards.size()))];
    styleRewardPairs.push_back({*lStyle, lReward});
    lTexts.push_back(fmt::format("[{},({} x{})]", *lStyle, lReward.currency, lReward.amount));
    // Keeps a style from being drawn twice. It has to come last, because erasing invalidates
    // lStyle, which the lines above still read.
    lCandidates.erase(lStyle);
  }
  Log::Info("{}", Join(lTexts, ","));
  OnDataChanged.Raise();
}

// Only the first call after a reset announces a change; later ones find the flag already set.
void DailyFashionShowData::MarkDailyCompletion() { AnnounceIf(!std::exchange(dailyCompletion, true)); }

void DailyFashionShowData::AddSocialMediaPost(FashionShowSocialData aPost) {
  socialMediaPosts.push_back(std::move(aPost));
  OnDataChanged.Raise();
}

// The screens look up pictures by these numbers.
void DailyFashionShowData::DropUnknownEntries() {
  // An unknown style or currency costs the whole pair, since neither half is of use alone.
  size_t lDropped = std::erase_if(styleRewardPairs, [](const StyleRewardPair& aPair) {
    return !IsDefined(aPair.style) || !IsDefined(aPair.reward.currency);
  });
  for (FashionShowSocialData& lPost : socialMediaPosts) {
    // A post loses just its unknown rewards and stays in the list, even if none are left.
    lDropped += std::erase_if(lPost.rewards, [](const Reward& aReward) { return !IsDefined(aReward.currency); });
  }
  if (lDropped > 0)
    Log::Warning("[Daily Fashion Show] - Skipping {} saved rewards of an unknown style or currency.", lDropped);
}

}  // namespace zyla
