/*
 * Registers the component types that draw, and runs rendering's steps of a frame over the live
 * components in each roster. The steps are separate calls, so the caller decides what happens
 * between them.
 */
#include "engine/render/Rendering.h"

#include "engine/data/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Text.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Time.h"

namespace zyla {

void RegisterRenderTypes() {
  Types::Register<Camera, SpriteRenderer, SortingGroup, SpriteMask, ParticleSystem, LineRenderer, TrailRenderer>();
  Types::Register<Canvas, Group, Mask, Image, Text>();
}

void Rendering::UpdateEffects() {
  // Particles and trails both advance by the frame's delta, so calling this twice in a frame would
  // run them at double speed.
  Roster<ParticleSystem>::ForEachLive([](ParticleSystem& aSystem) { aSystem.Advance(Time::Delta()); });
  Roster<TrailRenderer>::ForEachLive([](TrailRenderer& aTrail) { aTrail.Advance(Time::Delta()); });
}

void Rendering::FitCanvases() {
  Roster<Canvas>::ForEachLive([](Canvas& aCanvas) { aCanvas.Fit(); });
}

void Rendering::RenderTargetCameras() {
  Roster<Camera>::ForEachLive([](Camera& aCamera) {
    // A camera without a target is passed over here.
    if (aCamera.target) aCamera.Render();
  });
}

}  // namespace zyla
