/*
 * Scores the swaps and double taps open on a board by adding up what each would clear at once.
 * Moves tries each swappable cell with its right and lower neighbour, and RateSwap rates both
 * arrivals. While it does, swapFrom and swapTo make TileAt answer as if the swap had been made, so
 * the board itself is never touched. An arriving booster is rated by its blast and any other tile
 * by its match, and both sum RatePop over the cells that go.
 */
#include "playtest/game/MoveJudge.h"

#include "engine/Engine.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/level/Match3Controller.h"

namespace zyla {
namespace {

// Worth is counted in tiles that no goal asks for.
constexpr float kWantedColor = 3;
constexpr float kObstacle = 3;
constexpr float kWantedPiece = 10;
// Divided by the row plus one: a like in row 0 gets all 120, one in row 3 gets 30.
constexpr float kLikeAtTheTop = 120;
// Small enough to matter mainly between moves that are otherwise alike: a tile in row 8 gains 0.4.
constexpr float kPerRowDown = 0.05F;
constexpr float kCamera = 6;
constexpr float kCarpetOrLipstick = 14;
constexpr float kGlitterBomb = 28;
constexpr float kCombo = 20;

bool IsBoxed(const Match3Tile& aTile) { return aTile.ModifierCount() > 0 && !aTile.IsTileHoldingABubblePop(); }

bool PopsBesideAMatch(const Match3Tile& aTile) {
  return IsBoxed(aTile) || (aTile.MyTileType() == Match3Tile::TileType::Extra && !aTile.IsMatchable());
}

// Each count is 0 or at least 3, since shorter runs come back empty. The best booster is asked for
// first: 3 across and 3 down rates as a carpet or lipstick even if a square is there too.
float RateBoosterMade(size_t aAcross, size_t aDown, size_t aSquare) {
  if (std::max(aAcross, aDown) >= 5) return kGlitterBomb;
  if (std::max(aAcross, aDown) == 4 || std::min(aAcross, aDown) == 3) return kCarpetOrLipstick;
  return aSquare > 0 ? kCamera : 0;
}

}  // namespace

// Keeps a reference to the level, which must outlive the judge, but a copy of its cells.
MoveJudge::MoveJudge(const Match3Controller& aLevel)
    : level(aLevel), cells(aLevel.GetGameBoard()->CurrentLevel()->gridCoords) {}

std::vector<RatedMove> MoveJudge::Moves() {
  std::vector<RatedMove> lMoves;
  for (const Vec2Int lCell : cells) {
    if (!CanSwap(lCell)) continue;
    if (TileAt(lCell)->IsBooster()) lMoves.push_back({lCell, lCell, RateBlast(lCell, lCell)});
    // Right and down only, so that each pair of neighbours is rated once.
    for (const Vec2Int lOther : {lCell + Vec2Int{1, 0}, lCell + Vec2Int{0, 1}}) {
      const float lWorth = CanSwap(lOther) ? RateSwap(lCell, lOther) : 0;
      // A worth of 0 means that neither tile matches or blasts anything where it lands, so the
      // swap is no move.
      if (lWorth > 0) lMoves.push_back({lCell, lOther, lWorth});
    }
  }
  return lMoves;
}

const Match3Tile* MoveJudge::TileAt(Vec2Int aCell) const {
  const Match3GameBoard& lBoard = *level.GetGameBoard();
  if (!lBoard.IsOccupiable(aCell)) return nullptr;
  // With (2,3) and (3,3) being swapped, asking for (3,3) gives the tile that is still at (2,3).
  // Outside RateSwap both fields are kNoCell and the cell is read as it is.
  const Vec2Int lSource = aCell == swapFrom ? swapTo : aCell == swapTo ? swapFrom : aCell;
  const Ref<Match3Tile> lTile = lBoard.GetGrid().GetTileOnGrid(lSource);
  return lTile ? &*lTile : nullptr;
}

bool MoveJudge::CanSwap(Vec2Int aCell) const { return TileAt(aCell) && TileAt(aCell)->IsSwappable(); }

bool MoveJudge::IsWanted(const std::string& aGuid) const {
  const Match3Controller::ObjectiveData* lObjective = level.Objectives().Find(aGuid);
  return lObjective && lObjective->remaining > 0;
}

float MoveJudge::RateSwap(Vec2Int aFrom, Vec2Int aTo) {
  const bool lIsCombo = TileAt(aFrom)->IsBooster() && TileAt(aTo)->IsBooster();
  swapFrom = aFrom;
  swapTo = aTo;
  // The tile from aFrom now stands at aTo, so each arrival is rated at its new cell, with the cell
  // it left as the other.
  const float lWorth = RateArrival(aTo, aFrom) + RateArrival(aFrom, aTo);
  // Without this, the next CanSwap or double tap in Moves would still see the swapped board.
  swapFrom = swapTo = kNoCell;
  return lWorth + (lIsCombo ? kCombo : 0);
}

float MoveJudge::RateArrival(Vec2Int aCell, Vec2Int aOtherCell) const {
  return TileAt(aCell)->IsBooster() ? RateBlast(aCell, aOtherCell) : RateMatch(aCell);
}

// Joins the runs and the square without repeats, so a cell where they cross counts once. Three
// plain unwanted tiles in row 4 are worth 3 * 1.2 = 3.6; with no run and no square the result is
// 0.
float MoveJudge::RateMatch(Vec2Int aCell) const {
  const Cells lAcross = RunThrough(aCell, {1, 0});
  const Cells lDown = RunThrough(aCell, {0, 1});
  const Cells lSquare = SquareAt(aCell);
  Cells lMatch;
  for (const Cells* lPart : {&lAcross, &lDown, &lSquare}) {
    for (const Vec2Int lMember : *lPart) {
      if (std::ranges::count(lMatch, lMember) == 0) lMatch.push_back(lMember);
    }
  }
  float lWorth = RateBoosterMade(lAcross.size(), lDown.size(), lSquare.size()) + RateNeighbours(lMatch);
  for (const Vec2Int lMember : lMatch) lWorth += RatePop(lMember);
  return lWorth;
}

float MoveJudge::RateBlast(Vec2Int aCell, Vec2Int aOtherCell) const {
  float lWorth = 0;
  for (const Vec2Int lTarget : cells) {
    if (TileAt(lTarget) && IsInBlast(lTarget, aCell, aOtherCell)) lWorth += RatePop(lTarget);
  }
  return lWorth;
}

// An obstacle that touches several matched cells is counted once, which lSeen sees to.
float MoveJudge::RateNeighbours(const Cells& aMatch) const {
  CellSet lSeen;
  float lWorth = 0;
  for (const Vec2Int lMember : aMatch) {
    for (const Vec2Int lStep : kNeighbourSteps) {
      const Match3Tile* lTile = TileAt(lMember + lStep);
      if (lTile && PopsBesideAMatch(*lTile) && lSeen.Add(lMember + lStep)) lWorth += RatePiece(lMember + lStep);
    }
  }
  return lWorth;
}

// The cell must hold a tile. A box shields what is under it, so it earns its own worth alone. A
// wanted color in row 4 on a wanted layer is worth 1 + 0.2 + 3 + 10 = 14.2.
float MoveJudge::RatePop(Vec2Int aCell) const {
  if (IsBoxed(*TileAt(aCell))) return RatePiece(aCell);
  const Ref<Match3GridModifier> lLayer = level.GetGameBoard()->GetGrid().GetGridModifierOnGrid(aCell);
  const float lLayerWorth = lLayer && IsWanted(lLayer->Guid()) ? kWantedPiece : 0;
  const float lShoeWorth = IsUnderAShoe(aCell) ? kWantedPiece : 0;
  return 1 + kPerRowDown * static_cast<float>(aCell.y) + RatePiece(aCell) + lLayerWorth + lShoeWorth;
}

float MoveJudge::RatePiece(Vec2Int aCell) const {
  const Match3Tile& lTile = *TileAt(aCell);
  // Comes before the checks by name, so a boxed tile is rated as a box whatever it holds.
  if (IsBoxed(lTile)) return IsWanted("shoebox") || IsUnderAShoe(aCell) ? kWantedPiece : kObstacle;
  if (lTile.Guid() == "shoe") return 0;
  if (lTile.Guid() == "like") return kWantedPiece + kLikeAtTheTop / static_cast<float>(aCell.y + 1);
  if (PopsBesideAMatch(lTile)) return IsWanted(lTile.Guid()) ? kWantedPiece : kObstacle;
  return IsWanted(lTile.Guid()) ? kWantedColor : 0;
}

bool MoveJudge::IsAlike(Vec2Int aCell, Vec2Int aOther) const {
  const Match3Tile* lTile = TileAt(aCell);
  const Match3Tile* lOther = TileAt(aOther);
  return lTile && lOther && lTile->IsMatchable() && lOther->IsMatchable() && lTile->Guid() == lOther->Guid();
}

// Empty when shorter than three.
MoveJudge::Cells MoveJudge::RunThrough(Vec2Int aCell, Vec2Int aStep) const {
  // Grows both ways from the cell and stops at the first tile unlike it or at a cell without one:
  // two alike on one side and one on the other make four.
  Cells lRun = {aCell};
  for (Vec2Int lNext = aCell + aStep; IsAlike(aCell, lNext); lNext = lNext + aStep) lRun.push_back(lNext);
  for (Vec2Int lNext = aCell - aStep; IsAlike(aCell, lNext); lNext = lNext - aStep) lRun.push_back(lNext);
  return lRun.size() >= 3 ? lRun : Cells();
}

MoveJudge::Cells MoveJudge::SquareAt(Vec2Int aCell) const {
  for (const Vec2Int lStep : kDiagonalSteps) {
    const Cells lSquare = {aCell, aCell + lStep, aCell + Vec2Int{lStep.x, 0}, aCell + Vec2Int{0, lStep.y}};
    if (std::ranges::all_of(lSquare, [&](Vec2Int a) { return IsAlike(aCell, a); })) return lSquare;
  }
  return {};
}

// Expects a booster at aBoosterCell. A camera reaches 5 cells in a plus, a lipstick 3 by 3; a
// booster of any other name takes the tiles like the one at aOtherCell, which in a swap is its
// partner.
bool MoveJudge::IsInBlast(Vec2Int aCell, Vec2Int aBoosterCell, Vec2Int aOtherCell) const {
  const std::string& lBooster = TileAt(aBoosterCell)->Guid();
  const int lAcross = std::abs(aCell.x - aBoosterCell.x);
  const int lDown = std::abs(aCell.y - aBoosterCell.y);
  if (lBooster == "camera") return lAcross + lDown <= 1;
  if (lBooster == "lipstick") return lAcross <= 1 && lDown <= 1;
  if (lBooster == "carpet-horizontal") return lDown == 0;
  if (lBooster == "carpet-vertical") return lAcross == 0;
  return IsAlike(aCell, aOtherCell);
}

bool MoveJudge::IsUnderAShoe(Vec2Int aCell) const {
  for (int y = 0; y < aCell.y; ++y) {
    const Match3Tile* lTile = TileAt({aCell.x, y});
    if (lTile && lTile->Guid() == "shoe") return true;
  }
  return false;
}

}  // namespace zyla
