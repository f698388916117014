// The page of brushes: one for each piece of the catalogue, a few tools, and the variations of the chosen piece.
#pragma once

#include "leveleditor/EditorGrid.h"

namespace zyla {

class Match3LevelEditorVariationDropdown;

class BrushPanel : public Component {
 public:
  NESTED_ENUM(EntityType, RandomPrimaryTile, Empty, PrimaryTile, BoosterTile, ExtraTile, TileModifier, GridModifier,
              Erase, Peel, Spawn, ReverseSpawn);
  static void Describe(Type<BrushPanel> aType);

  void Select(EntityType aType, const std::string& aGuid);

 private:
  using Cell = EditorGrid::Cell;

  void OnCreate() override;
  template <class Data>
  void AddBrushes(const std::vector<Asset<Data>>& aEntities, EntityType aType);
  void SelectTool(EntityType aType) { Select(aType, {}); }
  void ShowVariations();
  std::string Variation() const;
  void Paint(Cell& aCell);
  void PaintTileModifier(Cell& aCell) const;
  void PaintGridModifier(Cell& aCell) const;

  Ref<EditorGrid> grid;
  Asset<Match3EntityDataList> entityDataList;
  Asset<Template> selectionTemplate;
  Ref<Object> selectionAnchor;
  std::vector<Ref<Match3LevelEditorVariationDropdown>> variationDropdownList;

  EntityType entitySelectionType = EntityType::RandomPrimaryTile;
  std::string entitySelectionId;
};

}  // namespace zyla
