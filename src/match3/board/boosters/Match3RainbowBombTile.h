// The glitter bomb. It stays in its cell while it sends a spark to every tile of one colour, and then pops them
// together.
#pragma once

#include "match3/board/boosters/Match3BoosterTile.h"

namespace zyla {

class Match3RainbowBombTile : public Match3BoosterTile {
 public:
  static void Describe(Type<Match3RainbowBombTile> aType);

  void OnRePool() override;

 private:
  bool Fire(Vec2Int aCell, Vec2Int aSwapCell, const std::string& aSpawnInPlaceGuid) override;
  void CombinedPop(Vec2Int aCell, const std::string& aSwappedGuid) override;

  std::vector<Vec2Int> FindTargets(const std::string& aGuid) const;
  std::string MostCommonColor() const;
  void Finish(Vec2Int aCell, const std::string& aSoundKey);

  Routine ColorBlast(Vec2Int aCell, std::vector<Vec2Int> aTargets);
  Routine Level1ComboBlast(Vec2Int aCell, std::string aBoosterGuid, float aSpawnTime);
  Routine Level2ComboBlast(Vec2Int aCell);
  Routine LaunchLerpers(Vec2Int aCell, std::vector<Vec2Int> aTargets);
  Routine DriveLerper(Vec2Int aCell, Vec2Int aTarget, float aDelay);

  Asset<Template> flightTemplate;
  float initialDelay = 0;
  float intermittentDelay = 0;
  float lerperDestroyDelay = 0;
  float finishDelay = 0;
  float lerperSpeed = 1;  // pixels a second
  int activeLerpersCount = 0;
  std::vector<Ref<Object>> activeLerpers;
};

}  // namespace zyla
