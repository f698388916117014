// Draws a grid of lines over the picture of the camera on its object.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/utilities/Direction.h"

namespace zyla {

struct Painter;

class GridRenderer2D : public Component {
 public:
  static void Describe(Type<GridRenderer2D> aType);

  // Call it after changing where the lines go.
  void RecalculateLines();
  // Two for each line, the upright ones first.
  const std::vector<Vec2>& LineWorldPositions() const { return lineWorldPositions; }

  void Validate() const override;

  Color lineColor;
  float lineWidth = 1;  // in screen pixels
  PlanarAxis gridPlane = PlanarAxis::xy;
  bool horizontalAxisPositive = true;
  bool verticalAxisPositive = true;
  Vec2 cellSize{80, 80};
  Vec2 gridWorldSpaceOffset;
  Vec2Int renderLineOffset;  // the first cell
  Vec2Int renderLineCount;   // in cells
  bool includeBorders = true;

 private:
  void OnCreate() override;
  void DrawLines(const Painter& aPainter) const;

  std::vector<Vec2> lineWorldPositions;
};

}  // namespace zyla
