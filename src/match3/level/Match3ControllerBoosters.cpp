// The boosters that come into a level: those the player chose or buys, and the win streak's.
#include "engine/Engine.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/data/BoosterRewards.h"
#include "match3/level/LevelSupport.h"
#include "match3/level/Match3Controller.h"
#include "match3/level/hud/Match3UI.h"
#include "match3/level/hud/UIWinStreakBadge.h"
#include "shell/agegate/AgeGateMenuController.h"
#include "shell/audio/PlaySound.h"
#include "state/PersistentGameData.h"
#include "state/analytics/AnalyticsManager.h"

namespace zyla {
namespace {

// The index counts within its own list, so the same number names different currencies depending on
// isElite. The save must exist here, because it is dereferenced without a test.
VirtualCurrency& CurrencyOf(const BoosterOffer& aOffer) {
  PersistentGameData& lGame = *PersistentGameData::Instance();
  return aOffer.isElite ? *lGame.EliteBoosters().at(aOffer.index) : *lGame.Boosters().at(aOffer.index);
}

}  // namespace

// The result is positional: entry i belongs to slot i, and a slot that was not chosen keeps an
// empty string instead of being left out. Without a save the whole list is empty.
std::vector<std::string> Match3Controller::GetBonusBoosters() const {
  if (!PersistentGameData::Instance()) return {};
  std::vector<std::string> lGuids(PreLevelBoosters::kCount);
  for (int i = 0; i < PreLevelBoosters::kCount; ++i) {
    if (PreLevelBoosters::Chosen(i)) lGuids[i] = PreLevelBoosters::DrawGuid(i, *entityDataList);
  }
  return lGuids;
}

void Match3Controller::ClearBoosterBonuses(bool aSpend) {
  const auto lGame = PersistentGameData::Instance();
  if (!lGame) return;
  for (int i = 0; i < PreLevelBoosters::kCount; ++i) {
    // The choice is cleared as it is read, so a second call finds nothing left to spend. With
    // aSpend false the choice is dropped and the player keeps the booster, which is how
    // BeginLeaving uses it.
    if (!std::exchange(PreLevelBoosters::Chosen(i), false)) continue;
    if (aSpend) lGame->Boosters()[i]->SubtractValue(1);
    ui->ToggleBonusBooster(i, false);
  }
  lGame->MarkDirty();
}

void Match3Controller::ToggleBoosterBonus(int aSlot) {
  if (!PersistentGameData::Instance() || aSlot < 0 || aSlot >= PreLevelBoosters::kCount) return;
  bool& lChosen = PreLevelBoosters::Chosen(aSlot);
  // A chosen slot turns off whatever the stock; an unchosen one turns on only if at least one is
  // owned.
  lChosen = !lChosen && PreLevelBoosters::Owned(aSlot) > 0;
  ui->ToggleBonusBooster(aSlot, lChosen);
  if (!lChosen) SetBoosterUpsell(PreLevelBoosters::Offer(aSlot, *boosterCost));
}

void Match3Controller::SetBoosterUpsell(BoosterOffer aOffer) {
  // The offer is kept because PurchaseBooster reads it later, when the player confirms. From here
  // on only the member may be read, since aOffer has been moved from.
  boosterUpsell = std::move(aOffer);
  ui->SetBoosterUpsell(CurrencyOf(boosterUpsell).Icon(), boosterUpsell);
  ui->OpenMenu("Upsell");
}

void Match3Controller::SetEliteBoosterUpsell(int aCost, int aAwarded, int aIndex, const std::string& aName) {
  SetBoosterUpsell({aCost, aAwarded, aIndex, aName, true});
}

void Match3Controller::PurchaseBooster() {
  PersistentGameData& lGame = *PersistentGameData::Instance();
  // The balance is tested before anything changes. At a cost of 100, a balance of 99 opens the
  // store and a balance of 100 buys and leaves 0.
  if (lGame.ZylaBucks().Value() < boosterUpsell.cost) return OpenStore();
  VirtualCurrency& lBought = CurrencyOf(boosterUpsell);
  lGame.ZylaBucks().SubtractValue(boosterUpsell.cost);
  lBought.AddValue(boosterUpsell.awarded);
  lGame.MarkDirty();
  if (boosterUpsell.isElite) {
    AnalyticsManager::LogEvent("elite_booster_earned",
                               {{"elite_booster_name", lBought.DisplayName()}, {"match_3_level", lGame.match3Level}});
  }
  PlayUiSound("Purchase");
  ui->RefreshAllCurrency();
  ui->OpenPreviousMenu();
}

void Match3Controller::OpenStore() {
  const Callback<> lOpen(this, [this] { ui->OpenMenu("Store"); });
  const auto lGame = PersistentGameData::Instance();
  if (!lGame || !lGame->isKid) return lOpen();
  ui->AgeGate()->PrimeAgeGate(lOpen, {}, {}, true);
  ui->OpenMenu("AgeGate");
}

void Match3Controller::TryProcessWinStreakBonuses(float aInitialDelay) {
  if (!IsWinStreakAtStake() || winStreakReward.IsRunning() || outcome != Outcome::Undecided) return;
  const auto lReward = WinStreakRewardData::TryGetRewardForStreak(PersistentGameData::Instance()->winStreak);
  if (lReward) winStreakReward = StartRoutine(RewardWinStreak(aInitialDelay, *lReward));
}

// The reward is taken by value because the routine outlives the local in
// TryProcessWinStreakBonuses that it came from.
Routine Match3Controller::RewardWinStreak(float aInitialDelay, WinStreakRewardData aReward) {
  const auto lIsBoardReady = [this] { return gameBoard->CurrentState() == Match3GameBoard::State::WaitingOnInput; };
  // The delay applies only when the board is already waiting for input; otherwise the wait for the
  // board takes its place.
  if (lIsBoardReady() && aInitialDelay > 0) {
    co_await Seconds(aInitialDelay);
  } else {
    co_await Until(lIsBoardReady);
  }
  winStreakBadge->Show({this, [this, aReward] {
                          gameBoard->InitiateWinStreakBoosters(winStreakBadge->SpawnPosition(), {}, aReward);
                          After(winStreakRewardInitDelay, {this, [this] { winStreakBadge->Hide(); }});
                        }});
  for (int i = 0; i < aReward.ExtraMoveCount; ++i) {
    co_await Seconds(winStreakRewardSwapIncreaseInterval);
    // The count is read afresh at each step, so a move played meanwhile stays spent.
    SetSwaps(swapsRemaining + 1);
  }
}

}  // namespace zyla
