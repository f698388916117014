/*
 * Holds what is painted on one square and redraws it after each change. The setters alter the
 * state and then call Present, which works out the frame, letter, icons and marks afresh from the
 * whole state. The pictures therefore never need to be updated one by one.
 */
#include "leveleditor/Match3LevelEditorCellData.h"

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "match3/board/levelfile/Legend.h"

namespace zyla {
namespace {

using Cell = Match3LevelEditorCellData;

void ShowIcon(Image& aImage, const Asset<Match3EntityData>& aEntity) {
  aImage.SetActive(aEntity != nullptr);
  if (aEntity) aImage.sprite = aEntity->GetIcon();
}

// Its mark in a level file tells its health and its variation.
void ShowModifier(Image& aImage, Text& aMark, const std::optional<Cell::Modifier>& aModifier,
                  const Legend::Entries& aLegend) {
  // A modifier must have data, as its guid is read below; an absent modifier hides the icon and
  // matches no entry.
  ShowIcon(aImage, aModifier ? aModifier->data : nullptr);
  const auto lFound = std::ranges::find_if(aLegend, [&](const Legend::Entry& a) {
    return aModifier && a.id == aModifier->data->guid && a.health == aModifier->health &&
           a.metadata == aModifier->metadata;
  });
  // A combination of id, health and metadata that the legend does not list gets a blank mark,
  // though its icon still shows.
  aMark.SetText(lFound == aLegend.end() ? "" : lFound->mark);
}

}  // namespace

void Cell::Describe(Type<Cell> aType) {
  aType.Field("frame", &Cell::frame).Field("text", &Cell::text).Field("tileIcon", &Cell::tileIcon);
  aType.Field("tileModifierIcon", &Cell::tileModifierIcon).Field("tileModifierMark", &Cell::tileModifierMark);
  aType.Field("gridModifierIcon", &Cell::gridModifierIcon).Field("gridModifierMark", &Cell::gridModifierMark);
}

// SetTile comes last because it presents the square, by then with the flags and modifiers already
// cleared.
void Cell::Erase() {
  isSpawnCell = isReverseSpawnCell = false;
  tileModifier = gridModifier = std::nullopt;
  SetTile(ContainedTileType::None, nullptr);
}

void Cell::SetSpawnCell(bool aValue, bool aIsReverse) {
  isSpawnCell = aValue;
  isReverseSpawnCell = aIsReverse;
  Present();
}

void Cell::SetTile(ContainedTileType aType, Asset<Match3EntityData> aTile) {
  containedTileType = aType;
  tile = std::move(aTile);
  Present();
}

void Cell::SetTileModifier(std::optional<Modifier> aModifier) {
  tileModifier = std::move(aModifier);
  Present();
}

void Cell::SetGridModifier(std::optional<Modifier> aModifier) {
  gridModifier = std::move(aModifier);
  Present();
}

// Health is capped above by maxHealth and ends at zero: at 2 of 3, a delta of 2 gives min(4, 3) =
// 3, while at 1 a delta of -1 gives 0 and removes the modifier. Without a modifier nothing
// happens.
void Cell::AppendHealth(std::optional<Modifier>& aModifier, int aDelta) {
  if (!aModifier) return;
  aModifier->health = std::min(aModifier->health + aDelta, aModifier->maxHealth);
  if (aModifier->health <= 0) aModifier.reset();
  Present();
}

void Cell::Present() const {
  frame->SetActive(IsOnBoard());
  frame->color = text->color = Tint();
  // The letter stands in for a picture, so it gives way to a tile or a modifier.
  text->SetActive(!tile && !tileModifier && !gridModifier);
  text->SetText(IsEmptyCell() ? "E" : "R");
  ShowIcon(*tileIcon, tile);
  ShowModifier(*tileModifierIcon, *tileModifierMark, tileModifier, Legend::Covers());
  ShowModifier(*gridModifierIcon, *gridModifierMark, gridModifier, Legend::Layers());
}

// Green where tiles fall in, red where they rise in, and yellow for both.
Color Cell::Tint() const {
  constexpr float kStrength = 0.75F;
  if (!isSpawnCell && !isReverseSpawnCell) return {1, 1, 1, 1};
  // Red and green are set apart from each other: a spawn cell alone gives (0, 0.75, 0), and one
  // that is both gives (0.75, 0.75, 0).
  return {isReverseSpawnCell ? kStrength : 0, isSpawnCell ? kStrength : 0, 0, 1};
}

}  // namespace zyla
