// A piece that stands in a cell: a colour, a booster or a level object. A pop that no modifier absorbs takes it off the
// grid after its pre-pop time, and back to its pool a post-pop time later. While it moves, the grid already has it in
// the cell that it is moving to.
#pragma once

#include <vector>

#include "foundation/utilities/Direction.h"
#include "match3/board/grid/Match3Piece.h"

namespace zyla {

class Match3TileModifier;

class Match3Tile : public Match3Piece {
 public:
  NESTED_ENUM(State, None, Moving, Popping);
  NESTED_ENUM(TileType, Primary, Booster, Extra);

  static constexpr int kRestingOrder = 0;
  static constexpr int kFrontOrder = 1;

  TileType MyTileType() const { return myTileType; }
  bool IsBooster() const { return myTileType == TileType::Booster; }
  // A bare colour that nothing has reserved.
  bool IsPlain() const { return myTileType == TileType::Primary && modifiers.empty() && !IsMarkedForDestruction(); }
  // Popping also while one of its modifiers is.
  State CurrentState() const;

  virtual void OnSpawn();
  virtual void OnRePool();

  // aSwapCell is where the tile it was swapped with lies, or else its own cell. A tile of aSpawnInPlaceGuid, if that is
  // given, takes its place. False when nothing popped.
  virtual bool Pop(Vec2Int aCell, Vec2Int aSwapCell, const std::string& aSpawnInPlaceGuid);
  bool PopInPlace(Vec2Int aCell, const std::string& aSpawnInPlaceGuid = {}) {
    return Pop(aCell, aCell, aSpawnInPlaceGuid);
  }
  // With no delay, and whatever covers it.
  void InstantPop(Vec2Int aCell);
  // A match touched it.
  virtual bool AdjacentPop(Vec2Int aCell);
  // A double tap.
  virtual bool Click(Vec2Int aCell);

  // Whether a modifier would absorb a pop, and whether none would absorb a click.
  bool HijackCheck() const;
  bool CanClick() const;

  // An active modifier answers these in the tile's place.
  bool IsSwappable() const;
  bool IsExplodable() const;
  bool IsMatchable() const;
  bool RainbowCanTarget() const;
  bool HasGravity() const;
  // Tiles that stay make no match among themselves.
  virtual bool StaysWhenMatched() const { return false; }
  virtual bool IsBlasting() const { return false; }

  // False for a second one of the same guid, which stays the caller's.
  bool AttachModifier(const Ref<Match3TileModifier>& aModifier, int aHealth);
  Ref<Match3TileModifier> RemoveModifier(int aIndex);
  const std::vector<Ref<Match3TileModifier>>& Modifiers() const { return modifiers; }
  int ModifierCount() const { return static_cast<int>(modifiers.size()); }
  bool IsTileHoldingABubblePop() const;

  // A move between world positions. Its value runs from 0 to 1 and beyond, and reads -1 while the tile is not moving.
  void StartLerp(Vec2 aStart, Vec2 aEnd, float aInitialValue = 0);
  float Lerp(float aIncrement);
  void FinishLerp();
  float GetLerp() const { return IsMoving() ? lerpValue : -1; }
  bool IsMoving() const { return currentState == State::Moving; }
  // Hides what lies outside the board of a tile that is about to fall in, until it leaves its first cell or lands.
  void EnterFromOutside();
  void Land();

  // Reserves it: picks, pops and gravity then pass it over.
  void MarkForDestruction() { currentState = State::Popping; }
  void ClearMarkForDestruction() { currentState = State::None; }
  bool IsMarkedForDestruction() const { return currentState == State::Popping; }

  void SetOrderInLayer(int aOrder) override;
  void SetMaskInteraction(MaskInteraction aInteraction) override;
  void TriggerVisible() const { SetParameter("Visible", 1); }
  void TriggerInvisible() const { SetParameter("Visible", 0); }
  void Hint(CardinalDirection aDirection) const;
  void CancelHint() const { SetTrigger("CancelHint"); }
  void TargetedByRainbow() const { SetTrigger("RainbowTarget"); }

  Event<Match3Tile&> onPop;

 protected:
  // Asks every modifier, also after one has absorbed it.
  bool IsAbsorbedBy(bool (Match3TileModifier::*aHijack)());
  void AnnouncePop();
  // Starts its removal from the cell and its return to the pool.
  void Leave(Vec2Int aCell, const std::string& aSpawnInPlaceGuid = {});
  void VacateCell(Vec2Int aCell);
  Routine ReturnToPool(float aSeconds);
  virtual bool IsMatchableItself() const;
  virtual bool PopsGridModifierOnLeaving() const { return true; }

 private:
  friend class Match3EntityPool;

  const Match3TileData& Blueprint() const { return BlueprintAs<Match3TileData>(); }
  bool Decide(bool Match3TileModifierData::* aFlag, bool aOwnAnswer) const;
  Routine RemoveFromGrid(Vec2Int aCell, std::string aSpawnInPlaceGuid);

  std::vector<Ref<Match3TileModifier>> modifiers;
  State currentState = State::None;
  TileType myTileType = TileType::Primary;
  Vec2 lerpStartPos;
  Vec2 lerpEndPos;
  float lerpValue = 0;
};

}  // namespace zyla
