#include "engine/render/DrawCuller.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/render/Texture.h"

namespace zyla {
namespace {

// The most opaque rectangles that hide what is beneath, the largest kept.
constexpr size_t kMostCovers = 16;

// Along one axis, where a quad that runs from aFrom to aTo with texture coordinates aUvFrom to aUvTo shows the part
// of its texture from aPartFrom to aPartTo. Empty where it shows none of it.
std::pair<float, float> PlaceOf(float aFrom, float aTo, float aUvFrom, float aUvTo, float aPartFrom, float aPartTo) {
  const float lLow = std::min(aFrom, aTo), lHigh = std::max(aFrom, aTo);
  if (aUvFrom == aUvTo)
    return aUvFrom >= aPartFrom && aUvFrom <= aPartTo ? std::pair{lLow, lHigh} : std::pair{0.F, 0.F};
  const float lPerUv = (aTo - aFrom) / (aUvTo - aUvFrom);
  const float a = aFrom + (aPartFrom - aUvFrom) * lPerUv, b = aFrom + (aPartTo - aUvFrom) * lPerUv;
  return {std::max(lLow, std::min(a, b)), std::min(lHigh, std::max(a, b))};
}

bool IsUprightAndOpaque(const Quad& aQuad) {
  const auto& [a, b, c, d] = aQuad;
  const bool lIsUpright = a.position.y == b.position.y && b.position.x == c.position.x &&
                          c.position.y == d.position.y && d.position.x == a.position.x && a.uv.y == b.uv.y &&
                          b.uv.x == c.uv.x && c.uv.y == d.uv.y && d.uv.x == a.uv.x;
  return lIsUpright && a.color[3] == 255 && b.color[3] == 255 && c.color[3] == 255 && d.color[3] == 255;
}

// A pixel is drawn when its middle is inside; one on an edge is left out, whichever way the device decides.
int FirstPixelFrom(float aFrom) { return static_cast<int>(std::floor(aFrom - 0.5F)) + 1; }
int EndPixelAt(float aTo) { return static_cast<int>(std::ceil(aTo - 0.5F)); }

// The pixels that a quad sets outright, whatever lies beneath: those inside it where it shows an opaque part of its
// texture, or all of it for plain colour, when it is upright and opaque in colour at every corner.
std::optional<PixelSpan> CoverOf(const Texture* aTexture, const Quad& aQuad, const Rect& aClip) {
  if (!IsUprightAndOpaque(aQuad)) return std::nullopt;
  const Rect lOpaque = aTexture ? aTexture->Opaque() : Rect{{0, 0}, {1, 1}};
  if (lOpaque.IsEmpty()) return std::nullopt;
  const Vertex& a = aQuad[0];
  const Vertex& c = aQuad[2];
  const auto [lLeft, lRight] = PlaceOf(a.position.x, c.position.x, a.uv.x, c.uv.x, lOpaque.min.x, lOpaque.Max().x);
  const auto [lTop, lBottom] = PlaceOf(a.position.y, c.position.y, a.uv.y, c.uv.y, lOpaque.min.y, lOpaque.Max().y);
  const PixelSpan lClip = PixelSpan::Of(aClip);
  const PixelSpan lCover{std::max(FirstPixelFrom(lLeft), lClip.left), std::max(FirstPixelFrom(lTop), lClip.top),
                         std::min(EndPixelAt(lRight), lClip.right), std::min(EndPixelAt(lBottom), lClip.bottom)};
  if (lCover.IsEmpty()) return std::nullopt;
  return lCover;
}

// Whether a new cover takes in an old one: it holds it, or they lie side by side with a whole side in common, as
// the cells of a panel do.
bool TakesIn(const PixelSpan& aNew, const PixelSpan& aOld) {
  const bool lIsBeside =
      aOld.top == aNew.top && aOld.bottom == aNew.bottom && aOld.left <= aNew.right && aNew.left <= aOld.right;
  const bool lIsAbove =
      aOld.left == aNew.left && aOld.right == aNew.right && aOld.top <= aNew.bottom && aNew.top <= aOld.bottom;
  return aOld.Within(aNew) || lIsBeside || lIsAbove;
}

// Calls aVisit with each quad of the commands from aFrom up to aEnd, and its command.
template <class Visit>
void EachQuad(const DrawFrame& aFrame, size_t aFrom, size_t aEnd, const Visit& aVisit) {
  for (size_t i = aFrom; i < aEnd; ++i) {
    const DrawCommand& lCommand = aFrame.commands[i];
    if (lCommand.kind != DrawCommand::Kind::Quads) continue;
    for (int q = lCommand.first; q < lCommand.first + lCommand.count; ++q) aVisit(lCommand, q);
  }
}

void DropCommands(const DrawFrame& aFrame, KeptDraws& aKept, size_t aFrom, size_t aEnd) {
  for (size_t i = aFrom; i < aEnd; ++i) {
    aKept.commands[i] = 0;
    const DrawCommand& lCommand = aFrame.commands[i];
    std::fill_n(aKept.quads.begin() + lCommand.first, lCommand.count, 0);
  }
}

}  // namespace

void DrawCuller::DropHidden(DrawFrame& aFrame, KeptDraws& aKept) {
  StartWalk(aFrame, aKept);
  int lDepth = 0;
  for (size_t c = aFrame.commands.size(); c-- > 0;) {
    const DrawCommand& lCommand = aFrame.commands[c];
    if (!aKept.commands[c]) continue;
    if (lCommand.kind == DrawCommand::Kind::PopLayer) {
      c = PassLayerEnd(aFrame, aKept, c, lDepth);
    } else if (lCommand.kind == DrawCommand::Kind::PushLayer) {
      --lDepth;
    } else if (lDepth == 0) {
      DropCovered(aFrame, aKept, lCommand);
    }
  }
}

// Everything is kept, and nothing covered, until the walk finds otherwise.
void DrawCuller::StartWalk(const DrawFrame& aFrame, KeptDraws& aKept) {
  aKept.quads.assign(aFrame.quads.size(), 1);
  aKept.commands.assign(aFrame.commands.size(), 1);
  covers.Clear();
  PairLayers(aFrame);
}

void DrawCuller::PairLayers(const DrawFrame& aFrame) {
  const size_t lCount = aFrame.commands.size();
  partners.assign(lCount, 0);
  parents.assign(lCount, lCount);
  openLayers.clear();
  for (size_t i = 0; i < lCount; ++i) {
    if (aFrame.commands[i].kind == DrawCommand::Kind::PushLayer) {
      if (!openLayers.empty()) parents[i] = openLayers.back();
      openLayers.push_back(i);
    } else if (aFrame.commands[i].kind == DrawCommand::Kind::PopLayer) {
      partners[i] = openLayers.back();
      partners[openLayers.back()] = i;
      openLayers.pop_back();
    }
  }
}

// At a layer's end: a layer wholly under a cover goes whole, and a mask's shape cuts down the layer that it closes.
// Gives where the walk goes on from.
size_t DrawCuller::PassLayerEnd(DrawFrame& aFrame, KeptDraws& aKept, size_t aEnd, int& aDepth) {
  const DrawCommand& lEnd = aFrame.commands[aEnd];
  const size_t lStart = partners[aEnd];
  if (aDepth == 0 && covers.Hide(lEnd.area)) {
    DropCommands(aFrame, aKept, lStart, aEnd + 1);
    return lStart;
  }
  // Shapes that keep only what they cover come last in the layer that they cut.
  const size_t lCut = parents[lStart];
  if (lEnd.blend == Blend::Keep && lCut < aFrame.commands.size() &&
      !DropOutsideMask(aFrame, aKept, lCut, lStart, aEnd)) {
    // Nothing shows through it: the layer that it cuts goes, whose end was counted already.
    --aDepth;
    return lCut;
  }
  ++aDepth;
  return aEnd;
}

// Quads under a cover go, last first, and those that cover what is beneath add to the covers.
void DrawCuller::DropCovered(const DrawFrame& aFrame, KeptDraws& aKept, const DrawCommand& aCommand) {
  for (int i = aCommand.first + aCommand.count; i-- > aCommand.first;) {
    if (covers.Hide(aFrame.inks[i].Intersection(aCommand.area))) {
      aKept.quads[i] = 0;
      continue;
    }
    if (aCommand.blend == Blend::Over) covers.Add(aCommand.texture, aFrame.quads[i], aCommand.area);
  }
}

void Covers::Add(const Texture* aTexture, const Quad& aQuad, const Rect& aClip, const PixelSpan* aWithin) {
  std::optional<PixelSpan> lCover = CoverOf(aTexture, aQuad, aClip);
  if (!lCover) return;
  if (aWithin) {
    *lCover = {std::max(lCover->left, aWithin->left), std::max(lCover->top, aWithin->top),
               std::min(lCover->right, aWithin->right), std::min(lCover->bottom, aWithin->bottom)};
    if (lCover->IsEmpty()) return;
  }
  Add(*lCover);
}

// With a pixel round it, as a device may touch one beyond the rectangle.
bool Covers::Hide(PixelSpan aPixels) const {
  return HideExactly({aPixels.left - 1, aPixels.top - 1, aPixels.right + 1, aPixels.bottom + 1});
}

bool Covers::HideExactly(const PixelSpan& aPixels) const {
  return std::ranges::any_of(covers, [&](const PixelSpan& aCover) { return aPixels.Within(aCover); });
}

void Covers::Add(PixelSpan aCover) {
  for (auto lOld = covers.begin(); lOld != covers.end();) {
    if (aCover.Within(*lOld)) return;
    if (!TakesIn(aCover, *lOld)) {
      ++lOld;
      continue;
    }
    aCover = aCover.Join(*lOld);
    covers.erase(lOld);
    lOld = covers.begin();
  }
  if (covers.size() < kMostCovers) return covers.push_back(aCover);
  PixelSpan& lLeast = *std::ranges::min_element(covers, {}, &PixelSpan::Area);
  if (lLeast.Area() < aCover.Area()) lLeast = aCover;
}

// The layer that starts at aContent keeps only what the quads from aShape to aShapeEnd cover, and those touch none of
// the pixels beyond their bounds: what lies wholly beyond them is rubbed out, so it is left out, and the layers are cut
// down to them. False when nothing is left of the layer, which then goes whole.
bool DrawCuller::DropOutsideMask(DrawFrame& aFrame, KeptDraws& aKept, size_t aContent, size_t aShape,
                                 size_t aShapeEnd) {
  PixelSpan lShape{0, 0, 0, 0};
  EachQuad(aFrame, aShape, aShapeEnd, [&](const DrawCommand& aCommand, int q) {
    if (aKept.quads[q]) lShape = lShape.Join(PixelSpan::Of(aFrame.inks[q].Intersection(aCommand.area)));
  });
  const size_t lContentEnd = partners[aContent];
  const Rect lArea = aFrame.commands[aContent].area.Intersection(lShape.ToRect());
  if (lShape.IsEmpty() || lArea.IsEmpty()) {
    DropCommands(aFrame, aKept, aContent, lContentEnd + 1);
    return false;
  }
  EachQuad(aFrame, aContent + 1, aShape, [&](const DrawCommand& aCommand, int q) {
    if (!PixelSpan::Of(aFrame.inks[q].Intersection(aCommand.area)).Meets(lShape)) aKept.quads[q] = 0;
  });
  for (const size_t i : {aContent, lContentEnd, aShape, aShapeEnd}) aFrame.commands[i].area = lArea;
  return true;
}

}  // namespace zyla
