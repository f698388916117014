// Progress through the levels, the street goals that borrow one, and the collectibles that wins bring.
#include <algorithm>

#include "engine/Engine.h"
#include "engine/platform/Random.h"
#include "state/PersistentGameData.h"
#include "state/backend/PlayFabManager.h"
#include "state/tuning/ABTestContoller.h"

namespace zyla {
namespace {

constexpr uint32_t kCollectibleSeedStride = 7757;

// Null when there is no tuning controller, so callers need a single null check.
const ABZidovevuvidData* CollectibleEvent() {
  const Ref<ABTestContoller> lTuning = ABTestContoller::Instance();
  return lTuning ? lTuning->ABZidovevuvidData() : nullptr;
}

}  // namespace

// During a street goal match3Level holds the borrowed level, so this changes that one and leaves
// the main progress in cachedMatch3Level alone.
void PersistentGameData::SetMatch3Level(int aMatch3Level) {
  if (StreetGoalInProgress()) streetGoalRuntimeData.levelIndex = aMatch3Level;
  match3Level = aMatch3Level;
  OnDataChanged.Raise();
}

void PersistentGameData::SetMatch3LevelForStreetGoal(int aMatch3Level, int aSlotIndex) {
  // Must run before match3Level is overwritten. From main level 40, a goal on level 12 caches 40;
  // starting another on 15 without finishing still caches 40, because Match3LevelProgress prefers
  // the cached value.
  cachedMatch3Level = Match3LevelProgress();
  match3Level = aMatch3Level;
  streetGoalRuntimeData = {.slotIndex = aSlotIndex, .levelIndex = aMatch3Level};
  OnDataChanged.Raise();
}

// The runtime data are cleared even when no goal is on: after a win SetMatch3LevelComplete has
// already restored the main level but left didWin for the next scene to read.
bool PersistentGameData::ClearMatch3StreetGoalLevel() {
  streetGoalRuntimeData = {};
  if (!StreetGoalInProgress()) return false;
  ReturnToMainProgress();
  OnDataChanged.Raise();
  return true;
}

// A street goal win records the level and restores the main progress, without touching the win
// streak. A main win on level 41 moves on to 42 and adds one to the streak.
void PersistentGameData::SetMatch3LevelComplete(int aMatch3Level) {
  if (StreetGoalInProgress()) {
    completedStreetGoalMatch3Levels.Add(aMatch3Level);
    streetGoalRuntimeData.didWin = true;
    ReturnToMainProgress();
  } else {
    match3Level = aMatch3Level + 1;
    ++winStreak;
  }
  OnDataChanged.Raise();
}

void PersistentGameData::ReturnToMainProgress() {
  // Has to be read before the cache is cleared, or it would answer the borrowed level.
  match3Level = Match3LevelProgress();
  cachedMatch3Level = -1;
}

// A loss in a street goal does not cost the main win streak.
void PersistentGameData::TryClearMatch3WinStreak() {
  if (StreetGoalInProgress()) return;
  winStreak = 0;
  HandleSubDataChanged();
}

// Answers a copy, so changing it does not change the stored cool-down.
std::optional<StreetGoalCooldownInfo> PersistentGameData::GetStreetGoalCooldownInfoForSlot(int aSlotIndex) const {
  const auto lInfo = std::ranges::find(streetGoalCooldownData, aSlotIndex, &StreetGoalCooldownInfo::slotIndex);
  return lInfo == streetGoalCooldownData.end() ? std::nullopt : std::optional(*lInfo);
}

void PersistentGameData::SetStreetGoalCooldown(int aSlotIndex) {
  auto lInfo = std::ranges::find(streetGoalCooldownData, aSlotIndex, &StreetGoalCooldownInfo::slotIndex);
  // Keeps one entry for each slot. The iterator is taken from insert, since growing the vector may
  // invalidate the old one.
  if (lInfo == streetGoalCooldownData.end()) lInfo = streetGoalCooldownData.insert(lInfo, {.slotIndex = aSlotIndex});
  lInfo->ResetStartTime();
  OnReminderRequested.Raise(
      {"New Street Goal Now Available!", "Hit the streets and rake in followers!",
       PlayFabManager::ServerTime().AddMinutes(StreetGoalCooldownInfo::COOLDOWN_DURATION_MINUTES)});
  OnDataChanged.Raise();
}

void PersistentGameData::RefreshStreetGoalShuffleData(bool aIncrementCost) {
  const int lOldSeed = streetGoalShuffleSeed;
  // Draws again until the seed differs, so a refresh can't hand back the seed it started with.
  while (streetGoalShuffleSeed == lOldSeed) {
    streetGoalShuffleSeed = Random::Shared().Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  }
  if (aIncrementCost) streetGoalShuffleCost += STREET_GOAL_SHUFFLE_INCREMENT_AMT;
  OnDataChanged.Raise();
}

void PersistentGameData::IncrementStreetGoalShuffleCost() {
  streetGoalShuffleCost += STREET_GOAL_SHUFFLE_INCREMENT_AMT;
  OnDataChanged.Raise();
}

void PersistentGameData::ResetStreetGoalShuffleCost() {
  streetGoalShuffleCost = STREET_GOAL_SHUFFLE_BASE_COST;
  OnDataChanged.Raise();
}

// Asking can also enrol the player, which is why this is not const. With a maxLevelToBegin of 50,
// a player at 50 joins and stays in at 60, while one who first asks at 51 gets null. The main
// progress counts, not a borrowed level.
const ABZidovevuvidData* PersistentGameData::CheckZidovevuvidEventIsActive(float aOffsetSeconds) {
  const ABZidovevuvidData* lEvent = CollectibleEvent();
  if (!lEvent || !lEvent->CheckIsEventActive(aOffsetSeconds)) return nullptr;
  if (didPlayerStartZidovevuvidEvent) return lEvent;
  if (Match3LevelProgress() > lEvent->maxLevelToBegin) return nullptr;
  didPlayerStartZidovevuvidEvent = true;
  HandleSubDataChanged();
  return lEvent;
}

// The draw has a generator of its own, so it neither depends on the shared one nor disturbs it.
std::string PersistentGameData::GetNextZidovevuvidItemId() const {
  const ABZidovevuvidData* lEvent = CollectibleEvent();
  if (!lEvent) return {};
  // The seed depends only on the player's id and the number of collectibles won so far, so asking
  // again gives the same draw. The sum is unsigned because it may wrap round, which would be
  // undefined for signed integers.
  const uint32_t lSeed = static_cast<uint32_t>(HashString(PlayFabManager::CurrentUser().id)) +
                         static_cast<uint32_t>(cumulativeZidovevuvidItemTotal) * kCollectibleSeedStride;
  return lEvent->GetItemIdForRandomValue(Random(static_cast<int>(lSeed)).Value());
}

int PersistentGameData::GetZidovevuvidItemCount(const std::string& aCollectible) const {
  const int* lCount = zidovevuvidInventory.Find(aCollectible);
  return lCount ? *lCount : 0;
}

// A count of 0 means met but not held. The model is saved only when the entry is new.
bool PersistentGameData::TrySetZidovevuvidItemEncountered(const std::string& aCollectible) {
  if (aCollectible.empty() || !zidovevuvidInventory.Add(aCollectible, 0)) return false;
  HandleSubDataChanged();
  return true;
}

void PersistentGameData::IncrementZidovevuvidInventoryItem(const std::string& aCollectible) {
  if (aCollectible.empty()) return;
  ++zidovevuvidInventory[aCollectible];
  // Decrementing an item leaves this total alone, so spending one does not rewind the sequence of
  // draws.
  ++cumulativeZidovevuvidItemTotal;
  HandleSubDataChanged();
}

// The guard keeps counts from going below 0 and keeps the subscript from creating an entry for an
// unknown id. An entry that falls to 0 stays, so the item remains encountered.
void PersistentGameData::DecrementZidovevuvidInventoryItem(const std::string& aCollectible) {
  if (GetZidovevuvidItemCount(aCollectible) <= 0) return;
  --zidovevuvidInventory[aCollectible];
  HandleSubDataChanged();
}

}  // namespace zyla
