// The two modifiers that the player wears away, one health with each pop.
#pragma once

#include <vector>

#include "match3/board/modifiers/Match3Modifier.h"

namespace zyla {

// The shoebox, which hides its tile and takes the pops meant for it. A spent one stays attached.
class Match3AdjacentPopTileModifier : public Match3TileModifier {
 public:
  void OnAttach(int aHealth, const Ref<Match3Tile>& aTile) override;
  bool HijackPop() override { return WearDownIf(Match3TileModifier::HijackPop()); }
  bool HijackAdjacentPop() override { return WearDownIf(Match3TileModifier::HijackAdjacentPop()); }

 private:
  bool WearDownIf(bool aAbsorbs);
  Routine DisableAfterPop();
};

// Pattern paper, in sheets that join up with those of the same depth next to them.
class Match3CellPopGridModifier : public Match3GridModifier {
 public:
  static void Describe(Type<Match3CellPopGridModifier> aType);

  void OnPlacedOnGrid(int aHealth, Vec2Int aCell) override;
  bool Pop(Vec2Int aCell) override;

 private:
  struct SpriteLayer {
    static void Describe(Type<SpriteLayer> aType);

    Ref<SpriteRenderer> mainSprite;
    std::vector<Asset<Sprite>> sprites;  // by the mask of the neighbours that have this sheet too
  };

  Routine RemoveFromGrid(Vec2Int aCell);
  Ref<Match3CellPopGridModifier> LayerAt(Vec2Int aCell) const;
  void AdjustSprite(Vec2Int aCell);
  void AdjustAdjacent(Vec2Int aCell) const;

  std::vector<SpriteLayer> spriteLayers;  // from the lowest
};

}  // namespace zyla
