#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Texture.h"

namespace zyla {
namespace {

constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};

Rect Between(Vec2 aMin, Vec2 aMax) { return {aMin, aMax - aMin}; }
Vec2 Least(Vec2 a, Vec2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
Vec2 Most(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

Rect BoundsOf(const Quad& aQuad) {
  const auto& [a, b, c, d] = aQuad;
  return Between(Least(Least(a.position, b.position), Least(c.position, d.position)),
                 Most(Most(a.position, b.position), Most(c.position, d.position)));
}

// The pixels that a rectangle touches.
SDL_Rect PixelsOf(const Rect& aRect) {
  const int lLeft = static_cast<int>(std::floor(aRect.min.x));
  const int lTop = static_cast<int>(std::floor(aRect.min.y));
  return {lLeft, lTop, static_cast<int>(std::ceil(aRect.Max().x)) - lLeft,
          static_cast<int>(std::ceil(aRect.Max().y)) - lTop};
}

void DrawInto(Texture* aTarget) {
  if (aTarget) return aTarget->BeginDrawing();
  SDL_SetRenderTarget(GraphicsDevice::Renderer(), nullptr);
  SDL_RenderSetClipRect(GraphicsDevice::Renderer(), nullptr);
}

void ClearTo(Color aColor) {
  const auto lByte = [](float aChannel) { return static_cast<Uint8>(std::lround(Clamp01(aChannel) * 255)); };
  SDL_SetRenderDrawColor(GraphicsDevice::Renderer(), lByte(aColor.r * aColor.a), lByte(aColor.g * aColor.a),
                         lByte(aColor.b * aColor.a), lByte(aColor.a));
  SDL_RenderClear(GraphicsDevice::Renderer());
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

}  // namespace

void DrawList::Begin(Vec2Int aSize, Color aBackground) {
  size = aSize;
  background = aBackground;
  clip = {{}, aSize.ToVec2()};
  blend = Blend::Over;
  quads.clear();
  commands.clear();
  openLayers.clear();
}

void DrawList::SetClip(const Rect& aClip) { clip = aClip.Intersection({{}, size.ToVec2()}); }

bool DrawList::IsVisible(const Rect& aBounds) const {
  const Vec2 lOverlap = Least(aBounds.Max(), clip.Max()) - Most(aBounds.min, clip.min);
  return lOverlap.x > 0 && lOverlap.y > 0;
}

void DrawList::Add(const Texture* aTexture, const Quad& aQuad) {
  const Rect lBounds = BoundsOf(aQuad);
  if (!IsVisible(lBounds)) return;
  if (!openLayers.empty() && blend == Blend::Over) Cover(lBounds.Intersection(clip));

  const Command* lLast = commands.empty() ? nullptr : &commands.back();
  const bool lContinues = lLast && lLast->kind == Command::Kind::Quads && lLast->texture == aTexture &&
                          lLast->blend == blend && lLast->area == clip;
  if (!lContinues) commands.push_back({Command::Kind::Quads, blend, clip, aTexture, QuadCount(), 0});
  quads.push_back(aQuad);

  const int lIndex = commands.back().count++;
  if (indices.size() > lIndex * kQuadIndices.size()) return;
  for (const int lCorner : kQuadIndices) indices.push_back(lIndex * 4 + lCorner);
}

void DrawList::Cover(const Rect& aBounds) {
  Rect& lArea = commands[openLayers.back()].area;
  lArea = lArea.IsEmpty() ? aBounds : Between(Least(lArea.min, aBounds.min), Most(lArea.Max(), aBounds.Max()));
}

void DrawList::PushLayer() {
  openLayers.push_back(commands.size());
  commands.push_back({Command::Kind::PushLayer, Blend::Over, {}, nullptr, QuadCount(), 0});
}

void DrawList::PopLayer(Blend aBlend) {
  const size_t lStart = openLayers.back();
  openLayers.pop_back();
  // What is kept is decided for all of the layer beneath, also where this one has nothing.
  if (aBlend == Blend::Keep) commands[lStart].area = openLayers.empty() ? clip : commands[openLayers.back()].area;

  const Rect lArea = commands[lStart].area;
  if (lArea.IsEmpty()) {
    quads.resize(commands[lStart].first);
    commands.resize(lStart);
    return;
  }
  commands.push_back({Command::Kind::PopLayer, aBlend, lArea, nullptr, 0, 0});
  if (!openLayers.empty() && aBlend == Blend::Over) Cover(lArea);
}

int DrawList::DrawCalls() const { return static_cast<int>(commands.size()); }

Texture& DrawList::Sheet(size_t aDepth) const {
  if (sheets.size() <= aDepth) sheets.resize(aDepth + 1);
  std::shared_ptr<Texture>& lSheet = sheets[aDepth];
  if (!lSheet || lSheet->Size() != size) lSheet = std::make_shared<Texture>(size);
  return *lSheet;
}

void DrawList::Submit(Texture* aTarget) const {
  DrawInto(aTarget);
  ClearTo(background);
  size_t lDepth = 0;
  for (const Command& lCommand : commands) {
    if (lCommand.kind == Command::Kind::Quads) {
      SubmitQuads(lCommand);
    } else if (lCommand.kind == Command::Kind::PushLayer) {
      DrawInto(&Sheet(lDepth++));
      ClearArea(PixelsOf(lCommand.area));
    } else {
      --lDepth;
      DrawInto(lDepth == 0 ? aTarget : &Sheet(lDepth - 1));
      LayDown(Sheet(lDepth), PixelsOf(lCommand.area), lCommand.blend);
    }
  }
  SDL_RenderFlush(GraphicsDevice::Renderer());
}

void DrawList::SubmitQuads(const Command& aCommand) const {
  SDL_Renderer* lRenderer = GraphicsDevice::Renderer();
  SDL_Texture* lTexture = aCommand.texture ? aCommand.texture->Handle() : nullptr;
  if (lTexture) {
    SDL_SetTextureBlendMode(lTexture, GraphicsDevice::BlendMode(aCommand.blend));
  } else {
    SDL_SetRenderDrawBlendMode(lRenderer, GraphicsDevice::BlendMode(aCommand.blend));
  }
  const SDL_Rect lClip = PixelsOf(aCommand.area);
  SDL_RenderSetClipRect(lRenderer, aCommand.area.size == size.ToVec2() ? nullptr : &lClip);

  static_assert(sizeof(Quad) == 4 * sizeof(SDL_Vertex));
  SDL_RenderGeometry(lRenderer, lTexture, reinterpret_cast<const SDL_Vertex*>(&quads[aCommand.first]),
                     aCommand.count * 4, indices.data(), aCommand.count * static_cast<int>(kQuadIndices.size()));
}

}  // namespace zyla
