/*
 * Follows a single finger from its press on the board until it is lifted or has dragged far
 * enough. Tick either follows the finger held in fingerId or looks for a new press, and each press
 * ends in one tap or one swipe unless the finger is lost. Initialize and SetGridExtents have to
 * come first.
 */
#include "match3/board/play/Match3Input.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "match3/board/grid/Match3Grid.h"

namespace zyla {
namespace {

CardinalDirection DirectionOf(Vec2 aDrag) {
  using enum CardinalDirection;
  // North is towards negative y. A tie counts as vertical, so a drag of (2, 2) is South.
  if (std::abs(aDrag.x) > std::abs(aDrag.y)) return aDrag.x > 0 ? East : West;
  return aDrag.y < 0 ? North : South;
}

}  // namespace

void Match3Input::Describe(Type<Match3Input> aType) {
  aType.Field("mainCamera", &Match3Input::mainCamera).Field("dragDistance", &Match3Input::dragDistance);
}

void Match3Input::Initialize(const Match3Grid& aGrid) {
  grid = &aGrid;
  if (!mainCamera) mainCamera = Camera::Main();
}

// The finger may have been lifted, or put down anew, while the board was paused.
void Match3Input::Tick() {
  if (!grid || !mainCamera) return;
  const Touch* lTouch = fingerId ? Input::FindTouch(*fingerId) : nullptr;
  // A finger that is gone or newly pressed falls through, which drops the old press without an
  // event and lets FindPress take the new one.
  if (lTouch && !lTouch->pressed) return Follow(*lTouch);
  fingerId.reset();
  FindPress();
}

Vec2 Match3Input::WorldPositionOf(const Touch& aTouch) const {
  // The half cell cancels out in a drag, where two such positions are subtracted.
  return mainCamera->ScreenToWorld(aTouch.position) + grid->GetCellSize() / 2;
}

void Match3Input::FindPress() {
  for (const Touch& lTouch : Input::Touches()) {
    if (!lTouch.pressed || Input::IsPointerOverInterface(lTouch.finger)) continue;
    dragStartPos = WorldPositionOf(lTouch);
    const Vec2Int lCell = grid->GetCoordinatesOnGrid(dragStartPos);
    if (!IsWithin(lCell, gridExtents)) continue;
    fingerId = lTouch.finger;
    return onPointerDown.Raise(lCell);
  }
}

void Match3Input::Follow(const Touch& aTouch) {
  const Vec2 lDrag = WorldPositionOf(aTouch) - dragStartPos;
  // Tested before the distance, so a finger lifted in the same frame as it passes dragDistance
  // still counts as a tap.
  if (aTouch.released || aTouch.cancelled) {
    fingerId.reset();
    onPointerUpNoDrag.Raise();
  } else if (lDrag.Length() >= dragDistance) {
    fingerId.reset();
    onSwipe.Raise(DirectionOf(lDrag));
  }
}

}  // namespace zyla
