#include "engine/render/DrawSubmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Texture.h"

namespace zyla {
namespace {

// A quad of at least this many pixels, of which its ink covers no more than this share, is drawn by itself.
constexpr float kLeastTrimmedArea = 4096;
constexpr float kMostTrimmedShare = 0.6F;

void DrawInto(Texture* aTarget) {
  if (aTarget) return aTarget->BeginDrawing();
  SDL_SetRenderTarget(GraphicsDevice::Renderer(), nullptr);
  SDL_RenderSetClipRect(GraphicsDevice::Renderer(), nullptr);
}

// Replaces the pixels of the target, or of aOnly when there is one.
void ClearTo(Color aColor, const SDL_Rect* aOnly) {
  SDL_Renderer* lRenderer = GraphicsDevice::Renderer();
  const auto lByte = [](float aChannel) { return static_cast<Uint8>(std::lround(Clamp01(aChannel) * 255)); };
  SDL_SetRenderDrawColor(lRenderer, lByte(aColor.r * aColor.a), lByte(aColor.g * aColor.a), lByte(aColor.b * aColor.a),
                         lByte(aColor.a));
  if (!aOnly) return static_cast<void>(SDL_RenderClear(lRenderer));
  // Clearing ignores the clip; a plain fill writes the same bytes.
  SDL_SetRenderDrawBlendMode(lRenderer, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(lRenderer, aOnly);
}

void ClearArea(const SDL_Rect& aArea) {
  SDL_Renderer* lRenderer = GraphicsDevice::Renderer();
  SDL_SetRenderDrawBlendMode(lRenderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(lRenderer, 0, 0, 0, 0);
  SDL_RenderFillRect(lRenderer, &aArea);
}

void LayDown(const Texture& aSheet, const SDL_Rect& aArea, Blend aBlend) {
  SDL_SetTextureBlendMode(aSheet.Handle(), GraphicsDevice::BlendMode(aBlend));
  SDL_RenderCopy(GraphicsDevice::Renderer(), aSheet.Handle(), &aArea, &aArea);
}

void BlendAs(const DrawCommand& aCommand) {
  if (aCommand.texture) {
    SDL_SetTextureBlendMode(aCommand.texture->Handle(), GraphicsDevice::BlendMode(aCommand.blend));
  } else {
    SDL_SetRenderDrawBlendMode(GraphicsDevice::Renderer(), GraphicsDevice::BlendMode(aCommand.blend));
  }
}

// Calls aDraw once for the whole target, with null, or once for each part, clipped to it.
template <class Draw>
void EachPart(std::span<const Rect> aParts, const Draw& aDraw) {
  if (aParts.empty()) return aDraw(nullptr);
  for (const Rect& lPart : aParts) {
    const SDL_Rect lPixels = PixelsOf(lPart);
    SDL_RenderSetClipRect(GraphicsDevice::Renderer(), &lPixels);
    aDraw(&lPart);
  }
}

bool Touches(std::span<const Rect> aParts, const Rect& aArea) {
  return aParts.empty() || std::ranges::any_of(aParts, [&](const Rect& aPart) { return Overlaps(aArea, aPart); });
}

size_t LayerEnd(const DrawFrame& aFrame, size_t aStart) {
  size_t c = aStart;
  for (int lOpen = 1; lOpen > 0;) lOpen += aFrame.commands[++c].DepthStep();
  return c;
}

// A large quad that is mostly clear is drawn by itself, clipped to its ink: beyond it, it would change no pixel, and a
// software device would still work through each one.
bool IsTrimmed(const Quad& aQuad, const Rect& aInk) {
  const float lWhole = AreaOf(BoundsOf(aQuad));
  return lWhole >= kLeastTrimmedArea && AreaOf(aInk) <= kMostTrimmedShare * lWhole;
}

}  // namespace

// The parts are apart, so each pixel is drawn once, and all of them in one walk of the list: a software device pays
// dearly for each change of target.
void DrawSubmitter::Submit(const DrawFrame& aFrame, Texture* aTarget, std::span<const Rect> aParts, size_t aFrom,
                           size_t aEnd, const Texture* aStart) {
  deviceDraws = 0;
  DrawInto(aTarget);
  Pass lPass{aFrame, aTarget, aParts, 0};
  FindHidden(aFrame, aParts, aFrom, aEnd);
  LayStart(lPass, aStart);
  for (size_t c = aFrom; c < aEnd; ++c) c = SubmitCommand(lPass, c);
  SDL_RenderFlush(GraphicsDevice::Renderer());
}

// Walks back from the top of each part, as the culler does over the whole frame, but with only what lies inside the
// part: there, far more lies wholly under what is opaque. Layers are kept whole.
void DrawSubmitter::FindHidden(const DrawFrame& aFrame, std::span<const Rect> aParts, size_t aFrom, size_t aEnd) {
  hiddenInPart.assign(aParts.size() * aFrame.quads.size(), 0);
  isPartHidden.assign(aParts.size(), 0);
  for (size_t p = 0; p < aParts.size(); ++p) FindHiddenIn(aFrame, p, aParts[p], aFrom, aEnd);
}

void DrawSubmitter::FindHiddenIn(const DrawFrame& aFrame, size_t aPart, const Rect& aPixels, size_t aFrom,
                                 size_t aEnd) {
  const PixelSpan lPart = PixelSpan::Of(aPixels);
  partCovers.Clear();
  for (size_t c = aEnd; c-- > aFrom;) {
    const DrawCommand& lCommand = aFrame.commands[c];
    for (int lOpen = lCommand.kind == DrawCommand::Kind::PopLayer ? 1 : 0; lOpen > 0;)
      lOpen -= aFrame.commands[--c].DepthStep();
    if (lCommand.kind != DrawCommand::Kind::Quads) continue;
    for (int i = lCommand.first + lCommand.count; i-- > lCommand.first;) {
      PixelSpan lDrawn = PixelSpan::Of(aFrame.inks[i].Intersection(lCommand.area));
      // With a pixel round it, as a device may touch one beyond the rectangle.
      lDrawn = {std::max(lDrawn.left - 1, lPart.left), std::max(lDrawn.top - 1, lPart.top),
                std::min(lDrawn.right + 1, lPart.right), std::min(lDrawn.bottom + 1, lPart.bottom)};
      if (lDrawn.IsEmpty()) continue;
      if (partCovers.HideExactly(lDrawn)) {
        hiddenInPart[aPart * aFrame.quads.size() + static_cast<size_t>(i)] = 1;
        continue;
      }
      if (lCommand.blend == Blend::Over) partCovers.Add(lCommand.texture, aFrame.quads[i], lCommand.area, &lPart);
    }
  }
  isPartHidden[aPart] = partCovers.HideExactly(lPart) ? 1 : 0;
}

void DrawSubmitter::LayStart(const Pass& aPass, const Texture* aStart) {
  if (aStart) SDL_SetTextureBlendMode(aStart->Handle(), SDL_BLENDMODE_NONE);
  EachPart(aPass.parts, [&](const Rect* aPart) {
    if (aPart && isPartHidden[static_cast<size_t>(aPart - aPass.parts.data())]) return;
    const SDL_Rect lPixels = aPart ? PixelsOf(*aPart) : SDL_Rect{};
    const SDL_Rect* lOnly = aPart ? &lPixels : nullptr;
    ++deviceDraws;
    if (aStart) return static_cast<void>(SDL_RenderCopy(GraphicsDevice::Renderer(), aStart->Handle(), lOnly, lOnly));
    ClearTo(aPass.frame.background, lOnly);
  });
}

// Gives the last command that it dealt with: a layer that none of the parts touches is passed over whole, as what is
// drawn in it stays in it, and none of it is laid down in the parts drawn.
size_t DrawSubmitter::SubmitCommand(Pass& aPass, size_t aCommand) {
  const DrawCommand& lCommand = aPass.frame.commands[aCommand];
  if (lCommand.kind == DrawCommand::Kind::Quads) {
    if (Touches(aPass.parts, lCommand.area))
      EachPart(aPass.parts, [&](const Rect* aPart) {
        SubmitQuads(aPass.frame, lCommand, aPart, aPart ? static_cast<size_t>(aPart - aPass.parts.data()) : 0);
      });
  } else if (lCommand.kind == DrawCommand::Kind::PushLayer && !Touches(aPass.parts, lCommand.area)) {
    return LayerEnd(aPass.frame, aCommand);
  } else if (lCommand.kind == DrawCommand::Kind::PushLayer) {
    OpenLayer(aPass, lCommand);
  } else {
    CloseLayer(aPass, lCommand);
  }
  return aCommand;
}

void DrawSubmitter::OpenLayer(Pass& aPass, const DrawCommand& aCommand) {
  DrawInto(&Sheet(aPass.frame.size, aPass.depth++));
  EachPart(aPass.parts, [&](const Rect*) {
    ++deviceDraws;
    ClearArea(PixelsOf(aCommand.area));
  });
}

void DrawSubmitter::CloseLayer(Pass& aPass, const DrawCommand& aCommand) {
  --aPass.depth;
  DrawInto(aPass.depth == 0 ? aPass.target : &Sheet(aPass.frame.size, aPass.depth - 1));
  EachPart(aPass.parts, [&](const Rect*) {
    ++deviceDraws;
    LayDown(Sheet(aPass.frame.size, aPass.depth), PixelsOf(aCommand.area), aCommand.blend);
  });
}

void DrawSubmitter::SubmitQuads(const DrawFrame& aFrame, const DrawCommand& aCommand, const Rect* aOnly, size_t aPart) {
  SDL_Rect lClip = PixelsOf(aCommand.area);
  auto lQuads = std::span(aFrame.quads).subspan(aCommand.first, aCommand.count);
  auto lInks = std::span(aFrame.inks).subspan(aCommand.first, aCommand.count);
  if (aOnly) {
    const SDL_Rect lOnly = PixelsOf(*aOnly);
    if (!SDL_IntersectRect(&lClip, &lOnly, &lClip) || !Pick(aFrame, aCommand, *aOnly, aPart)) return;
    lQuads = picked;
    lInks = pickedInks;
  }
  BlendAs(aCommand);
  DrawQuads(aFrame, aCommand.texture, lClip, lQuads, lInks);
}

// Those quads that touch aOnly, the part numbered aPart, and show there: what lies wholly outside or wholly under
// what is opaque would change none of the pixels drawn. False when none do.
bool DrawSubmitter::Pick(const DrawFrame& aFrame, const DrawCommand& aCommand, const Rect& aOnly, size_t aPart) {
  picked.clear();
  pickedInks.clear();
  const char* lHidden = hiddenInPart.data() + aPart * aFrame.quads.size();
  for (int i = aCommand.first; i < aCommand.first + aCommand.count; ++i) {
    if (lHidden[i] || !Overlaps(aFrame.inks[i], aOnly)) continue;
    picked.push_back(aFrame.quads[i]);
    pickedInks.push_back(aFrame.inks[i]);
  }
  return !picked.empty();
}

// Trimmed quads are drawn by themselves, and the rest together.
void DrawSubmitter::DrawQuads(const DrawFrame& aFrame, const Texture* aTexture, const SDL_Rect& aClip,
                              std::span<const Quad> aQuads, std::span<const Rect> aInks) {
  SDL_Texture* lTexture = aTexture ? aTexture->Handle() : nullptr;
  size_t lFirst = 0;
  for (size_t i = 0; i < aQuads.size(); ++i) {
    if (!IsTrimmed(aQuads[i], aInks[i])) continue;
    DrawRun(aFrame, lTexture, aClip, aQuads.subspan(lFirst, i - lFirst));
    SDL_Rect lInk = PixelsOf(aInks[i]);
    lInk = {lInk.x - 1, lInk.y - 1, lInk.w + 2, lInk.h + 2};
    if (SDL_IntersectRect(&lInk, &aClip, &lInk)) DrawRun(aFrame, lTexture, lInk, aQuads.subspan(i, 1));
    lFirst = i + 1;
  }
  DrawRun(aFrame, lTexture, aClip, aQuads.subspan(lFirst));
}

void DrawSubmitter::DrawRun(const DrawFrame& aFrame, SDL_Texture* aTexture, const SDL_Rect& aArea,
                            std::span<const Quad> aQuads) {
  if (aQuads.empty()) return;
  SDL_Renderer* lRenderer = GraphicsDevice::Renderer();
  SDL_RenderSetClipRect(lRenderer, &aArea);
  static_assert(sizeof(Quad) == 4 * sizeof(SDL_Vertex));
  ++deviceDraws;
  const int lCount = static_cast<int>(aQuads.size());
  SDL_RenderGeometry(lRenderer, aTexture, reinterpret_cast<const SDL_Vertex*>(aQuads.data()), lCount * 4,
                     aFrame.indices.data(), lCount * static_cast<int>(kQuadIndices.size()));
}

Texture& DrawSubmitter::Sheet(Vec2Int aSize, size_t aDepth) {
  if (sheets.size() <= aDepth) sheets.resize(aDepth + 1);
  std::shared_ptr<Texture>& lSheet = sheets[aDepth];
  if (!lSheet || lSheet->Size() != aSize) {
    lSheet = std::make_shared<Texture>(aSize);
    // It is only ever laid down where it was drawn.
    lSheet->SetCopiedTexelForPixel(true);
  }
  return *lSheet;
}

}  // namespace zyla
