// The squares of the largest board there can be. A press or a drag paints each square that it touches once, unless
// Space is held, when the drag moves the camera.
#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/ui/Pointer.h"
#include "leveleditor/Match3LevelEditorCellData.h"
#include "match3/board/levelfile/LevelDefinition.h"

namespace zyla {

class GridCamera;
class Template;
class Toggle;

class EditorGrid : public Component, public IPressHandler, public IDragHandler {
 public:
  using Cell = Match3LevelEditorCellData;
  static void Describe(Type<EditorGrid> aType);

  void Show(const LevelDefinition& aLevel);
  // A level with only the lists of cells filled in, moved to the top left.
  LevelDefinition Read() const;
  Cell& At(Vec2Int aCoords) const { return *cells.at(aCoords.y * LevelDefinition::kMaxSide + aCoords.x); }
  // Once one has been painted, spawn cells no longer follow the shape of the board.
  void FlipSpawn(Cell& aCell, bool aIsReverse);

  void OnPress(const PointerEvent& aEvent) override;
  void OnDrag(const PointerEvent& aEvent) override;

  Event<Cell&> onPaint;

 private:
  void OnCreate() override;
  void PaintAt(Vec2 aScreenPoint);
  void ShowPieces(const LevelDefinition& aLevel);
  void ShowSpawns(const std::vector<Vec2Int>& aSpawns, const std::vector<Vec2Int>& aReverseSpawns, Vec2Int aOrigin);
  void RefreshSpawns();
  void ReadCell(const Cell& aCell, Vec2Int aCoords, LevelDefinition& aLevel) const;
  Vec2Int Origin() const;
  Vec2 CellSize() const;

  Asset<Template> cellTemplate;
  Asset<Match3EntityDataList> entityDataList;
  Ref<Toggle> automaticSpawns;
  Ref<GridCamera> camera;

  std::vector<Ref<Cell>> cells;  // row by row
  std::vector<Vec2Int> stroke;
};

}  // namespace zyla
