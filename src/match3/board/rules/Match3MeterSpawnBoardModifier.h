// A meter above the board that fills with every tile popped. For each time it was full, tiles of its guid fly onto
// plain tiles once the move has settled.
#pragma once

#include "match3/board/play/Match3Flights.h"
#include "match3/board/rules/Match3BoardModifier.h"

namespace zyla {

class ProgressBar;

class Match3MeterSpawnBoardModifier : public Match3BoardModifier {
 public:
  static void Describe(Type<Match3MeterSpawnBoardModifier> aType);

  void Initialize(int aPriority, Match3Grid& aGrid, Match3EntityPool& aPool, std::string aGuid,
                  BoardActions aActions) override;
  float Headroom() const override { return headroom; }
  void Enable(const LevelDefinition& aLevel) override;
  void Disable() override;
  void OnBoardCleared() override;
  void OnAnyTilePopped(Match3Tile& aTile) override;
  void Tick() override;

 private:
  void Update() override;
  bool LaunchOwedTiles();
  void Launch(Vec2Int aCell, float aDelay);
  void OnLanded();

  Ref<Object> meterCanvas;
  Ref<ProgressBar> meter;
  float headroom = 0;
  int tilePopRequirement = 1;
  float floatCountRate = 1;  // pops a second that flow into the meter
  int tilesToSpawnOnMeterFull = 1;
  Ref<Object> startingLerpAnchor;
  Asset<Template> flightTemplate;
  float lerpSpeed = 1;
  float lerpBend = 0;  // how far the curve's control point lies to the side
  float lerpInitialDelay = 0;
  float lerpIntermittentDelay = 0;

  float pointsBacklog = 0;
  float currentMeterValue = 0;
  int tilesToSpawn = 0;
  bool triggerMatchCheck = false;
  std::vector<Vec2Int> allGridCoords;
  std::optional<Match3Flights> flights;
};

}  // namespace zyla
