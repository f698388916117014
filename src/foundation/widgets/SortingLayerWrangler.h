// Applies one setting to all the renderers that make up a thing, such as a tile. Those that are gone are skipped.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace zyla {

class ParticleSystem;
class TrailRenderer;

class SortingLayerWrangler : public Component {
 public:
  static void Describe(Type<SortingLayerWrangler> aType);

  const std::vector<Ref<SpriteRenderer>>& GetAllSprites() const { return allSprites; }
  const std::vector<Ref<ParticleSystem>>& GetAllParticleSystems() const { return allParticles; }
  const std::vector<Ref<TrailRenderer>>& GetAllTrailRenderers() const { return allTrailRenderers; }

  void SetAllSortingLayers(SortingLayer aLayer);
  void SetOrderInLayer(int aOrder);
  // Leaves trails as they are.
  void SetMaskInteractions(MaskInteraction aMaskInteraction);

  void SetAllColors(Color aColor);
  void SetSpriteColors(Color aColor);
  void SetParticleColors(Color aColor);

  void StartAllParticles();
  void StopAllParticles();
  void ClearAllTrailRenderers();
  // These also start and stop the particles.
  void EnableAll();
  void DisableAll();

 private:
  template <class Visit>
  void ForEachRenderer(Visit aVisit);
  void SetDrawn(bool aDrawn);

  std::vector<Ref<SpriteRenderer>> allSprites;
  std::vector<Ref<ParticleSystem>> allParticles;
  std::vector<Ref<TrailRenderer>> allTrailRenderers;
};

}  // namespace zyla
