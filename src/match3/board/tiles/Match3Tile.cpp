/*
 * Takes a tile from spawn back to the pool around a single state field. Pop offers the hit to the
 * modifiers, then announces it and starts two timed routines, one to empty the cell and one to
 * return the tile. Questions about what may be done with the tile go through Decide, where
 * modifiers answer before the tile does. Moving and popping share the state field, so starting one
 * replaces the other.
 */
#include "match3/board/tiles/Match3Tile.h"

#include "engine/Engine.h"
#include "match3/board/grid/Match3EntityPool.h"
#include "match3/board/grid/Match3Grid.h"
#include "match3/board/modifiers/Match3BubblePopTileModifier.h"

namespace zyla {

Match3Tile::State Match3Tile::CurrentState() const {
  return std::ranges::any_of(modifiers, [](const auto& a) { return a->IsPopping(); }) ? State::Popping : currentState;
}

void Match3Tile::OnSpawn() {
  SetTrigger("Spawn");
  TriggerVisible();
}

// Deactivation in the pool resets the animator.
void Match3Tile::OnRePool() {
  currentState = State::None;
  StopAllRoutines();
}

bool Match3Tile::Pop(Vec2Int aCell, Vec2Int /*aSwapCell*/, const std::string& aSpawnInPlaceGuid) {
  // The mark is tested first, so a tile that is already leaving neither hits its modifiers again
  // nor starts a second pair of routines.
  if (IsMarkedForDestruction() || IsAbsorbedBy(&Match3TileModifier::HijackPop)) return false;
  AnnouncePop();
  Leave(aCell, aSpawnInPlaceGuid);
  return true;
}

void Match3Tile::InstantPop(Vec2Int aCell) {
  VacateCell(aCell);
  currentState = State::None;
  onPop.Raise(*this);
  for (const Ref<Match3TileModifier>& lModifier : modifiers) lModifier->InstantPop();
  grid->PopGridModifier(aCell);
  entityPool->ReturnTile(this);
}

bool Match3Tile::AdjacentPop(Vec2Int /*aCell*/) {
  // Called for its effect on the modifiers. The tile itself does not pop from a neighbour's match,
  // so the answer is false either way.
  IsAbsorbedBy(&Match3TileModifier::HijackAdjacentPop);
  return false;
}

bool Match3Tile::Click(Vec2Int /*aCell*/) {
  Log::Info("Match3Tile - click");
  if (!modifiers.empty()) Log::Info("Match3Tile - click detected - modifiers count: {}", modifiers.size());
  IsAbsorbedBy(&Match3TileModifier::HijackClick);
  return false;
}

bool Match3Tile::IsAbsorbedBy(bool (Match3TileModifier::*aHijack)()) {
  bool lAbsorbed = false;
  for (const Ref<Match3TileModifier>& lModifier : modifiers) lAbsorbed |= (*lModifier.*aHijack)();
  return lAbsorbed;
}

void Match3Tile::AnnouncePop() {
  onPop.Raise(*this);
  SetTrigger("Pop");
  currentState = State::Popping;
}

void Match3Tile::Leave(Vec2Int aCell, const std::string& aSpawnInPlaceGuid) {
  StartRoutine(RemoveFromGrid(aCell, aSpawnInPlaceGuid));
  // Both routines start now, so this one waits for the sum. With 0.2 s before and 0.3 s after, the
  // cell empties at 0.2 s and the tile goes back at 0.5 s.
  StartRoutine(ReturnToPool(PrePopTime() + PostPopTime()));
}

void Match3Tile::VacateCell(Vec2Int aCell) {
  // Another tile may have taken the cell during the delay, and it must stay.
  if (grid->GetTileOnGrid(aCell) == this) grid->RemoveTileFromGrid(aCell);
}

// The guid is taken by value because the routine outlives the caller's string.
Routine Match3Tile::RemoveFromGrid(Vec2Int aCell, std::string aSpawnInPlaceGuid) {
  co_await Seconds(PrePopTime());
  VacateCell(aCell);
  entityPool->PlaceTile(aSpawnInPlaceGuid, aCell);
  if (PopsGridModifierOnLeaving()) grid->PopGridModifier(aCell);
}

// At a low frame rate a blast can outlast the pop, and going back to the pool would cut it short.
Routine Match3Tile::ReturnToPool(float aSeconds) {
  co_await Seconds(aSeconds);
  while (IsBlasting()) co_await NextFrame();
  entityPool->ReturnTile(this);
}

bool Match3Tile::HijackCheck() const {
  return std::ranges::any_of(modifiers, [](const auto& a) { return a->HijackPopCheck(); });
}

bool Match3Tile::CanClick() const {
  return std::ranges::none_of(modifiers, [](const auto& a) { return a->HijackClickCheck(); });
}

// A cover whose last pop is still playing keeps its tile from being swapped, and decides nothing else.
bool Match3Tile::Decide(bool Match3TileModifierData::* aFlag, bool aOwnAnswer) const {
  const bool lAboutSwaps = aFlag == &Match3TileModifierData::isTileSwappable;
  // The first modifier that counts and has the flag set makes the answer true, even if others lack
  // it. If some count and none has it, the answer is false: an intact cover with isTileMatchable
  // off makes a matchable colour unmatchable. The tile's own answer stands only when no modifier
  // counts.
  bool lDecided = false;
  for (const Ref<Match3TileModifier>& lModifier : modifiers) {
    if (!(lAboutSwaps ? lModifier->IsInPlay() : lModifier->IsIntact())) continue;
    if (lModifier->Blueprint().*aFlag) return true;
    lDecided = true;
  }
  return !lDecided && aOwnAnswer;
}

bool Match3Tile::IsSwappable() const {
  return Decide(&Match3TileModifierData::isTileSwappable, !IsMarkedForDestruction() && Blueprint().isSwapable);
}

bool Match3Tile::IsExplodable() const {
  return Decide(&Match3TileModifierData::isExplodable, !IsMarkedForDestruction() && Blueprint().isExplodable);
}

bool Match3Tile::IsMatchable() const { return Decide(&Match3TileModifierData::isTileMatchable, IsMatchableItself()); }

bool Match3Tile::IsMatchableItself() const { return !IsMarkedForDestruction() && Blueprint().isMatchable; }

bool Match3Tile::RainbowCanTarget() const {
  return Decide(&Match3TileModifierData::rainbowCanTargetTile,
                !IsMarkedForDestruction() && Blueprint().rainbowCanTarget);
}

bool Match3Tile::HasGravity() const { return Decide(&Match3TileModifierData::hasGravity, Blueprint().hasGravity); }

bool Match3Tile::AttachModifier(const Ref<Match3TileModifier>& aModifier, int aHealth) {
  if (!aModifier || std::ranges::any_of(modifiers, [&](const auto& a) { return a->Guid() == aModifier->Guid(); })) {
    return false;
  }
  modifiers.push_back(aModifier);
  aModifier->GetObject().SetParent(&GetObject());
  aModifier->GetObject().SetPosition({});
  aModifier->SetOrderInLayer(kRestingOrder);
  // Comes last, so the modifier is already listed, parented and placed when it runs.
  aModifier->OnAttach(aHealth, this);
  return true;
}

Ref<Match3TileModifier> Match3Tile::RemoveModifier(int aIndex) {
  if (aIndex < 0 || aIndex >= ModifierCount()) return nullptr;
  // This copy keeps a reference while the erase drops the one in the list.
  Ref<Match3TileModifier> lModifier = modifiers[aIndex];
  modifiers.erase(modifiers.begin() + aIndex);
  // It moves up to the tile's own parent and keeps its place in the world, so it no longer follows
  // the tile.
  lModifier->GetObject().SetParent(GetObject().Parent(), Keep::World);
  return lModifier;
}

bool Match3Tile::IsTileHoldingABubblePop() const {
  return std::ranges::any_of(modifiers, [](const Ref<Match3TileModifier>& a) {
    return static_cast<bool>(a.As<Match3BubblePopTileModifier>());
  });
}

void Match3Tile::StartLerp(Vec2 aStart, Vec2 aEnd, float aInitialValue) {
  lerpStartPos = aStart;
  lerpEndPos = aEnd;
  lerpValue = aInitialValue;
  currentState = State::Moving;
  SetMaskInteraction(MaskInteraction::None);
  // Places the tile at once, and needs the Moving state set above. From x = 0 to x = 4 with an
  // initial value of 0.25, it appears at x = 1.
  Lerp(0);
}

float Match3Tile::Lerp(float aIncrement) {
  if (!IsMoving()) return -1;
  lerpValue += aIncrement;
  // Only the position is clamped. At a value of 1.2 the tile rests on its end point, while the
  // caller gets 1.2 and can see the overshoot.
  GetObject().SetWorldPosition(zyla::Lerp(lerpStartPos, lerpEndPos, Clamp01(lerpValue)));
  return lerpValue;
}

void Match3Tile::FinishLerp() {
  // Without this test, a popping tile would be set back to None and could pop a second time.
  if (!IsMoving()) return;
  GetObject().SetWorldPosition(lerpEndPos);
  SetMaskInteraction(MaskInteraction::None);
  currentState = State::None;
}

void Match3Tile::EnterFromOutside() {
  // Withdraws the trigger that OnSpawn set, if it is still pending. StartLerp clears the mask, so
  // this has to follow the StartLerp of the first move.
  ResetTrigger("Spawn");
  SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
}

void Match3Tile::Land() {
  FinishLerp();
  SetTrigger("Land");
}

void Match3Tile::SetOrderInLayer(int aOrder) {
  Match3Piece::SetOrderInLayer(aOrder);
  for (const Ref<Match3TileModifier>& lModifier : modifiers) lModifier->SetOrderInLayer(aOrder);
}

void Match3Tile::SetMaskInteraction(MaskInteraction aInteraction) {
  Match3Piece::SetMaskInteraction(aInteraction);
  for (const Ref<Match3TileModifier>& lModifier : modifiers) lModifier->SetMaskInteraction(aInteraction);
}

void Match3Tile::Hint(CardinalDirection aDirection) const {
  // Indexed by the numeric value of CardinalDirection, so the two orders must agree.
  constexpr const char* kTriggers[] = {"", "HintUp", "HintDown", "HintRight", "HintLeft"};
  // A cancel still pending from an earlier hint could otherwise end the new one.
  ResetTrigger("CancelHint");
  if (aDirection != CardinalDirection::None) SetTrigger(kTriggers[static_cast<int>(aDirection)]);
}

}  // namespace zyla
