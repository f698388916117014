// One square of the editor's grid: what has been painted on it, and the pictures that show that.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "match3/board/data/Match3EntityData.h"

namespace zyla {

class Image;
class Text;

class Match3LevelEditorCellData : public Component {
 public:
  // None is a square that is no cell of the board.
  enum class ContainedTileType { Random, Empty, Specific, None };

  // A piece that lies over or under the tile, with the state it is painted in. Its data must not
  // be null, since drawing the mark reads the guid.
  struct Modifier {
    Asset<Match3EntityData> data;
    // The upper limit when health is added; health that is set directly is not checked against it.
    int maxHealth = 1;
    int health = 1;
    // Together with the guid and the health it picks the mark from the legend, so it must equal
    // the legend's text exactly.
    std::string metadata{};
  };

  static void Describe(Type<Match3LevelEditorCellData> aType);

  // Does not redraw, as nothing that is drawn depends on the coordinates.
  void SetCoords(Vec2Int aCoords) { myCoords = aCoords; }
  void Erase();
  // Sets both flags at once, so a caller that wants to keep one of them must pass its present
  // value.
  void SetSpawnCell(bool aValue, bool aIsReverse);
  void SetRandomTile() { SetTile(ContainedTileType::Random, nullptr); }
  void SetEmptyTile() { SetTile(ContainedTileType::Empty, nullptr); }
  void SetSpecificTile(Asset<Match3EntityData> aTile) { SetTile(ContainedTileType::Specific, std::move(aTile)); }
  // An empty optional takes the modifier off the square.
  void SetTileModifier(std::optional<Modifier> aModifier);
  void SetGridModifier(std::optional<Modifier> aModifier);
  // A modifier whose health runs out is removed.
  void AppendTileModifierHealth(int aDelta) { AppendHealth(tileModifier, aDelta); }
  void AppendGridModifierHealth(int aDelta) { AppendHealth(gridModifier, aDelta); }

  Vec2Int Coords() const { return myCoords; }
  bool IsOnBoard() const { return containedTileType != ContainedTileType::None; }
  bool IsEmptyCell() const { return containedTileType == ContainedTileType::Empty; }
  bool IsSpawnCell() const { return isSpawnCell; }
  bool IsReverseSpawnCell() const { return isReverseSpawnCell; }
  // Null for a random, empty or erased square.
  const Asset<Match3EntityData>& Tile() const { return tile; }
  const std::optional<Modifier>& TileModifier() const { return tileModifier; }
  const std::optional<Modifier>& GridModifier() const { return gridModifier; }

 private:
  // The public setters go through here so that the type and the tile change together and a random
  // or empty square never keeps an old tile.
  void SetTile(ContainedTileType aType, Asset<Match3EntityData> aTile);
  void AppendHealth(std::optional<Modifier>& aModifier, int aDelta);
  // Const because it alters the pictures and not the painted state. A new setter for anything that
  // is drawn must call it last.
  void Present() const;
  Color Tint() const;

  Ref<Image> frame;
  Ref<Text> text;
  Ref<Image> tileIcon;
  Ref<Image> tileModifierIcon;
  Ref<Image> gridModifierIcon;
  Ref<Text> tileModifierMark;
  Ref<Text> gridModifierMark;

  Vec2Int myCoords;
  bool isSpawnCell = false;
  bool isReverseSpawnCell = false;
  // A new square starts off the board and joins it once a tile type is set.
  ContainedTileType containedTileType = ContainedTileType::None;
  Asset<Match3EntityData> tile;
  std::optional<Modifier> tileModifier;
  std::optional<Modifier> gridModifier;
};

}  // namespace zyla
