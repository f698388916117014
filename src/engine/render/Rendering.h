// Drawing's share of a frame, which the Runtime calls.
#pragma once

namespace zyla {

void RegisterRenderTypes();

namespace Rendering {

// Particles and trails; after the animators.
void UpdateEffects();
// Before layout.
void FitCanvases();
void RenderTargetCameras();

}  // namespace Rendering
}  // namespace zyla
