// The game's general popup for rewards received, with one card for each. It only shows them: the caller pays. The
// template is "story/RewardsPopup"; the home screen has one inside "story/Interface".
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"
#include "shell/panels/OpenCloseComponentBase.h"
#include "state/records/GoalRewardsData.h"
#include "state/records/Products.h"

namespace zyla {

class BoolValueSO;
class Template;
class UIChatterboxRewardContainer;

class UIChatterboxRewardsPopup : public OpenCloseComponentBase {
 public:
  static void Describe(Type<UIChatterboxRewardsPopup> aType);

  // These fill the popup and leave opening it, directly or through the menu stack, to the caller. aShowCurrencyUI shows
  // the home screen's followers and bucks above the popup.
  void Initialize(const GoalRewardsData& aRewardsData, bool aShowCurrencyUI);
  void Initialize(const std::vector<RewardGroup>& aRewards, bool aShowCurrencyUI);
  void Initialize(const GoalRewardsData::CurrencyReward& aCurrencyReward, bool aShowCurrencyUI);
  void InitializeBankReward(const GoalRewardsData::CurrencyReward& aCurrencyReward, bool aShowCurrencyUI);
  void Initialize(const std::vector<std::string>& aRewardIds, bool aShowCurrencyUI, bool aShowCounter, bool aShowTitle);
  // A live event's tier. Without aClear its cards join those that are there.
  void InitializeTier(const std::vector<RewardGroup>& aTierRewards, bool aClear);

  // These two also open it: the items of a flash sale, and a purchase.
  void Initialize(const std::vector<FashionOffer>& aUnlockedItems, int aRefundedValue, bool aShowCurrencyUI);
  void InitializePurchase(const std::vector<RewardGroup>& aPurchaseRewards,
                          const std::vector<std::string>& aBonusItemGuids, bool aShowCurrencyUI);

  void Clear();
  // For the next opening only: the held counters leave the home screen's top row for the spots beside the ribbon, as
  // over another popup they would cover its ribbon.
  void HoldCountersBesideRibbon() { holdsCountersBesideRibbon = true; }

 private:
  // One of the home screen's counters, which the popup holds while it is open.
  struct BorrowedCounter {
    void MoveInto(const Ref<Object>& aCounter, const Ref<Object>& aHolder, const Ref<Object>& aSpot);
    void GiveBack();

    Ref<Object> counter;
    Ref<Object> parent;
    int siblingIndex = 0;
    Vec2 position;
  };

  void OnCreate() override;
  void PrepareOpen() override;
  void FinalizeClose() override;
  void Collect();
  void Reset(bool aShowCurrencyUI, bool aShowTitle);
  void ShowExtras(bool aShowCurrencyUI, bool aShowTitle) const;
  UIChatterboxRewardContainer& AddCard();
  void AddCurrencies(const std::vector<RewardGroup>& aRewards, bool aCount);
  void AddItems(const std::vector<std::string>& aItemGuids, bool aShowCounter);
  void FitCards() const;
  void ResumeCounters() const;

  Asset<Template> rewardContainerTemplate;
  Asset<BoolValueSO> chatterboxRewardsActive;
  Ref<Object> followersElement;
  Ref<Object> bucksElement;
  Ref<Object> hudHolder;
  Ref<Object> followersSpot;
  Ref<Object> bucksSpot;
  bool holdsCountersBesideRibbon = false;
  Ref<Object> rewardsParent;
  Ref<Object> rewardTitleText;
  int cardsAtFullSize = 5;
  bool wasCollected = false;
  BorrowedCounter followers;
  BorrowedCounter bucks;
  std::vector<Ref<UIChatterboxRewardContainer>> rewardContainers;
};

}  // namespace zyla
