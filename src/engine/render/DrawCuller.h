// Leaves out of a frame what can't be seen, walking back from the top: what lies wholly under an opaque quad drawn
// later, what lies wholly beyond the shape of a mask, and a layer of which nothing shows. It only marks what is left
// out and narrows the areas of masked layers, so the frame draws the same, pixel for pixel. Its draw list owns it, for
// the memory it keeps.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/DrawFrame.h"

namespace zyla {

// The pixels that quads set outright, whatever lies beneath, as a few rectangles, the largest kept.
class Covers {
 public:
  void Clear() { covers.clear(); }
  // Adds the pixels that a quad sets, when it is upright and opaque, inside aClip and, when there is one, aWithin.
  void Add(const Texture* aTexture, const Quad& aQuad, const Rect& aClip, const PixelSpan* aWithin = nullptr);
  // Whether all of aBounds, with a pixel round it, is set by what was added.
  bool Hide(const Rect& aBounds) const { return Hide(PixelSpan::Of(aBounds)); }
  bool Hide(PixelSpan aPixels) const;
  bool HideExactly(const PixelSpan& aPixels) const;

 private:
  void Add(PixelSpan aCover);

  std::vector<PixelSpan> covers;
};

class DrawCuller {
 public:
  // Marks in aKept what aFrame draws, all of it but what can't be seen. No layer may be open.
  void DropHidden(DrawFrame& aFrame, KeptDraws& aKept);

 private:
  void StartWalk(const DrawFrame& aFrame, KeptDraws& aKept);
  void PairLayers(const DrawFrame& aFrame);
  size_t PassLayerEnd(DrawFrame& aFrame, KeptDraws& aKept, size_t aEnd, int& aDepth);
  void DropCovered(const DrawFrame& aFrame, KeptDraws& aKept, const DrawCommand& aCommand);
  bool DropOutsideMask(DrawFrame& aFrame, KeptDraws& aKept, size_t aContent, size_t aShape, size_t aShapeEnd);

  Covers covers;  // over all that the walk has yet to reach
  std::vector<size_t> openLayers;
  std::vector<size_t> partners;  // of a layer's start, its end, and the other way round
  std::vector<size_t> parents;   // of a layer's start, the start of the one it is in, if any
};

}  // namespace zyla
