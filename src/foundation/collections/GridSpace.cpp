/*
 * Converts between cells and world positions along two signed axes chosen by the plane. Both
 * directions share the same axis vectors, origin and cell size, so they have to change together.
 */
#include "foundation/collections/GridSpace.h"

#include <cmath>

#include "foundation/utilities/Utilities.h"

namespace zyla {
namespace {

int CellAlong(Direction aDirection, Vec2 aOffset, float aCellSize) {
  // Avoids dividing by zero: every position falls in cell 0 along that axis.
  if (aCellSize == 0) return 0;
  // Floor keeps cells even across the origin: offset -0.5 with size 2 gives -0.25 and so cell -1,
  // where a plain cast would give 0.
  return static_cast<int>(std::floor(Utilities::Dot(aOffset, Utilities::GetDirectionVector(aDirection)) / aCellSize));
}

}  // namespace

Vec2 GridSpace::GetWorldPosition(Vec2Int aCell) const {
  const Vec2 lDistance = aCell.ToVec2() * spaceSize;
  return origin + Utilities::GetDirectionVector(HorizontalDirection()) * lDistance.x +
         Utilities::GetDirectionVector(VerticalDirection()) * lDistance.y;
}

Vec2Int GridSpace::GetCoordinatesOnGrid(Vec2 aPosition) const {
  const Vec2 lOffset = aPosition - origin;
  return {CellAlong(HorizontalDirection(), lOffset, spaceSize.x), CellAlong(VerticalDirection(), lOffset, spaceSize.y)};
}

Direction GridSpace::HorizontalDirection() const {
  if (axes.plane == PlanarAxis::zy) return axes.horizontalPositive ? Direction::ZPos : Direction::ZNeg;
  return axes.horizontalPositive ? Direction::XPos : Direction::XNeg;
}

Direction GridSpace::VerticalDirection() const {
  if (axes.plane == PlanarAxis::xz) return axes.verticalPositive ? Direction::ZPos : Direction::ZNeg;
  return axes.verticalPositive ? Direction::YPos : Direction::YNeg;
}

}  // namespace zyla
