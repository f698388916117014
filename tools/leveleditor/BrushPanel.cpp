/*
 * Builds a palette from the catalogue and applies the chosen brush to the cells that the grid
 * reports. Select stores a type and an id, and Paint reads both when grid->onPaint is raised, so a
 * choice takes effect from the next painted cell. For a grid modifier the dropdowns are part of
 * the choice too, and they are read afresh for each cell.
 */
#include "leveleditor/BrushPanel.h"

#include "engine/Engine.h"
#include "leveleditor/Match3LevelEditorSelection.h"
#include "leveleditor/Match3LevelEditorVariationDropdown.h"

namespace zyla {

void BrushPanel::Describe(Type<BrushPanel> aType) {
  aType.Field("grid", &BrushPanel::grid).Field("entityDataList", &BrushPanel::entityDataList);
  aType.Field("selectionTemplate", &BrushPanel::selectionTemplate)
      .Field("selectionAnchor", &BrushPanel::selectionAnchor);
  aType.Field("variationDropdownList", &BrushPanel::variationDropdownList)
      .Action("SelectTool", &BrushPanel::SelectTool);
}

void BrushPanel::OnCreate() {
  AddBrushes(entityDataList->primaryTileData, EntityType::PrimaryTile);
  AddBrushes(entityDataList->boosterTileData, EntityType::BoosterTile);
  AddBrushes(entityDataList->extraTileData, EntityType::ExtraTile);
  AddBrushes(entityDataList->tileModifierData, EntityType::TileModifier);
  AddBrushes(entityDataList->gridModifierData, EntityType::GridModifier);
  ShowVariations();
  grid->onPaint.Add(this, &BrushPanel::Paint);
}

template <class Data>
void BrushPanel::AddBrushes(const std::vector<Asset<Data>>& aEntities, EntityType aType) {
  for (const Asset<Data>& lEntity : aEntities) {
    // GoalsPanel::AddRows tests the same flag, so a piece has both a brush and a goal row, or
    // neither.
    if (!lEntity->availableInEditor) continue;
    const Ref<Object> lBrush = selectionTemplate->Instantiate(selectionAnchor);
    lBrush->SetName(lEntity->guid);
    lBrush->Get<Match3LevelEditorSelection>()->Initialize(this, lEntity->guid, aType, lEntity->GetIcon());
  }
}

void BrushPanel::Select(EntityType aType, const std::string& aGuid) {
  entitySelectionType = aType;
  entitySelectionId = aGuid;
  // Must follow the two assignments, since the lookup goes by entitySelectionId.
  ShowVariations();
}

void BrushPanel::ShowVariations() {
  const auto lLayer = entityDataList->FindGridModifier(entitySelectionId);
  for (size_t i = 0; i < variationDropdownList.size(); ++i) {
    Match3LevelEditorVariationDropdown& lDropdown = *variationDropdownList[i];
    // A dropdown is shown for each option of the chosen layer: with two options and four
    // dropdowns, the first two are active. When no grid modifier has the id, lLayer is null and
    // all are hidden, which also keeps the next line from using it.
    lDropdown.SetActive(lLayer && i < lLayer->metadataOptions.size());
    if (lDropdown.GetObject().IsActiveSelf()) lDropdown.Show(lLayer->metadataOptions[i]);
  }
}

std::string BrushPanel::Variation() const {
  // Needs a grid modifier as the selection, because the result of the lookup is used unchecked.
  const auto& lParameters = entityDataList->FindGridModifier(entitySelectionId)->metadataOptions;
  std::vector<std::string> lValues;
  for (size_t i = 0; i < lParameters.size(); ++i) {
    lValues.push_back(
        lParameters[i].parameterOptions.at(variationDropdownList.at(i)->SelectedVariation()).parameterValue);
  }
  // One value for each option, in the catalogue's order: choices with the values "a" and "b" give
  // "a|b".
  return Join(lValues, "|");
}

void BrushPanel::Paint(Cell& aCell) {
  switch (entitySelectionType) {
    case EntityType::RandomPrimaryTile:
      return aCell.SetRandomTile();
    case EntityType::Empty:
      return aCell.SetEmptyTile();
    case EntityType::PrimaryTile:
    case EntityType::BoosterTile:
    case EntityType::ExtraTile:
      return aCell.SetSpecificTile(entityDataList->FindTile(entitySelectionId));
    case EntityType::TileModifier:
      return PaintTileModifier(aCell);
    case EntityType::GridModifier:
      return PaintGridModifier(aCell);
    case EntityType::Erase:
      return aCell.Erase();
    case EntityType::Peel:
      // The tile modifier is peeled before the grid modifier. A stroke reports a cell once, so a
      // drag takes one health from it, not one for each pointer event.
      return aCell.TileModifier() ? aCell.AppendTileModifierHealth(-1) : aCell.AppendGridModifierHealth(-1);
    case EntityType::Spawn:
      return grid->FlipSpawn(aCell, false);
    case EntityType::ReverseSpawn:
      return grid->FlipSpawn(aCell, true);
  }
}

void BrushPanel::PaintTileModifier(Cell& aCell) const {
  const auto lData = entityDataList->FindTileModifier(entitySelectionId);
  if (!aCell.IsOnBoard()) aCell.SetRandomTile();
  if (aCell.TileModifier() && aCell.TileModifier()->data == lData) return aCell.AppendTileModifierHealth(1);
  aCell.SetTileModifier(Cell::Modifier{lData, lData->maxHealth});
}

void BrushPanel::PaintGridModifier(Cell& aCell) const {
  const auto lData = entityDataList->FindGridModifier(entitySelectionId);
  const auto& lOld = aCell.GridModifier();
  if (!aCell.IsOnBoard()) aCell.SetRandomTile();
  // Only the same layer with the same variation gains health. A layer of health 3 with "a|b",
  // painted while the dropdowns say "a|c", is replaced by one of health 1.
  if (lOld && lOld->data == lData && lOld->metadata == Variation()) return aCell.AppendGridModifierHealth(1);
  aCell.SetGridModifier(Cell::Modifier{lData, lData->maxHealth, 1, Variation()});
}

}  // namespace zyla
