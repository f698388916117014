// Where the cells of an unbounded grid lie in the world. By default columns run right and rows run DOWN the screen,
// along the world's own axes, so a board with row 0 on top needs no SetAxes.
#pragma once

#include "foundation/utilities/Direction.h"

namespace zyla {

class GridSpace {
 public:
  struct Axes {
    bool operator==(const Axes&) const = default;

    PlanarAxis plane = PlanarAxis::xy;
    bool horizontalPositive = true;
    bool verticalPositive = true;
  };

  Vec2 GetOrigin() const { return origin; }
  void SetOrigin(Vec2 aOrigin) { origin = aOrigin; }
  Vec2 GetGridSpaceSize() const { return spaceSize; }
  void SetGridSpaceSize(Vec2 aSize) { spaceSize = aSize; }
  Axes GetAxes() const { return axes; }
  void SetAxes(PlanarAxis aPlane, bool aHorizontalPositive, bool aVerticalPositive) {
    axes = {aPlane, aHorizontalPositive, aVerticalPositive};
  }

  // The corner at which the cell begins, not its centre.
  Vec2 GetWorldPosition(Vec2Int aCell) const;
  // The cell that holds the position; it may be negative.
  Vec2Int GetCoordinatesOnGrid(Vec2 aPosition) const;

 private:
  Direction HorizontalDirection() const;
  Direction VerticalDirection() const;

  Vec2 origin;
  Vec2 spaceSize{1, 1};
  Axes axes;
};

}  // namespace zyla
