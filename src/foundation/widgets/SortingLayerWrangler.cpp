/*
 * Runs each setting through the same route: a public method builds a small lambda, and ForEach
 * hands it the live renderers of one list after another. Settings shared by all three kinds go
 * through ForEachRenderer, while those for one kind walk that list alone. The lists are described
 * as fields and nothing here adds to them or takes from them, so each call works on the same set,
 * less what has gone.
 */
#include "foundation/widgets/SortingLayerWrangler.h"

#include "engine/data/Type.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace zyla {
namespace {

// An empty Ref is passed over. The visitor gets a T&, so a lambda that takes a Renderer& fits all
// three lists, and one that needs Play or Clear can ask for the exact kind. It must not change the
// list being walked.
template <class T, class Visit>
void ForEach(const std::vector<Ref<T>>& aRenderers, Visit aVisit) {
  for (const Ref<T>& lRenderer : aRenderers) {
    if (lRenderer) aVisit(*lRenderer);
  }
}

}  // namespace

void SortingLayerWrangler::Describe(Type<SortingLayerWrangler> aType) {
  aType.Field("allSprites", &SortingLayerWrangler::allSprites)
      .Field("allParticles", &SortingLayerWrangler::allParticles)
      .Field("allTrailRenderers", &SortingLayerWrangler::allTrailRenderers)
      .Action("StartAllParticles", &SortingLayerWrangler::StartAllParticles)
      .Action("StopAllParticles", &SortingLayerWrangler::StopAllParticles);
}

// The visitor is copied for each list, so it should reach outside state by reference, as the
// lambdas below do.
template <class Visit>
void SortingLayerWrangler::ForEachRenderer(Visit aVisit) {
  ForEach(allSprites, aVisit);
  ForEach(allParticles, aVisit);
  ForEach(allTrailRenderers, aVisit);
}

void SortingLayerWrangler::SetAllSortingLayers(SortingLayer aLayer) {
  ForEachRenderer([&](Renderer& aRenderer) { aRenderer.sortingLayer = aLayer; });
}

void SortingLayerWrangler::SetOrderInLayer(int aOrder) {
  ForEachRenderer([&](Renderer& aRenderer) { aRenderer.order = aOrder; });
}

void SortingLayerWrangler::SetMaskInteractions(MaskInteraction aMaskInteraction) {
  const auto lApply = [&](Renderer& aRenderer) { aRenderer.maskInteraction = aMaskInteraction; };
  ForEach(allSprites, lApply);
  ForEach(allParticles, lApply);
}

void SortingLayerWrangler::SetAllColors(Color aColor) {
  ForEachRenderer([&](Renderer& aRenderer) { aRenderer.color = aColor; });
  // The end color is optional, and a trail without one is left so. Otherwise it takes the new
  // color but keeps its own alpha: an end alpha of 0 stays 0 under an opaque red, and the trail
  // still fades out.
  ForEach(allTrailRenderers, [&](TrailRenderer& aTrail) {
    if (aTrail.endColor) aTrail.endColor = aColor.WithAlpha(aTrail.endColor->a);
  });
}

void SortingLayerWrangler::SetSpriteColors(Color aColor) {
  ForEach(allSprites, [&](Renderer& aSprite) { aSprite.color = aColor; });
}

void SortingLayerWrangler::SetParticleColors(Color aColor) {
  ForEach(allParticles, [&](Renderer& aParticles) { aParticles.color = aColor; });
}

void SortingLayerWrangler::StartAllParticles() {
  ForEach(allParticles, [](ParticleSystem& aParticles) { aParticles.Play(); });
}

void SortingLayerWrangler::StopAllParticles() {
  ForEach(allParticles, [](ParticleSystem& aParticles) { aParticles.Stop(); });
}

void SortingLayerWrangler::ClearAllTrailRenderers() {
  ForEach(allTrailRenderers, [](TrailRenderer& aTrail) { aTrail.Clear(); });
}

void SortingLayerWrangler::EnableAll() {
  SetDrawn(true);
  StartAllParticles();
}

void SortingLayerWrangler::DisableAll() {
  SetDrawn(false);
  StopAllParticles();
}

// Particles are left out because EnableAll and DisableAll play and stop them instead.
void SortingLayerWrangler::SetDrawn(bool aDrawn) {
  const auto lApply = [&](Renderer& aRenderer) { aRenderer.SetEnabled(aDrawn); };
  ForEach(allSprites, lApply);
  ForEach(allTrailRenderers, lApply);
}

}  // namespace zyla
