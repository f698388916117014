/*
 * Fills a popup with reward cards, opens and closes it, and borrows two counters while it is open.
 * The filling methods prepare the popup, mostly through Reset, and then add cards one at a time
 * through AddCard, which also rescales the row. PrepareOpen takes the counters and OnOpenComplete
 * starts the counting on the cards. FinalizeClose hands the counters back, and drops the cards if
 * Collect began the close.
 */
#include "story/rewards/UIChatterboxRewardsPopup.h"

#include "engine/Engine.h"
#include "foundation/values/ValueAssets.h"
#include "shell/audio/PlaySound.h"
#include "story/rewards/UIChatterboxRewardContainer.h"

namespace zyla {
namespace {

// Multiplies the counting speed of a bank reward's card; the other cards keep the default
// multiplier of 1.
constexpr float kBankCountingSpeed = 10;

}  // namespace

void UIChatterboxRewardsPopup::Describe(Type<UIChatterboxRewardsPopup> aType) {
  using Self = UIChatterboxRewardsPopup;
  OpenCloseComponentBase::Describe(aType);
  aType.Field("rewardContainerTemplate", &Self::rewardContainerTemplate)
      .Field("chatterboxRewardsActive", &Self::chatterboxRewardsActive)
      .Field("followersElement", &Self::followersElement)
      .Field("bucksElement", &Self::bucksElement)
      .Field("hudHolder", &Self::hudHolder)
      .Field("followersSpot", &Self::followersSpot)
      .Field("bucksSpot", &Self::bucksSpot)
      .Field("rewardsParent", &Self::rewardsParent)
      .Field("rewardTitleText", &Self::rewardTitleText)
      .Field("cardsAtFullSize", &Self::cardsAtFullSize)
      .Action("Collect", &Self::Collect);
}

void UIChatterboxRewardsPopup::Initialize(const GoalRewardsData& aRewardsData, bool aShowCurrencyUI) {
  Reset(aShowCurrencyUI, false);
  for (const auto& lReward : aRewardsData.currencies) AddCard().ShowCurrency(lReward.currencyType, lReward.value, true);
  AddItems(aRewardsData.items, true);
}

void UIChatterboxRewardsPopup::Initialize(const std::vector<RewardGroup>& aRewards, bool aShowCurrencyUI) {
  Reset(aShowCurrencyUI, false);
  AddCurrencies(aRewards, true);
}

void UIChatterboxRewardsPopup::Initialize(const GoalRewardsData::CurrencyReward& aCurrencyReward,
                                          bool aShowCurrencyUI) {
  Reset(aShowCurrencyUI, true);
  AddCard().ShowCurrency(aCurrencyReward.currencyType, aCurrencyReward.value, true);
}

void UIChatterboxRewardsPopup::InitializeBankReward(const GoalRewardsData::CurrencyReward& aCurrencyReward,
                                                    bool aShowCurrencyUI) {
  Reset(aShowCurrencyUI, true);
  AddCard().ShowCurrency(aCurrencyReward.currencyType, aCurrencyReward.value, true, kBankCountingSpeed);
}

void UIChatterboxRewardsPopup::Initialize(const std::vector<std::string>& aRewardIds, bool aShowCurrencyUI,
                                          bool aShowCounter, bool aShowTitle) {
  Reset(aShowCurrencyUI, aShowTitle);
  AddItems(aRewardIds, aShowCounter);
}

// Tier amounts appear at once, as aCount is false, and neither the currency bar nor the title is
// shown. With aClear false, AddCard goes on from the present cards, so the row's scale counts old
// and new together.
void UIChatterboxRewardsPopup::InitializeTier(const std::vector<RewardGroup>& aTierRewards, bool aClear) {
  ShowExtras(false, false);
  if (aClear) Clear();
  AddCurrencies(aTierRewards, false);
}

void UIChatterboxRewardsPopup::Initialize(const std::vector<FashionOffer>& aUnlockedItems, int aRefundedValue,
                                          bool aShowCurrencyUI) {
  Reset(aShowCurrencyUI, false);
  for (const FashionOffer& lOffer : aUnlockedItems) AddCard().ShowItem(lOffer.itemGuid, true);
  // A refund of 0 gets no card.
  if (aRefundedValue > 0) AddCard().ShowCurrency(Currencies::ZYLA_BUCKS, aRefundedValue, false);
  Open();
}

void UIChatterboxRewardsPopup::InitializePurchase(const std::vector<RewardGroup>& aPurchaseRewards,
                                                  const std::vector<std::string>& aBonusItemGuids,
                                                  bool aShowCurrencyUI) {
  Reset(aShowCurrencyUI, false);
  AddCurrencies(aPurchaseRewards, false);
  AddItems(aBonusItemGuids, true);
  Open();
}

void UIChatterboxRewardsPopup::Clear() {
  rewardsParent->DestroyChildren();
  rewardContainers.clear();
}

void UIChatterboxRewardsPopup::OnCreate() {
  OpenCloseComponentBase::OnCreate();
  // Added once here, this serves each later opening as well. Cards filled with aCount true depend
  // on it to start counting.
  OnOpenComplete.Add(this, &UIChatterboxRewardsPopup::ResumeCounters);
}

void UIChatterboxRewardsPopup::PrepareOpen() {
  OpenCloseComponentBase::PrepareOpen();
  // Going back runs Collect rather than a plain close, so that the cards are cleared afterwards.
  HoldBackAction({this, &UIChatterboxRewardsPopup::Collect});
  PlayUiSound("Reward");
  // Without the currency bar the counters stay on their screen, or they would vanish with the hidden bar.
  const bool lBesideRibbon = std::exchange(holdsCountersBesideRibbon, false);
  // The request for the spots has been used up by now, so an opening with a hidden bar does not
  // pass it on to a later one.
  if (!hudHolder->IsActiveSelf()) return;
  followers.MoveInto(followersElement, hudHolder, lBesideRibbon ? followersSpot : Ref<Object>());
  bucks.MoveInto(bucksElement, hudHolder, lBesideRibbon ? bucksSpot : Ref<Object>());
}

void UIChatterboxRewardsPopup::FinalizeClose() {
  OpenCloseComponentBase::FinalizeClose();
  SetActive(false);
  // The reverse of the order of taking, because each sibling index was recorded at its own taking.
  // If followers and bucks stood at 0 and 1 under one parent, bucks recorded 0 once followers had
  // left. Bucks returns to 0, then followers to 0, which pushes bucks back to 1; the other order
  // would swap them.
  bucks.GiveBack();
  followers.GiveBack();
  // When another menu of the stack has merely covered it, the cards are still to be seen.
  if (std::exchange(wasCollected, false)) Clear();
}

void UIChatterboxRewardsPopup::Collect() {
  // Must be set before Close, as FinalizeClose reads it to decide whether the cards go.
  wasCollected = true;
  chatterboxRewardsActive->SetValue(false);
  Close();
}

// A close that is still playing would take the new cards with it.
void UIChatterboxRewardsPopup::Reset(bool aShowCurrencyUI, bool aShowTitle) {
  if (IsClosing()) CloseImmediate();
  ShowExtras(aShowCurrencyUI, aShowTitle);
  Clear();
}

void UIChatterboxRewardsPopup::ShowExtras(bool aShowCurrencyUI, bool aShowTitle) const {
  hudHolder->SetActive(aShowCurrencyUI);
  // The title is optional, while hudHolder has to be set.
  if (rewardTitleText) rewardTitleText->SetActive(aShowTitle);
}

// The returned reference is to the card itself, not to an element of the vector, so it outlasts
// later growth of rewardContainers.
UIChatterboxRewardContainer& UIChatterboxRewardsPopup::AddCard() {
  rewardContainers.push_back(rewardContainerTemplate->Instantiate<UIChatterboxRewardContainer>(rewardsParent));
  FitCards();
  return *rewardContainers.back();
}

void UIChatterboxRewardsPopup::AddCurrencies(const std::vector<RewardGroup>& aRewards, bool aCount) {
  for (const RewardGroup& lReward : aRewards) AddCard().ShowCurrency(lReward.rewardType, lReward.value, aCount);
}

void UIChatterboxRewardsPopup::AddItems(const std::vector<std::string>& aItemGuids, bool aShowCounter) {
  for (const std::string& lGuid : aItemGuids) {
    // An empty id gets no card and so does not shrink the row.
    if (!lGuid.empty()) AddCard().ShowItem(lGuid, aShowCounter);
  }
}

// Up to cardsAtFullSize cards keep scale 1; beyond that the row shrinks in proportion, so 8 cards
// with a limit of 5 get 5 / 8 = 0.625. It runs after a card was added, which keeps the divisor
// above 0.
void UIChatterboxRewardsPopup::FitCards() const {
  rewardsParent->SetScale(
      std::min(1.0F, static_cast<float>(cardsAtFullSize) / static_cast<float>(rewardContainers.size())));
}

void UIChatterboxRewardsPopup::ResumeCounters() const {
  for (const auto& lCard : rewardContainers) lCard->ResumeCounter();
}

void UIChatterboxRewardsPopup::BorrowedCounter::MoveInto(const Ref<Object>& aCounter, const Ref<Object>& aHolder,
                                                         const Ref<Object>& aSpot) {
  // A counter already held is left alone: taking it again would record the popup's holder as its
  // home.
  if (!aCounter || counter) return;
  *this = {aCounter, aCounter->Parent(), aCounter->SiblingIndex(), aCounter->Position()};
  counter->SetParent(aHolder, Keep::World);
  if (!aSpot) return;
  // Its middle on the spot, whatever its pivot.
  const Vec2 lFromMiddle = counter->WorldPosition() - counter->WorldRect().Center();
  // With the pivot at x 100 and the middle at x 120, lFromMiddle is -20. A spot at x 300 then puts
  // the pivot at 280 and the middle on 300.
  counter->SetWorldPosition(aSpot->WorldPosition() + lFromMiddle);
}

void UIChatterboxRewardsPopup::BorrowedCounter::GiveBack() {
  // If the counter or its old parent is null nothing moves, but the record is still emptied so
  // that MoveInto can take a counter again.
  if (counter && parent) {
    counter->SetParent(parent, Keep::World);
    counter->SetSiblingIndex(siblingIndex);
    counter->SetPosition(position);
  }
  *this = {};
}

}  // namespace zyla
