// Clothes racks: after each move the tiles on a rack are hung up and carried one cell along, the last back to the
// first.
#pragma once

#include "match3/board/rules/Lanes.h"
#include "match3/board/rules/Match3BoardModifier.h"

namespace zyla {

// One cell of a rack. Its animation carries the tile that hangs on it.
class Match3ClothesRackGridModifier : public Match3GridModifier {
 public:
  static void Describe(Type<Match3ClothesRackGridModifier> aType);

  std::string GetMetadata() const override { return ToLowerName(direction); }
  void SetMetadata(const std::string& aText) override;
  LaneDirection MyDirection() const { return direction; }

  bool AttachTile(const Ref<Match3Tile>& aTile);
  Ref<Match3Tile> UnattachTile();

  // The arrow points on to the next cell, so the front of a rack has none.
  void ShowEnds(bool aRear, bool aFront) const;

  void TriggerSlideAnim() const { SetTrigger("Slide"); }
  void ScaleOutAnim() const { SetTrigger("ScaleOut"); }
  // What hangs on it appears again on that cell.
  void ScaleInAnim(Vec2Int aCell) const;
  void TriggerIdleAnim() const;

 private:
  static std::string ToLowerName(LaneDirection aDirection);

  Ref<Object> carriage;  // holds the anchor, and is moved only here
  Ref<Object> hangerAnchor;
  Ref<Object> arrow;
  std::vector<Ref<Object>> ends;  // in the order of LaneDirection
  LaneDirection direction = LaneDirection::RIGHT;
  Ref<Match3Tile> attachedTile;
};

class Match3ClothesRackBoardModifier : public Match3BoardModifier {
 public:
  static void Describe(Type<Match3ClothesRackBoardModifier> aType);

  void OnBoardCleared() override;
  void OnBoardPopulated(const LevelDefinition& aLevel) override;
  void Tick() override;
  void ResetCompletedUpdate() override;

 private:
  using ClothesRackSequence = Lane<Match3ClothesRackGridModifier>;
  using ClothesRackPiece = ClothesRackSequence::Piece;
  enum class Phase { Waiting, ScalingOut, ScalingIn };

  void StartSlide();
  void StartScaleIn();
  void PlaceTiles();

  float preAnimTime = 1;
  float animTime = 1;
  float scaleTime = 1;
  float postAnimTime = 1;
  std::vector<ClothesRackSequence> sequences;
  Phase phase = Phase::Waiting;
  float timer = 0;
};

}  // namespace zyla
