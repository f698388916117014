// Turns one finger at a time into presses, taps and swipes on the board. It knows nothing of tiles or of the board's
// state.
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "foundation/utilities/Direction.h"

namespace zyla {

class Camera;
class Match3Grid;
struct Touch;

class Match3Input : public Component {
 public:
  static void Describe(Type<Match3Input> aType);

  // Without a camera of its own it reads touches through the scene's main one.
  void Initialize(const Match3Grid& aGrid);
  void SetGridExtents(Vec2Int aExtents) { gridExtents = aExtents; }
  void Tick();

  Event<Vec2Int> onPointerDown;
  Event<> onPointerUpNoDrag;
  // The finger is then ignored until it is lifted.
  Event<CardinalDirection> onSwipe;

 private:
  Vec2 WorldPositionOf(const Touch& aTouch) const;
  void FindPress();
  void Follow(const Touch& aTouch);

  Ref<Camera> mainCamera;
  float dragDistance = 0;
  const Match3Grid* grid = nullptr;
  Vec2Int gridExtents;
  std::optional<int> fingerId;
  Vec2 dragStartPos;
};

}  // namespace zyla
