/*
 * Aligns cells of full lines with the block of the whole grid, and those of a partial last line
 * with a block only as long as that line.
 */
#include "foundation/widgets/CenteredGridLayoutGroup.h"

namespace zyla {

Vec2 CenteredGridLayoutGroup::BlockOrigin(int aIndex, int aCount, Vec2Int aCells) const {
  const bool lInRows = startAxis == Axis::Horizontal;
  const int lPerLine = lInRows ? aCells.x : aCells.y;
  const int lInLastLine = aCount % lPerLine;
  // With 8 cells at 3 per line, cells 6 and 7 go on; with 9, none do.
  if (aIndex < aCount - lInLastLine) return AlignedOrigin(aCells);

  const Vec2Int lLastLine = lInRows ? Vec2Int{lInLastLine, aCells.y} : Vec2Int{aCells.x, lInLastLine};
  // A line filled from its far end has its gap at the start.
  const Vec2 lGap = FillsLinesBackwards() ? (aCells - lLastLine).ToVec2() * (cellSize + spacing) : Vec2();
  return AlignedOrigin(lLastLine) - lGap;
}

bool CenteredGridLayoutGroup::FillsLinesBackwards() const {
  return startCorner == Corner::BottomRight ||
         startCorner == (startAxis == Axis::Horizontal ? Corner::TopRight : Corner::BottomLeft);
}

}  // namespace zyla
