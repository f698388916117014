// The view onto the editor's grid, sized as an orthographic camera is: by the cells from its middle to its top edge.
// The wheel zooms about the pointer; a drag with the right or middle button, with Space held, or on the bare view
// pans; Home fits the whole grid again. docs/levels.md tells the designers.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace zyla {

class GridCamera : public Component, public IWheelHandler, public IDragHandler {
 public:
  static void Describe(Type<GridCamera> aType);

  float CameraSize() const;
  // Keeps the point of the grid under aScreenPivot where it is.
  void Zoom(float aCameraSize, Vec2 aScreenPivot);
  void Pan(Vec2 aScreenDelta);
  void Fit();
  // While Space is held a left drag on the grid pans instead of painting.
  static bool IsPanKeyHeld();

  void OnWheel(float aNotches) override;
  void OnDrag(const PointerEvent& aEvent) override { Pan(aEvent.delta); }

 private:
  void Start() override;
  void Update() override;
  float CellHeight() const;
  float FitSize() const;
  void Clamp();

  Ref<Object> grid;
  float cameraScrollMin = 5;
  float cameraScrollMax = 30;
  float zoomPerNotch = 1.15F;

  bool isButtonPanning = false;
  Vec2 lastPointer;
};

}  // namespace zyla
