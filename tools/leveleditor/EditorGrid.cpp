/*
 * Turns a level into a square of cells that can be painted, and back. Show fills the cells from
 * the level's lists and Read collects the lists again, with coordinates counted from the top left
 * of the used area. Pointer events go through PaintAt, which raises onPaint for the cell and then
 * works out the spawn cells anew while the automatic toggle is on. The stroke list is shared by a
 * press and the drag after it, so that one stroke paints a cell once.
 */
#include "leveleditor/EditorGrid.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Toggle.h"
#include "leveleditor/GridCamera.h"
#include "match3/board/levelfile/Legend.h"

namespace zyla {
namespace {

constexpr int kSide = LevelDefinition::kMaxSide;

bool Has(const std::vector<Vec2Int>& aCells, Vec2Int aCell) { return std::ranges::count(aCells, aCell) > 0; }

}  // namespace

void EditorGrid::Describe(Type<EditorGrid> aType) {
  aType.Field("cellTemplate", &EditorGrid::cellTemplate).Field("entityDataList", &EditorGrid::entityDataList);
  aType.Field("automaticSpawns", &EditorGrid::automaticSpawns).Field("camera", &EditorGrid::camera);
}

void EditorGrid::OnCreate() {
  for (int i = 0; i < kSide * kSide; ++i) {
    const Ref<Cell> lCell = cells.emplace_back(cellTemplate->Instantiate<Cell>(&GetObject()));
    // Row by row, as At expects: index kSide + 2 becomes column 2 of row 1, and At finds it again
    // at 1 * kMaxSide + 2.
    lCell->SetCoords({i % kSide, i / kSide});
    lCell->GetObject().SetPosition(lCell->Coords().ToVec2() * CellSize());
  }
  automaticSpawns->onSelected.Add(this, &EditorGrid::RefreshSpawns);
}

Vec2 EditorGrid::CellSize() const { return GetObject().Size() / static_cast<float>(kSide); }

void EditorGrid::Show(const LevelDefinition& aLevel) {
  // The order matters: every cell is cleared, the board is laid with random tiles, and then empty
  // cells and pieces replace what lies there.
  for (const Ref<Cell>& lCell : cells) lCell->Erase();
  for (const Vec2Int lCoords : aLevel.gridCoords) At(lCoords).SetRandomTile();
  for (const Vec2Int lCoords : aLevel.emptyCoords) At(lCoords).SetEmptyTile();
  ShowPieces(aLevel);
  ShowSpawns(aLevel.spawnCoords, aLevel.reverseSpawnCoords, {});
  // The toggle is on only if both lists equal the defaults, element by element and in the same
  // order. Setting it without notifying keeps RefreshSpawns from running in the middle of Show.
  automaticSpawns->SetOnWithoutNotify(aLevel.spawnCoords == Legend::DefaultSpawns(aLevel) &&
                                      aLevel.reverseSpawnCoords == Legend::DefaultReverseSpawns(aLevel));
}

void EditorGrid::ShowPieces(const LevelDefinition& a) {
  for (size_t i = 0; i < a.existingTileCoords.size(); ++i) {
    At(a.existingTileCoords[i]).SetSpecificTile(entityDataList->FindTile(a.existingTileIds[i]));
  }
  for (size_t i = 0; i < a.extraTileCoords.size(); ++i) {
    At(a.extraTileCoords[i]).SetSpecificTile(entityDataList->FindTile(a.extraTileIds[i]));
  }
  // The lists run in parallel: entry i of the coordinates, ids and health describes one modifier,
  // so they must have equal lengths.
  for (size_t i = 0; i < a.modifierCoords.size(); ++i) {
    const auto lData = entityDataList->FindTileModifier(a.modifierIds[i]);
    At(a.modifierCoords[i]).SetTileModifier(Cell::Modifier{lData, lData->maxHealth, a.modifierHealth[i]});
  }
  for (size_t i = 0; i < a.gridModifierCoords.size(); ++i) {
    const auto lData = entityDataList->FindGridModifier(a.gridModifierIds[i]);
    const Cell::Modifier lLayer{lData, lData->maxHealth, a.gridModifierHealth[i], a.GridModifierMetadataAt(i)};
    At(a.gridModifierCoords[i]).SetGridModifier(lLayer);
  }
}

void EditorGrid::ShowSpawns(const std::vector<Vec2Int>& aSpawns, const std::vector<Vec2Int>& aReverseSpawns,
                            Vec2Int aOrigin) {
  for (const Ref<Cell>& lCell : cells) {
    // Sets both flags on every cell, so spawns that are no longer listed are cleared. With the
    // origin at (2, 3), a listed (0, 0) marks the cell at (2, 3).
    lCell->SetSpawnCell(Has(aSpawns, lCell->Coords() - aOrigin), Has(aReverseSpawns, lCell->Coords() - aOrigin));
  }
}

void EditorGrid::RefreshSpawns() {
  if (!automaticSpawns->IsOn()) return;
  const LevelDefinition lLevel = Read();
  ShowSpawns(Legend::DefaultSpawns(lLevel), Legend::DefaultReverseSpawns(lLevel), Origin());
}

void EditorGrid::FlipSpawn(Cell& aCell, bool aIsReverse) {
  if (!aCell.IsOnBoard()) return;
  // Must be off before PaintAt calls RefreshSpawns, which would otherwise overwrite the flipped
  // cell with the defaults.
  automaticSpawns->SetOn(false);
  // Comparing with != flips one flag and keeps the other: for aIsReverse false, the first is
  // compared with true and so inverted, the second with false and so unchanged.
  aCell.SetSpawnCell(aCell.IsSpawnCell() != !aIsReverse, aCell.IsReverseSpawnCell() != aIsReverse);
}

Vec2Int EditorGrid::Origin() const {
  // The smallest x and y are found separately, so cells (1, 4) and (3, 2) give (1, 2), which need
  // not be on the board itself. With no cell on the board the start value is returned, and Read
  // then has no cell to shift.
  Vec2Int lOrigin{kSide, kSide};
  for (const Ref<Cell>& lCell : cells) {
    if (lCell->IsOnBoard()) lOrigin = {std::min(lOrigin.x, lCell->Coords().x), std::min(lOrigin.y, lCell->Coords().y)};
  }
  return lOrigin;
}

LevelDefinition EditorGrid::Read() const {
  LevelDefinition lLevel;
  const Vec2Int lOrigin = Origin();
  for (const Ref<Cell>& lCell : cells) {
    if (lCell->IsOnBoard()) ReadCell(*lCell, lCell->Coords() - lOrigin, lLevel);
  }
  return lLevel;
}

void EditorGrid::ReadCell(const Cell& aCell, Vec2Int aCoords, LevelDefinition& aLevel) const {
  aLevel.gridCoords.push_back(aCoords);
  if (aCell.IsEmptyCell()) aLevel.emptyCoords.push_back(aCoords);
  if (aCell.IsSpawnCell()) aLevel.spawnCoords.push_back(aCoords);
  if (aCell.IsReverseSpawnCell()) aLevel.reverseSpawnCoords.push_back(aCoords);
  if (const auto& lTile = aCell.Tile()) {
    // Extra tiles go into lists of their own, and coordinates and id must go to the same pair to
    // stay in step.
    const bool lIsExtra = std::ranges::count(entityDataList->extraTileData, lTile) > 0;
    (lIsExtra ? aLevel.extraTileCoords : aLevel.existingTileCoords).push_back(aCoords);
    (lIsExtra ? aLevel.extraTileIds : aLevel.existingTileIds).push_back(lTile->guid);
  }
  if (const auto& lCover = aCell.TileModifier()) {
    aLevel.modifierCoords.push_back(aCoords);
    aLevel.modifierIds.push_back(lCover->data->guid);
    aLevel.modifierHealth.push_back(lCover->health);
  }
  if (const auto& lLayer = aCell.GridModifier()) {
    aLevel.gridModifierCoords.push_back(aCoords);
    aLevel.gridModifierIds.push_back(lLayer->data->guid);
    aLevel.gridModifierHealth.push_back(lLayer->health);
    aLevel.gridModifierMetadata.push_back(lLayer->metadata);
  }
}

void EditorGrid::OnPress(const PointerEvent& aEvent) {
  stroke.clear();
  if (!GridCamera::IsPanKeyHeld()) PaintAt(aEvent.position);
}

// In small steps, so that a quick hand skips no square.
void EditorGrid::OnDrag(const PointerEvent& aEvent) {
  if (GridCamera::IsPanKeyHeld()) return camera->Pan(aEvent.delta);
  constexpr float kSteps = 2 * kSide;
  // Walks from the previous pointer position to the current one, both included. A drag across the
  // whole width of the grid in one event advances half a cell at a time.
  for (float lBack = kSteps; lBack >= 0; --lBack) PaintAt(aEvent.position - aEvent.delta * (lBack / kSteps));
}

void EditorGrid::PaintAt(Vec2 aScreenPoint) {
  const Vec2 lPoint = Interface::ScreenToLocal(GetObject(), aScreenPoint) - GetObject().LocalRect().min;
  // Rounds down rather than towards zero: a point at -0.5 cells becomes -1 and is rejected below,
  // where a plain cast would paint column 0.
  const Vec2Int lCoords{static_cast<int>(std::floor(lPoint.x / CellSize().x)),
                        static_cast<int>(std::floor(lPoint.y / CellSize().y))};
  if (std::min(lCoords.x, lCoords.y) < 0 || std::max(lCoords.x, lCoords.y) >= kSide || Has(stroke, lCoords)) return;
  stroke.push_back(lCoords);
  onPaint.Raise(At(lCoords));
  RefreshSpawns();
}

}  // namespace zyla
