/*
 * Works out the ends of a grid's lines in world space ahead of time, and strokes them when the
 * camera raises its overlay event. RecalculateLines rebuilds the whole list from the public
 * fields. Colour and width are read at each drawing instead, so changing them needs no rebuild.
 */
#include "foundation/widgets/GridRenderer2D.h"

#include <algorithm>

#include "engine/data/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "foundation/collections/GridSpace.h"

namespace zyla {

void GridRenderer2D::Describe(Type<GridRenderer2D> aType) {
  aType.Field("lineColor", &GridRenderer2D::lineColor)
      .Field("lineWidth", &GridRenderer2D::lineWidth)
      .Field("gridPlane", &GridRenderer2D::gridPlane)
      .Field("horizontalAxisPositive", &GridRenderer2D::horizontalAxisPositive)
      .Field("verticalAxisPositive", &GridRenderer2D::verticalAxisPositive)
      .Field("cellSize", &GridRenderer2D::cellSize)
      .Field("gridWorldSpaceOffset", &GridRenderer2D::gridWorldSpaceOffset)
      .Field("renderLineOffset", &GridRenderer2D::renderLineOffset)
      .Field("renderLineCount", &GridRenderer2D::renderLineCount)
      .Field("includeBorders", &GridRenderer2D::includeBorders);
}

void GridRenderer2D::Validate() const {
  if (!GetObject().Get<Camera>()) throw Error("A GridRenderer2D belongs on a camera");
}

void GridRenderer2D::OnCreate() {
  GetObject().Get<Camera>()->onOverlay.Add(this, &GridRenderer2D::DrawLines);
  RecalculateLines();
}

void GridRenderer2D::RecalculateLines() {
  // Negative sizes and offsets are raised to 0 in the fields themselves, which then match the
  // lines built.
  cellSize = {std::max(cellSize.x, 0.0F), std::max(cellSize.y, 0.0F)};
  renderLineOffset = {std::max(renderLineOffset.x, 0), std::max(renderLineOffset.y, 0)};

  GridSpace lSpace;
  lSpace.SetOrigin(gridWorldSpaceOffset);
  lSpace.SetGridSpaceSize(cellSize);
  lSpace.SetAxes(gridPlane, horizontalAxisPositive, verticalAxisPositive);
  // Pushes both ends together, since DrawLines steps through the list in pairs.
  const auto lAddLine = [&](Vec2Int aFrom, Vec2Int aTo) {
    lineWorldPositions.push_back(lSpace.GetWorldPosition(renderLineOffset + aFrom));
    lineWorldPositions.push_back(lSpace.GetWorldPosition(renderLineOffset + aTo));
  };

  lineWorldPositions.clear();
  // With a count of 3, x runs from 0 to 3 with borders and from 1 to 2 without.
  const int lInset = includeBorders ? 0 : 1;
  for (int x = lInset; x <= renderLineCount.x - lInset; ++x) lAddLine({x, 0}, {x, renderLineCount.y});
  for (int y = lInset; y <= renderLineCount.y - lInset; ++y) lAddLine({0, y}, {renderLineCount.x, y});
}

void GridRenderer2D::DrawLines(const Painter& aPainter) const {
  // Nothing here unsubscribes from the camera, so a component that is not live has to hold back by
  // itself.
  if (!IsLive()) return;
  for (size_t i = 0; i < lineWorldPositions.size(); i += 2) {
    // At a PixelScale of 2, a width of 1 is passed on as 0.5, which keeps it 1 pixel on the
    // screen.
    aPainter.Line(lineWorldPositions[i], lineWorldPositions[i + 1], lineWidth / aPainter.PixelScale(), lineColor);
  }
}

}  // namespace zyla
