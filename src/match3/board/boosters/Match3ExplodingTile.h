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
  void Blast(Vec2Int aCell) override { StartBlast(AreaBlast(aCell)); }
  void CombinedPop(Vec2Int aCell, Rank aPartner) override;

  Routine Ignite(Vec2Int aCell);
  Routine AreaBlast(Vec2Int aCell);
  Routine Level1SameGuidComboBlast(Vec2Int aCell);
  Routine Level1DifferentGuidComboBlast(Vec2Int aCell);
  Routine Level2ComboBlast(Vec2Int aCell);
  Routine PlantAndFireCameras(Vec2Int aCell, std::span<const Vec2Int> aSteps);

  int blastRadius = 1;
  float blastTiming = 0;
  BlastType blastType = BlastType::Diamond;
};

}  // namespace zyla
