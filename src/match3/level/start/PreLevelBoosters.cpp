/*
 * Gathers what differs between the boosters in one table, so that a slot number is enough to find
 * a booster's pieces, its flag and its price. Lookups in the table throw for a slot outside 0 to
 * 3. The slot button only draws the count and the choice handed to it and keeps neither.
 */
#include "match3/level/start/PreLevelBoosters.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/platform/Random.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "match3/board/data/BoosterRewards.h"
#include "match3/board/data/Match3EntityData.h"
#include "match3/board/data/Match3LevelData.h"
#include "state/PersistentGameData.h"

namespace zyla {
namespace {

// The member pointers let a row name a field without an object; the game state or the costs are
// supplied at the lookup.
struct Kind {
  const char* name;
  int firstEntry;  // in the catalogue's boosters
  int entries;
  bool PersistentGameData::* chosen;
  int BoosterCostSO::* cost;
  int BoosterCostSO::* awarded;
};

using Game = PersistentGameData;
using Costs = BoosterCostSO;

// The row's position is the slot, and Owned uses the same number for the game state's boosters, so
// both orders must agree. Entries are consecutive: the carpet takes 1 and 2, so the lipstick
// starts at 3.
constexpr std::array<Kind, PreLevelBoosters::kCount> kKinds{{
    {"Camera", 0, 1, &Game::bonusCameraBooster, &Costs::cameraCost, &Costs::camerasAwarded},
    {"Red Carpet", 1, 2, &Game::bonusCarpetBooster, &Costs::carpetCost, &Costs::carpetsAwarded},
    {"Lipstick", 3, 1, &Game::bonusLipstickBooster, &Costs::lipstickCost, &Costs::lipsticksAwarded},
    {"Glitter Bomb", 4, 1, &Game::bonusGlitterBombBooster, &Costs::glitterBombCost, &Costs::glitterBombsAwarded},
}};

constexpr Color kChosenTint{1, 0.92156863F, 0.015686275F};

}  // namespace

// The reference leads into the game state itself, so assigning to it changes the choice.
bool& PreLevelBoosters::Chosen(int aSlot) { return (*Game::Instance()).*kKinds.at(aSlot).chosen; }

int PreLevelBoosters::Owned(int aSlot) { return Game::Instance()->Boosters().at(aSlot)->Value(); }

bool PreLevelBoosters::IsAllowed(int aSlot, const Match3LevelData& aLevel, const Match3EntityDataList& aCatalogue) {
  // Only a booster's first entry is looked up: a level that lists entry 1 allows the carpet in
  // both variants.
  const std::string& lGuid = aCatalogue.boosterTileData.at(kKinds.at(aSlot).firstEntry)->guid;
  return std::ranges::count(aLevel.allowedBoostersCarryIn, lGuid) > 0;
}

std::string PreLevelBoosters::DrawGuid(int aSlot, const Match3EntityDataList& aCatalogue) {
  const Kind& lKind = kKinds.at(aSlot);
  // For the carpet this gives entry 1 or 2. The others skip the draw and so leave the shared
  // random sequence untouched.
  const int lVariant = lKind.entries > 1 ? Random::Shared().Range(0, lKind.entries) : 0;
  return aCatalogue.boosterTileData.at(lKind.firstEntry + lVariant)->guid;
}

BoosterOffer PreLevelBoosters::Offer(int aSlot, const BoosterCostSO& aCosts) {
  const Kind& lKind = kKinds.at(aSlot);
  return {aCosts.*lKind.cost, aCosts.*lKind.awarded, aSlot, lKind.name};
}

const char* PreLevelBoosters::NameKey(int aSlot) { return kKinds.at(aSlot).name; }

void BoosterSlotUI::Describe(Type<BoosterSlotUI> aType) {
  aType.Field("icon", &BoosterSlotUI::icon)
      .Field("count", &BoosterSlotUI::count)
      .Field("chosenMark", &BoosterSlotUI::chosenMark);
}

void BoosterSlotUI::ShowCount(int aCount) { count->SetText(aCount > 0 ? std::to_string(aCount) : "+"); }

void BoosterSlotUI::ShowChosen(bool aChosen) {
  icon->color = aChosen ? kChosenTint : Color();
  chosenMark->SetActive(aChosen);
}

}  // namespace zyla
