// A tile that fires when it is swapped, tapped twice or hit. Two that are swapped together merge, and the one of higher
// rank performs their combination on the cell that the player dragged to.
#pragma once

#include "foundation/values/ValueAssets.h"
#include "match3/board/tiles/Match3Tile.h"

namespace zyla {

class Match3BoosterTile : public Match3Tile {
 public:
  NESTED_ENUM(BoosterType, None = -1, Camera, Lipstick, Carpet, GlitterBomb);

  static void Describe(Type<Match3BoosterTile> aType);

  bool Pop(Vec2Int aCell, Vec2Int aSwapCell, const std::string& aSpawnInPlaceGuid) override;
  bool Click(Vec2Int aCell) override;
  void OnRePool() override;
  bool IsBlasting() const override;
  // The combination of another booster that merged into this one, which this one performs with its own list.
  void ExternalCombinedPop(Vec2Int aCell, const std::string& aSwappedGuid) { CombinedPop(aCell, aSwappedGuid); }

 protected:
  // The places in the combination order.
  enum class Rank { None = -1, Camera, Lipstick, FirstCarpet, SecondCarpet, GlitterBomb };

  // How long a booster that a combination brings in is seen before it fires.
  static constexpr float kSpawnDelay = 0.34F;

  // What a pop does once it is neither refused nor a merge.
  virtual bool Fire(Vec2Int aCell, Vec2Int aSwapCell, const std::string& aSpawnInPlaceGuid);
  virtual void Blast(Vec2Int /*aCell*/) {}
  // The tile is already popping. Whatever the partner, it must end up off the board.
  virtual void CombinedPop(Vec2Int aCell, const std::string& aSwappedGuid);

  const std::string& GuidOf(Rank aRank) const { return boosterGuids->Value().at(static_cast<size_t>(aRank)); }
  Rank RankOf(const std::string& aGuid) const;

  // The board waits for such a routine before it lets tiles fall.
  void StartBlast(Routine aBlast);
  bool DestroySingleTile(Vec2Int aCell, const std::string& aSpawnInPlaceGuid = {});
  // Puts a booster in a cell, at once if that is empty and else by popping its tile. Answers how long that takes.
  std::optional<float> PlantBooster(Vec2Int aCell, const std::string& aGuid);
  // Ends a combination.
  void LeaveAtOnce(Vec2Int aCell);
  void ShowEffect(const Asset<Template>& aEffect, Vec2Int aCell) const;

 private:
  bool PopsGridModifierOnLeaving() const override { return false; }
  bool Combine(Vec2Int aCell, Vec2Int aSwapCell);
  Routine LerpCombineTiles(Ref<Match3BoosterTile> aPartner, Vec2Int aCell, Vec2Int aSwapCell);

  Asset<StringArraySO> boosterGuids;
  Asset<Template> mergeParticles;
  Asset<Template> hitEffect;  // shown on every cell that a blast reaches
  BoosterType boosterType = BoosterType::None;
  bool isCombining = false;
  std::vector<RoutineHandle> blasts;
};

}  // namespace zyla
