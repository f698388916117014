/*
 * Takes a booster from the request to pop to its effect. Pop refuses a tile that is merging or
 * marked, then tries to merge it with a booster on the swap cell, and otherwise fires it. A merge
 * runs as a routine: the partner slides in, the higher ranked of the two is placed on the target
 * cell, and it performs the combination with the other's guid. The isCombining flag, set on both,
 * stops the second pop of the same swap from firing the partner too. Subclasses supply the blasts
 * and combinations and hand their routines to StartBlast.
 */
#include "match3/board/boosters/Match3BoosterTile.h"

#include "engine/Engine.h"
#include "match3/board/BoardReports.h"
#include "match3/board/grid/Match3EntityPool.h"
#include "match3/board/grid/Match3Grid.h"

namespace zyla {
namespace {

BoosterStock StockOf(Match3BoosterTile::BoosterType aType) {
  using enum BoosterStock;
  constexpr BoosterStock kStocks[] = {Camera, Lipstick, Carpet, GlitterBomb};
  // None is -1 and must be caught before it becomes an index. The table follows the order of
  // BoosterType, so Carpet, with value 2, finds the third entry.
  return aType == Match3BoosterTile::BoosterType::None ? Unknown : kStocks[static_cast<int>(aType)];
}

}  // namespace

void Match3BoosterTile::Describe(Type<Match3BoosterTile> aType) {
  Match3Piece::Describe(aType);
  aType.Field("boosterGuids", &Match3BoosterTile::boosterGuids)
      .Field("mergeParticles", &Match3BoosterTile::mergeParticles)
      .Field("hitEffect", &Match3BoosterTile::hitEffect)
      .Field("boosterType", &Match3BoosterTile::boosterType);
}

bool Match3BoosterTile::Pop(Vec2Int aCell, Vec2Int aSwapCell, const std::string& aSpawnInPlaceGuid) {
  // The flags are tested first, so a booster that is already on its way out does not bother its
  // modifiers.
  if (isCombining || IsMarkedForDestruction() || IsAbsorbedBy(&Match3TileModifier::HijackPop)) return false;
  // False from Combine means that there is nothing to merge with, not that the pop failed.
  if (!Combine(aCell, aSwapCell)) return Fire(aCell, aSwapCell, aSpawnInPlaceGuid);
  ShowEffect(mergeParticles, aCell);
  BoardSounds::PlayUnlessClipPlays("Merge");
  return true;
}

bool Match3BoosterTile::Fire(Vec2Int aCell, Vec2Int /*aSwapCell*/, const std::string& aSpawnInPlaceGuid) {
  AnnouncePop();
  Leave(aCell, aSpawnInPlaceGuid);
  Blast(aCell);
  LogBoosterEvent("booster_spent", StockOf(boosterType));
  return true;
}

bool Match3BoosterTile::Click(Vec2Int aCell) {
  return !IsAbsorbedBy(&Match3TileModifier::HijackClick) && PopInPlace(aCell);
}

void Match3BoosterTile::OnRePool() {
  // Pooled tiles are used again, and a flag left set would make Pop refuse this one in its next
  // life.
  isCombining = false;
  blasts.clear();
  Match3Tile::OnRePool();
}

// Finished routines stay in the list until OnRePool, so their handles have to be asked.
bool Match3BoosterTile::IsBlasting() const { return std::ranges::any_of(blasts, &RoutineHandle::IsRunning); }

bool Match3BoosterTile::Combine(Vec2Int aCell, Vec2Int aSwapCell) {
  const Ref<Match3BoosterTile> lPartner = grid->GetTileOnGrid(aSwapCell).As<Match3BoosterTile>();
  if (aSwapCell == aCell || !lPartner || lPartner->HijackCheck()) return false;
  // A partner that is busy with a merge counts as handled: no second merge starts, and this
  // booster does not fire.
  if (lPartner->isCombining) return true;
  if (lPartner->IsMarkedForDestruction()) return false;

  // Both flags are set before the routine starts, because the board pops the partner's cell right
  // after this one.
  isCombining = lPartner->isCombining = true;
  MarkForDestruction();
  SetTrigger("Merge");
  lPartner->SetTrigger("Merge");
  lPartner->StartLerp(grid->GetWorldPosition(aSwapCell), grid->GetWorldPosition(aCell));
  StartRoutine(LerpCombineTiles(lPartner, aCell, aSwapCell));
  return true;
}

Routine Match3BoosterTile::LerpCombineTiles(Ref<Match3BoosterTile> aPartner, Vec2Int aCell, Vec2Int aSwapCell) {
  while (aPartner->IsMoving() && aPartner->Lerp(Time::Delta()) < 1) co_await NextFrame();

  // A camera (0) that meets a first carpet (2) lets the carpet perform. On a tie this tile
  // performs.
  const bool lPartnerPerforms = RankOf(Guid()) < RankOf(aPartner->Guid());
  const Ref<Match3BoosterTile> lPerformer = lPartnerPerforms ? aPartner : Ref(this);
  const Ref<Match3BoosterTile> lSpent = lPartnerPerforms ? Ref(this) : aPartner;
  // Both cells are emptied before placing, since the performer may come from either one.
  VacateCell(aCell);
  aPartner->VacateCell(aSwapCell);
  entityPool->PlaceTile(lPerformer, aCell);
  entityPool->ReturnTile(lSpent);
  BoardSounds::PlayUnlessClipPlays("Combo");
  lPerformer->AnnouncePop();
  if (lPartnerPerforms) {
    aPartner->ExternalCombinedPop(aCell, Guid());
  } else {
    CombinedPop(aCell, aPartner->Guid());
  }
}

void Match3BoosterTile::CombinedPop(Vec2Int aCell, const std::string& /*aSwappedGuid*/) { Leave(aCell); }

// The rank is the guid's index in boosterGuids, so the list must keep the order of Rank. An
// unlisted guid gets None, which is below the others.
Match3BoosterTile::Rank Match3BoosterTile::RankOf(const std::string& aGuid) const {
  const std::vector<std::string>& lGuids = boosterGuids->Value();
  const auto lFound = std::ranges::find(lGuids, aGuid);
  return lFound == lGuids.end() ? Rank::None : static_cast<Rank>(lFound - lGuids.begin());
}

void Match3BoosterTile::StartBlast(Routine aBlast) { blasts.push_back(StartRoutine(std::move(aBlast))); }

bool Match3BoosterTile::DestroySingleTile(Vec2Int aCell, const std::string& aSpawnInPlaceGuid) {
  if (grid->GetDecorationOnGrid(aCell)) ShowEffect(hitEffect, aCell);
  const Ref<Match3Tile> lTile = grid->GetTileOnGrid(aCell);
  // A tile that is already popping is skipped, so overlapping blasts do not pop it twice.
  if (!lTile || lTile->CurrentState() == State::Popping || !lTile->IsActive() || !lTile->IsExplodable()) return false;
  return lTile->PopInPlace(aCell, aSpawnInPlaceGuid);
}

// Nothing is returned if the tile refuses to pop or the cell is off the board. A tile that pops
// answers its PrePopTime, and an empty cell answers 0.
std::optional<float> Match3BoosterTile::PlantBooster(Vec2Int aCell, const std::string& aGuid) {
  if (const Ref<Match3Tile> lTile = grid->GetTileOnGrid(aCell)) {
    return DestroySingleTile(aCell, aGuid) ? std::optional(lTile->PrePopTime()) : std::nullopt;
  }
  if (!IsWithin(aCell, grid->GetGridExtents())) return std::nullopt;
  entityPool->PlaceTile(aGuid, aCell);
  return 0.0F;
}

void Match3BoosterTile::LeaveAtOnce(Vec2Int aCell) {
  VacateCell(aCell);
  StartRoutine(ReturnToPool(PostPopTime()));
}

// Effects take themselves away.
void Match3BoosterTile::ShowEffect(const Asset<Template>& aEffect, Vec2Int aCell) const {
  if (!aEffect) return;
  const Ref<Object> lEffect = aEffect->Instantiate(GetObject().Parent());
  lEffect->SetWorldPosition(grid->GetWorldPosition(aCell));
}

}  // namespace zyla
