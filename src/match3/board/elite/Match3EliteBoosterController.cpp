/*
 * Runs the slots of the elite boosters, from the press of a button to the end of the effect.
 * SelectEliteBooster makes a booster and parks it, SetEliteBoosterOnGrid hands it to a cell and
 * spends one use, and Tick destroys it when it reports that it has finished. The selected and the
 * launched booster are held apart, so clearing the selection leaves a running one alone. Uses come
 * from a saved currency and from a separate bonus count.
 */
#include "match3/board/elite/Match3EliteBoosterController.h"

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "foundation/collections/Pool.h"
#include "match3/board/Match3Statistics.h"
#include "match3/board/data/BoosterRewards.h"
#include "match3/board/elite/Match3EliteBooster.h"
#include "match3/board/grid/Match3Grid.h"
#include "state/PersistentGameData.h"
#include "state/analytics/AnalyticsManager.h"

namespace zyla {
namespace {

constexpr int kUsesWithoutGameState = 3;

// Null without a game state.
VirtualCurrency* CurrencyOf(size_t aSlot) {
  // A slot and its currency are matched by index alone, so allEliteBoosters has to keep the order
  // of EliteBoosters(). Slots beyond that list get null as well.
  const auto lGame = PersistentGameData::Instance();
  return lGame && aSlot < lGame->EliteBoosters().size() ? lGame->EliteBoosters()[aSlot] : nullptr;
}

// Takes the Ref by reference so that the caller's own is cleared too; an empty one is accepted.
void Discard(Ref<Match3EliteBooster>& aBooster) {
  if (aBooster) aBooster->GetObject().Destroy();
  aBooster = nullptr;
}

}  // namespace

void Match3EliteBoosterController::EliteBoosterData::Describe(Type<EliteBoosterData> aType) {
  aType.Field("id", &EliteBoosterData::id)
      .Field("booster", &EliteBoosterData::booster)
      .Field("button", &EliteBoosterData::button)
      .Field("iconUI", &EliteBoosterData::iconUI)
      .Field("selectedUI", &EliteBoosterData::selectedUI)
      .Field("remainingUI", &EliteBoosterData::remainingUI);
}

void Match3EliteBoosterController::EliteBoosterData::ShowCount() const {
  // Both kinds of use are shown as one number: 2 saved and 1 bonus read "3".
  const int lTotal = remaining + bonusRemaining;
  remainingUI->SetText(lTotal == 0 ? "+" : std::to_string(lTotal));
}

void Match3EliteBoosterController::EliteBoosterData::ShowSelected(bool aSelected) const {
  iconUI->color = aSelected ? Color::Hex(0xFFF09A) : Color();
  selectedUI->SetActive(aSelected);
}

void Match3EliteBoosterController::Describe(Type<Match3EliteBoosterController> aType) {
  aType.Field("allEliteBoosters", &Match3EliteBoosterController::allEliteBoosters)
      .Field("boosterCost", &Match3EliteBoosterController::boosterCost)
      .Action("SelectEliteBooster", &Match3EliteBoosterController::SelectEliteBooster);
}

// The store can sell more in the middle of a level.
void Match3EliteBoosterController::Initialize(const Ref<Match3Statistics>& aStats) {
  stats = aStats;
  for (size_t i = 0; i < allEliteBoosters.size(); ++i) {
    // Only a starting value: the refresh below overwrites it for each slot that has a saved
    // currency.
    allEliteBoosters[i].remaining = kUsesWithoutGameState;
    if (VirtualCurrency* lSaved = CurrencyOf(i))
      lSaved->OnValueChanged.Add(this, &Match3EliteBoosterController::RefreshEliteBoosterCount);
  }
  RefreshEliteBoosterCount();
}

void Match3EliteBoosterController::RefreshEliteBoosterCount() {
  for (size_t i = 0; i < allEliteBoosters.size(); ++i) {
    if (const VirtualCurrency* lSaved = CurrencyOf(i)) allEliteBoosters[i].remaining = lSaved->Value();
    allEliteBoosters[i].ShowCount();
  }
}

void Match3EliteBoosterController::EnableEliteBoosterUI(int aIndex, bool aVisible) {
  if (IsSlot(aIndex)) allEliteBoosters[aIndex].button->SetActive(aVisible);
}

void Match3EliteBoosterController::SelectEliteBooster(int aIndex) {
  if (!IsSlot(aIndex) || isTutorialButtonDisableActive) return;
  if (isTutorialInterceptEnabled && aIndex != tutorialInterceptBoosterType) return;
  // Read before DeselectEliteBooster, which resets the selection to -1. A second press on the same
  // button therefore only puts the booster away.
  const bool lWasSelected = aIndex == eliteBoosterSelection;
  DeselectEliteBooster();
  const EliteBoosterData& lSlot = allEliteBoosters[aIndex];
  if (lWasSelected || !lSlot.booster) return;

  // A tutorial lets the player pick the booster with no uses left; Spend then keeps the count at
  // 0.
  if (isTutorialInterceptEnabled) {
    Log::Info("[Elite Booster] - Skipped store check, Tutorial is active");
    if (tutorialControl) tutorialControl->ReportEliteBoosterPressed();
  } else if (lSlot.remaining <= 0 && lSlot.bonusRemaining <= 0) {
    return AskForMore(aIndex);
  }
  spawnedEliteBooster = lSlot.booster->Instantiate<Match3EliteBooster>();
  if (!spawnedEliteBooster) return;
  // Until a cell is chosen the booster waits at the parking position.
  spawnedEliteBooster->GetObject().SetWorldPosition(kPoolParkingPosition);
  eliteBoosterSelection = aIndex;
  lSlot.ShowSelected(true);
}

void Match3EliteBoosterController::AskForMore(int aIndex) const {
  const BoosterCostSO& lCost = *boosterCost;
  // The meaning of slots 0 and 1 is fixed here, so reordering the slots would ask for the wrong
  // pack. Other slots raise the event with zeros and no name.
  if (aIndex == 0) return onNeedMoreEliteBoosters.Raise(lCost.blockedCost, lCost.blockedAwarded, 0, "Blocked");
  if (aIndex == 1)
    return onNeedMoreEliteBoosters.Raise(lCost.privateJetCost, lCost.privateJetsAwarded, 1, "Private Jet");
  onNeedMoreEliteBoosters.Raise(0, 0, aIndex, "");
}

void Match3EliteBoosterController::DeselectEliteBooster() {
  Discard(spawnedEliteBooster);
  if (IsSlot(eliteBoosterSelection)) allEliteBoosters[eliteBoosterSelection].ShowSelected(false);
  eliteBoosterSelection = -1;
}

// A tile that a flying booster has reserved is about to be replaced.
bool Match3EliteBoosterController::SetEliteBoosterOnGrid(Match3Grid& aGrid, Vec2Int aCell) {
  const Ref<Match3Tile> lTile = aGrid.GetTileOnGrid(aCell);
  if (!EliteBoosterSelected() || EliteBoosterInUse() || !lTile || lTile->IsBooster()) return false;
  // SetOnGrid comes last because it already starts the effect; if it refuses, nothing has been
  // spent and the booster stays selected.
  if (lTile->IsMarkedForDestruction() || !spawnedEliteBooster->SetOnGrid(aGrid, aCell)) return false;
  // Moved out first, or DeselectEliteBooster would destroy the booster just launched. Spend also
  // has to run before it, while eliteBoosterSelection still names the slot.
  launchedEliteBooster = std::exchange(spawnedEliteBooster, nullptr);
  Spend(eliteBoosterSelection);
  DeselectEliteBooster();
  return true;
}

void Match3EliteBoosterController::Spend(int aIndex) {
  EliteBoosterData& lSlot = allEliteBoosters[aIndex];
  if (stats) stats->IncrementTilePop(lSlot.id, lSlot.booster->ShortName(), 1);
  // Bonus uses go first. With 1 bonus and 2 saved, the first launch leaves 0 and 2, and the second
  // 0 and 1. The flag is taken before the count drops, since the saved currency is charged only
  // for a use that was not a bonus.
  const bool lIsBonus = lSlot.bonusRemaining > 0;
  int& lUses = lIsBonus ? lSlot.bonusRemaining : lSlot.remaining;
  lUses = std::max(lUses - 1, 0);
  lSlot.ShowCount();

  VirtualCurrency* lSaved = CurrencyOf(aIndex);
  if (!lSaved) return;
  const auto lGame = PersistentGameData::Instance();
  // This does not count the use twice: a refresh sets remaining to the saved value instead of
  // lowering it.
  if (!lIsBonus) lSaved->SubtractValue(1);
  lGame->MarkDirty();
  AnalyticsManager::LogEvent("elite_booster_spent",
                             {{"elite_booster_name", lSaved->DisplayName()}, {"match_3_level", lGame->match3Level}});
}

void Match3EliteBoosterController::Tick() {
  // Emptying the Ref when the booster has finished also stops further ticks.
  if (launchedEliteBooster && launchedEliteBooster->Tick()) Discard(launchedEliteBooster);
}

void Match3EliteBoosterController::Clear() {
  DeselectEliteBooster();
  Discard(launchedEliteBooster);
}

void Match3EliteBoosterController::SetBonusEliteBoosters(int aIndex, int aValue) {
  if (!IsSlot(aIndex)) return;
  // Replaces the bonus instead of adding to it.
  allEliteBoosters[aIndex].bonusRemaining = aValue;
  RefreshEliteBoosterCount();
}

void Match3EliteBoosterController::SaveBonusBoosters() {
  if (!PersistentGameData::Instance()) return;
  for (size_t i = 0; i < allEliteBoosters.size(); ++i) {
    // Moves the bonus into the saved currency: 4 saved and 2 bonus become 6 and 0. The exchange
    // empties the bonus before AddValue runs, so a refresh during that call does not count it
    // twice, and saving again adds nothing. A slot without a currency keeps its bonus.
    if (VirtualCurrency* lSaved = CurrencyOf(i)) lSaved->AddValue(std::exchange(allEliteBoosters[i].bonusRemaining, 0));
  }
  RefreshEliteBoosterCount();
  PersistentGameData::Instance()->MarkDirty();
}

}  // namespace zyla
