/*
 * Lays children out in equal cells. The child count gives the columns and rows in use, these give
 * the block's extent and aligned origin, and a child's index gives its cell. Measuring and placing
 * both start from CellsFor, so a grid that fits its content is sized for the cells it then fills.
 */
#include <algorithm>
#include <cmath>

#include "engine/data/Type.h"
#include "engine/ui/Layout.h"

namespace zyla {
namespace {

// Rounds up: 7 cells at 3 a line need 3 lines. aPerLine must not be 0.
int LinesFor(int aCount, int aPerLine) { return (aCount + aPerLine - 1) / aPerLine; }

}  // namespace

void Grid::Describe(Type<Grid> aType) {
  Layout::Describe(aType);
  aType.Field("cellSize", &Grid::cellSize)
      .Field("spacing", &Grid::spacing)
      .Field("columns", &Grid::columns)
      .Field("rows", &Grid::rows)
      .Field("startCorner", &Grid::startCorner)
      .Field("startAxis", &Grid::startAxis);
}

int Grid::CellsPerLine(int aCount) const {
  const bool lByRows = startAxis == Axis::Horizontal;
  if (columns > 0) return lByRows ? columns : LinesFor(aCount, columns);
  if (rows > 0) return lByRows ? LinesFor(aCount, rows) : rows;
  const float lPitch = Along(cellSize + spacing, startAxis);
  // A line of n cells has n - 1 gaps, so one spacing is added to the room: 320 with cells of 100
  // and gaps of 10 gives 330 / 110 = 3. The small extra keeps an exact fit from losing a cell to
  // rounding.
  return lPitch > 0 ? static_cast<int>((Along(Inner().size + spacing, startAxis) + 0.001F) / lPitch) : aCount;
}

Vec2Int Grid::CellsFor(int aCount) const {
  if (aCount == 0) return {};
  // At least one cell a line, even where none fits. An empty grid has returned by now, as its
  // bounds would cross.
  const int lPerLine = std::clamp(CellsPerLine(aCount), 1, aCount);
  const int lLines = LinesFor(aCount, lPerLine);
  return startAxis == Axis::Horizontal ? Vec2Int{lPerLine, lLines} : Vec2Int{lLines, lPerLine};
}

Vec2 Grid::Extent(Vec2Int aCells) const {
  return aCells == Vec2Int{} ? Vec2{} : aCells.ToVec2() * (cellSize + spacing) - spacing;
}

Vec2Int Grid::CellOf(int aIndex, Vec2Int aCells) const {
  Vec2Int lCell = startAxis == Axis::Horizontal ? Vec2Int{aIndex % aCells.x, aIndex / aCells.x}
                                                : Vec2Int{aIndex / aCells.y, aIndex % aCells.y};
  // The far corners mirror the cell within the block: of 3 columns, 0 becomes 2.
  if (startCorner == Corner::TopRight || startCorner == Corner::BottomRight) lCell.x = aCells.x - 1 - lCell.x;
  if (startCorner == Corner::BottomLeft || startCorner == Corner::BottomRight) lCell.y = aCells.y - 1 - lCell.y;
  return lCell;
}

Vec2 Grid::AlignedOrigin(Vec2Int aCells) const {
  const Rect lInner = Inner();
  return lInner.min + (lInner.size - Extent(aCells)) * AlignmentShare();
}

Vec2 Grid::BlockOrigin(int /*aIndex*/, int /*aCount*/, Vec2Int aCells) const { return AlignedOrigin(aCells); }

float Grid::MeasureContent(Axis aAxis) const { return Along(Extent(CellsFor(ChildCount())), aAxis); }

void Grid::PlaceChildren(Axis aAxis) {
  const int lCount = ChildCount();
  const Vec2Int lCells = CellsFor(lCount);
  const Rect lOwn = GetObject().LocalRect();
  int lIndex = 0;
  ForEachChild([&](Object& aChild) {
    const Vec2 lMin = BlockOrigin(lIndex, lCount, lCells) + CellOf(lIndex, lCells).ToVec2() * (cellSize + spacing);
    Place(aChild, lOwn, aAxis, Along(lMin, aAxis), Along(cellSize, aAxis));
    ++lIndex;
  });
}

}  // namespace zyla
