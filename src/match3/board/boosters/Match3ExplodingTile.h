// The camera and the lipstick, which clear the cells around them.
#pragma once

#include <span>

#include "match3/board/boosters/Match3BoosterTile.h"

namespace zyla {

class Match3ExplodingTile : public Match3BoosterTile {
 public:
  NESTED_ENUM(BlastType, Diamond, Square);

  static void Describe(Type<Match3ExplodingTile> aType);

 private:
  void Blast(Vec2Int aCell) override;
  void CombinedPop(Vec2Int aCell, const std::string& aSwappedGuid) override;

  Routine Ignite(Vec2Int aCell);
  // The cells within blastRadius steps, or within a square of that radius.
  Routine DiamondBlast(Vec2Int aCell) { return AreaBlast(aCell, BlastType::Diamond); }
  Routine SquareBlast(Vec2Int aCell) { return AreaBlast(aCell, BlastType::Square); }
  Routine AreaBlast(Vec2Int aCell, BlastType aShape);
  Routine Level1SameGuidComboBlast(Vec2Int aCell);
  Routine Level1DifferentGuidComboBlast(Vec2Int aCell);
  Routine Level2ComboBlast(Vec2Int aCell);
  Routine PlantAndFireCameras(Vec2Int aCell, std::span<const Vec2Int> aSteps);

  int blastRadius = 1;
  float blastTiming = 0;
  BlastType blastType = BlastType::Diamond;
};

}  // namespace zyla
