/*
 * Moves and scales the grid object inside a fixed view, which looks like a camera moving over it.
 * Wheel, drag and buttons end in Zoom or Pan, and both finish with Clamp. The zoom isn't stored:
 * CameraSize derives it from the grid's scale.
 */
#include "leveleditor/GridCamera.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Interface.h"
#include "match3/board/levelfile/LevelDefinition.h"

namespace zyla {

void GridCamera::Describe(Type<GridCamera> aType) {
  aType.Field("grid", &GridCamera::grid)
      .Field("cameraScrollMin", &GridCamera::cameraScrollMin)
      .Field("cameraScrollMax", &GridCamera::cameraScrollMax)
      .Field("zoomPerNotch", &GridCamera::zoomPerNotch);
}

void GridCamera::Start() { Fit(); }

// The height of a cell on the view at the grid's own scale.
float GridCamera::CellHeight() const { return grid->Size().y / static_cast<float>(LevelDefinition::kMaxSide); }

// A view 600 high with cells 30 high at scale 1 gives 10; at scale 2 it gives 5, so a smaller size
// means a closer view.
float GridCamera::CameraSize() const { return GetObject().Size().y / (2 * CellHeight() * grid->Scale().y); }

float GridCamera::FitSize() const {
  // Multiplying by the scale cancels it, which leaves the size at scale 1 whatever the zoom is
  // now.
  return std::clamp(CameraSize() * grid->Scale().y, cameraScrollMin, cameraScrollMax);
}

void GridCamera::Fit() {
  grid->SetScale(1);
  grid->SetPosition({});
  Zoom(FitSize(), Interface::ScreenRectOf(GetObject()).Center());
}

void GridCamera::Zoom(float aCameraSize, Vec2 aScreenPivot) {
  const float lSize = std::clamp(aCameraSize, cameraScrollMin, cameraScrollMax);
  const float lRatio = CameraSize() / lSize;
  const Vec2 lPivot = Interface::ScreenToLocal(GetObject(), aScreenPivot);
  grid->SetScale(grid->Scale() * lRatio);
  // With the pivot at 100, the grid at 40 and a ratio of 2, the grid moves to -20. The point under
  // the pivot was 60 away and is now 120 away, so it stays at 100 unless Clamp shifts the grid.
  grid->SetPosition(lPivot - (lPivot - grid->Position()) * lRatio);
  Clamp();
}

void GridCamera::Pan(Vec2 aScreenDelta) {
  // The difference of two converted points drops the view's offset and leaves only the change of
  // scale.
  const Vec2 lDelta = Interface::ScreenToLocal(GetObject(), aScreenDelta) - Interface::ScreenToLocal(GetObject(), {});
  grid->SetPosition(grid->Position() + lDelta);
  Clamp();
}

// The middle of the grid stays on the view, so that it can't be lost.
void GridCamera::Clamp() {
  const Vec2 lHalf = GetObject().Size() * 0.5F;
  const Vec2 lAt = grid->Position();
  grid->SetPosition({std::clamp(lAt.x, -lHalf.x, lHalf.x), std::clamp(lAt.y, -lHalf.y, lHalf.y)});
}

bool GridCamera::IsPanKeyHeld() { return Input::IsKeyHeld(Key::Space); }

// Away from the designer zooms in, as in a picture editor.
void GridCamera::OnWheel(float aNotches) {
  Zoom(CameraSize() * std::pow(zoomPerNotch, -aNotches), Input::PointerPosition());
}

void GridCamera::Update() {
  const Vec2 lPointer = Input::PointerPosition();
  const bool lIsHeld = Input::IsKeyHeld(Key::RightButton) || Input::IsKeyHeld(Key::MiddleButton);
  if (!lIsHeld) {
    isButtonPanning = false;
  } else if (isButtonPanning) {
    Pan(lPointer - lastPointer);
  } else if (Input::WasKeyPressed(Key::RightButton) || Input::WasKeyPressed(Key::MiddleButton)) {
    // Only a press inside the view starts a pan, which then goes on outside it until both buttons
    // are up.
    isButtonPanning = Interface::ScreenRectOf(GetObject()).Contains(lPointer);
  }
  lastPointer = lPointer;
  if (Input::WasKeyPressed(Key::Home)) Fit();
}

}  // namespace zyla
