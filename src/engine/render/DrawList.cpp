#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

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

// The most rectangles that a change is told in; more are joined, those that waste the fewest pixels first.
constexpr size_t kMostChanges = 8;
// How far ahead two lists that part are searched for a place where they meet again, and how much searching a
// comparison may do before it gives up and calls the whole target changed.
constexpr size_t kLookAhead = 32;
constexpr int64_t kMostComparisons = 400000;
// A quad of at least this many pixels, of which its ink covers no more than this share, is drawn by itself.
constexpr float kLeastTrimmedArea = 4096;
constexpr float kMostTrimmedShare = 0.6F;
// A change that covers more of the target than this is drawn whole, in one pass.
constexpr float kMostChangedShare = 0.6F;

Rect RectOf(const SDL_Rect& aPixels) {
  return {Vec2Int{aPixels.x, aPixels.y}.ToVec2(), Vec2Int{aPixels.w, aPixels.h}.ToVec2()};
}

float AreaOf(const Rect& aRect) { return aRect.IsEmpty() ? 0 : aRect.size.x * aRect.size.y; }

Rect Union(const Rect& a, const Rect& b) { return Between(Least(a.min, b.min), Most(a.Max(), b.Max())); }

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

bool Overlaps(const Rect& a, const Rect& b) {
  return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

// Adds the pixels that a step touches, and a pixel round them, to the rectangles of a change.
void AddChange(std::vector<Rect>& aChanges, const Rect& aBounds, Vec2Int aSize) {
  SDL_Rect lPixels = PixelsOf(aBounds);
  lPixels = {lPixels.x - 1, lPixels.y - 1, lPixels.w + 2, lPixels.h + 2};
  const Rect lChange = RectOf(lPixels).Intersection({{}, aSize.ToVec2()});
  if (lChange.IsEmpty()) return;
  for (Rect& lOld : aChanges) {
    if (lOld.Intersection(lChange).IsEmpty()) continue;
    lOld = Union(lOld, lChange);
    return;
  }
  aChanges.push_back(lChange);
  if (aChanges.size() <= kMostChanges) return;

  size_t lBestA = 0, lBestB = 1;
  float lLeastWaste = INFINITY;
  for (size_t a = 0; a < aChanges.size(); ++a) {
    for (size_t b = a + 1; b < aChanges.size(); ++b) {
      const float lWaste = AreaOf(Union(aChanges[a], aChanges[b])) - AreaOf(aChanges[a]) - AreaOf(aChanges[b]);
      if (lWaste >= lLeastWaste) continue;
      lLeastWaste = lWaste;
      lBestA = a;
      lBestB = b;
    }
  }
  aChanges[lBestA] = Union(aChanges[lBestA], aChanges[lBestB]);
  aChanges.erase(aChanges.begin() + static_cast<ptrdiff_t>(lBestB));
}

// Joins the rectangles that overlap, until none do.
void KeepApart(std::vector<Rect>& aChanges) {
  for (bool lIsJoined = true; lIsJoined;) {
    lIsJoined = false;
    for (size_t a = 0; a < aChanges.size() && !lIsJoined; ++a) {
      for (size_t b = a + 1; b < aChanges.size() && !lIsJoined; ++b) {
        if (!Overlaps(aChanges[a], aChanges[b])) continue;
        aChanges[a] = Union(aChanges[a], aChanges[b]);
        aChanges.erase(aChanges.begin() + static_cast<ptrdiff_t>(b));
        lIsJoined = true;
      }
    }
  }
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

// How many gathered draws back a quad's own may join one of the same texture, past others that it does not meet.
constexpr size_t kLookBack = 64;
// The most runs of quads, between layers, that are put in an order of their own: the work grows as their square.
constexpr size_t kMostReordered = 1024;
// The most opaque rectangles that hide what is beneath, the largest kept.
constexpr size_t kMostCovers = 16;

}  // namespace

// The pixels that a rectangle touches.
DrawList::Span DrawList::SpanOf(const Rect& aRect) {
  return {static_cast<int>(std::floor(aRect.min.x)), static_cast<int>(std::floor(aRect.min.y)),
          static_cast<int>(std::ceil(aRect.Max().x)), static_cast<int>(std::ceil(aRect.Max().y))};
}

namespace {

DrawList::Span Join(const DrawList::Span& a, const DrawList::Span& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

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

}  // namespace

// The pixels that a quad sets outright, whatever lies beneath: those inside it where it shows an opaque part of its
// texture, or all of it for plain colour, when it is upright and opaque in colour at every corner.
std::optional<DrawList::Span> DrawList::CoverOf(const Texture* aTexture, const Quad& aQuad, const Rect& aClip) {
  const auto& [a, b, c, d] = aQuad;
  const bool lIsUpright = a.position.y == b.position.y && b.position.x == c.position.x &&
                          c.position.y == d.position.y && d.position.x == a.position.x && a.uv.y == b.uv.y &&
                          b.uv.x == c.uv.x && c.uv.y == d.uv.y && d.uv.x == a.uv.x;
  if (!lIsUpright || a.color[3] != 255 || b.color[3] != 255 || c.color[3] != 255 || d.color[3] != 255)
    return std::nullopt;
  const Rect lOpaque = aTexture ? aTexture->Opaque() : Rect{{0, 0}, {1, 1}};
  if (lOpaque.IsEmpty()) return std::nullopt;
  const auto [lLeft, lRight] = PlaceOf(a.position.x, c.position.x, a.uv.x, c.uv.x, lOpaque.min.x, lOpaque.Max().x);
  const auto [lTop, lBottom] = PlaceOf(a.position.y, c.position.y, a.uv.y, c.uv.y, lOpaque.min.y, lOpaque.Max().y);
  // A pixel is drawn when its middle is inside; one on an edge is left out, whichever way the device decides.
  const auto lFirst = [](float aFrom) { return static_cast<int>(std::floor(aFrom - 0.5F)) + 1; };
  const auto lEnd = [](float aTo) { return static_cast<int>(std::ceil(aTo - 0.5F)); };
  const Span lClip = SpanOf(aClip);
  const Span lCover{std::max(lFirst(lLeft), lClip.left), std::max(lFirst(lTop), lClip.top),
                    std::min(lEnd(lRight), lClip.right), std::min(lEnd(lBottom), lClip.bottom)};
  if (lCover.IsEmpty()) return std::nullopt;
  return lCover;
}

void DrawList::Begin(Vec2Int aSize, Color aBackground) {
  size = aSize;
  background = aBackground;
  clip = {{}, aSize.ToVec2()};
  blend = Blend::Over;
  quads.clear();
  inks.clear();
  commands.clear();
  openLayers.clear();
}

void DrawList::SetClip(const Rect& aClip) { clip = aClip.Intersection({{}, size.ToVec2()}); }

bool DrawList::IsVisible(const Rect& aBounds) const {
  const Vec2 lOverlap = Least(aBounds.Max(), clip.Max()) - Most(aBounds.min, clip.min);
  return lOverlap.x > 0 && lOverlap.y > 0;
}

void DrawList::Add(const Texture* aTexture, const Quad& aQuad, std::optional<Rect> aInk) {
  if (aTexture && aTexture->IsBeingDrawn()) aTexture->FinishDrawing();
  const Rect lBounds = BoundsOf(aQuad);
  // What keeps only what it covers rubs out the rest, clear texels too.
  const Rect lInk = aInk && blend != Blend::Keep ? aInk->Intersection(lBounds) : lBounds;
  if (!IsVisible(lInk)) return;
  if (!openLayers.empty() && blend == Blend::Over) Cover(lInk.Intersection(clip));

  const Command* lLast = commands.empty() ? nullptr : &commands.back();
  const uint64_t lVersion = aTexture ? aTexture->Version() : 0;
  const bool lContinues = lLast && lLast->kind == Command::Kind::Quads && lLast->texture == aTexture &&
                          lLast->version == lVersion && lLast->blend == blend && lLast->area == clip;
  if (!lContinues) commands.push_back({Command::Kind::Quads, blend, clip, aTexture, lVersion, QuadCount(), 0});
  quads.push_back(aQuad);
  inks.push_back(lInk);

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
  commands.push_back({Command::Kind::PushLayer, Blend::Over, {}, nullptr, 0, QuadCount(), 0});
}

void DrawList::PopLayer(Blend aBlend) {
  const size_t lStart = openLayers.back();
  openLayers.pop_back();
  // What is kept is decided for all of the layer beneath, also where this one has nothing.
  if (aBlend == Blend::Keep) commands[lStart].area = openLayers.empty() ? clip : commands[openLayers.back()].area;

  const Rect lArea = commands[lStart].area;
  if (lArea.IsEmpty()) {
    quads.resize(commands[lStart].first);
    inks.resize(commands[lStart].first);
    commands.resize(lStart);
    return;
  }
  commands.push_back({Command::Kind::PopLayer, aBlend, lArea, nullptr, 0, 0, 0});
  if (!openLayers.empty() && aBlend == Blend::Over) Cover(lArea);
}

void DrawList::End() {
  if (!openLayers.empty()) return;
  isQuadKept.assign(quads.size(), 1);
  isCommandKept.assign(commands.size(), 1);
  partners.assign(commands.size(), 0);
  parents.assign(commands.size(), commands.size());
  openLayers.clear();
  for (size_t i = 0; i < commands.size(); ++i) {
    if (commands[i].kind == Command::Kind::PushLayer) {
      if (!openLayers.empty()) parents[i] = openLayers.back();
      openLayers.push_back(i);
    } else if (commands[i].kind == Command::Kind::PopLayer) {
      partners[i] = openLayers.back();
      partners[openLayers.back()] = i;
      openLayers.pop_back();
    }
  }
  DropHidden();
  Gather();
}

void DrawList::DropCommands(size_t aFrom, size_t aEnd) {
  for (size_t i = aFrom; i < aEnd; ++i) {
    isCommandKept[i] = 0;
    const Command& lCommand = commands[i];
    std::fill_n(isQuadKept.begin() + lCommand.first, lCommand.count, 0);
  }
}

// Walks back from the top: what lies wholly under an opaque quad drawn later is left out, and so is what a mask's
// shape leaves out.
void DrawList::DropHidden() {
  covers.clear();
  const auto lIsCovered = [&](const Rect& aBounds) {
    Span lPixels = SpanOf(aBounds);
    lPixels = {lPixels.left - 1, lPixels.top - 1, lPixels.right + 1, lPixels.bottom + 1};
    return std::ranges::any_of(covers, [&](const Span& aCover) { return lPixels.Within(aCover); });
  };
  // Neighbours that share a whole side become one, as the cells of a panel do.
  const auto lAddCover = [&](Span aCover) {
    for (bool lIsJoined = true; lIsJoined;) {
      lIsJoined = false;
      for (auto lOld = covers.begin(); lOld != covers.end(); ++lOld) {
        if (aCover.Within(*lOld)) return;
        const bool lIsBeside = lOld->top == aCover.top && lOld->bottom == aCover.bottom && lOld->left <= aCover.right &&
                               aCover.left <= lOld->right;
        const bool lIsAbove = lOld->left == aCover.left && lOld->right == aCover.right && lOld->top <= aCover.bottom &&
                              aCover.top <= lOld->bottom;
        if (!lOld->Within(aCover) && !lIsBeside && !lIsAbove) continue;
        aCover = Join(aCover, *lOld);
        covers.erase(lOld);
        lIsJoined = true;
        break;
      }
    }
    const auto lArea = [](const Span& x) { return int64_t{x.right - x.left} * (x.bottom - x.top); };
    if (covers.size() < kMostCovers) return covers.push_back(aCover);
    Span& lLeast = *std::ranges::min_element(covers, {}, lArea);
    if (lArea(lLeast) < lArea(aCover)) lLeast = aCover;
  };

  int lDepth = 0;
  for (size_t c = commands.size(); c-- > 0;) {
    Command& lCommand = commands[c];
    if (!isCommandKept[c]) continue;
    if (lCommand.kind == Command::Kind::PopLayer) {
      const size_t lStart = partners[c];
      if (lDepth == 0 && lIsCovered(lCommand.area)) {
        DropCommands(lStart, c + 1);
        c = lStart;
        continue;
      }
      // Shapes that keep only what they cover come last in the layer that they cut.
      const size_t lCut = parents[lStart];
      if (lCommand.blend == Blend::Keep && lCut < commands.size() && !DropOutsideMask(lCut, lStart, c)) {
        // Nothing shows through it: the layer that it cuts goes, whose end was counted already.
        c = lCut;
        --lDepth;
        continue;
      }
      ++lDepth;
      continue;
    }
    if (lCommand.kind == Command::Kind::PushLayer) {
      --lDepth;
      continue;
    }
    if (lDepth > 0) continue;
    for (int i = lCommand.first + lCommand.count; i-- > lCommand.first;) {
      if (lIsCovered(inks[i].Intersection(lCommand.area))) {
        isQuadKept[i] = 0;
        continue;
      }
      if (lCommand.blend != Blend::Over) continue;
      if (const std::optional<Span> lCover = CoverOf(lCommand.texture, quads[i], lCommand.area)) lAddCover(*lCover);
    }
  }
}

// The layer that starts at aContent keeps only what the quads from aShape to aShapeEnd cover, and those touch none of
// the pixels beyond their bounds: what lies wholly beyond them is rubbed out, so it is left out, and the layers are cut
// down to them. False when nothing is left of the layer, which then goes whole.
bool DrawList::DropOutsideMask(size_t aContent, size_t aShape, size_t aShapeEnd) {
  Span lShape{0, 0, 0, 0};
  for (size_t i = aShape; i < aShapeEnd; ++i) {
    const Command& lCommand = commands[i];
    if (lCommand.kind != Command::Kind::Quads) continue;
    for (int q = lCommand.first; q < lCommand.first + lCommand.count; ++q) {
      if (!isQuadKept[q]) continue;
      lShape = Join(lShape, SpanOf(inks[q].Intersection(lCommand.area)));
    }
  }
  const size_t lContentEnd = partners[aContent];
  const Rect lShapeRect{
      {static_cast<float>(lShape.left), static_cast<float>(lShape.top)},
      {static_cast<float>(lShape.right - lShape.left), static_cast<float>(lShape.bottom - lShape.top)}};
  const Rect lArea = commands[aContent].area.Intersection(lShapeRect);
  if (lShape.IsEmpty() || lArea.IsEmpty()) {
    DropCommands(aContent, lContentEnd + 1);
    return false;
  }
  for (size_t i = aContent + 1; i < aShape; ++i) {
    const Command& lCommand = commands[i];
    if (lCommand.kind != Command::Kind::Quads) continue;
    for (int q = lCommand.first; q < lCommand.first + lCommand.count; ++q) {
      if (!SpanOf(inks[q].Intersection(lCommand.area)).Meets(lShape)) isQuadKept[q] = 0;
    }
  }
  for (const size_t i : {aContent, lContentEnd, aShape, aShapeEnd}) commands[i].area = lArea;
  return true;
}

// Draws that touch no pixel in common may go in either order. So each stretch of runs of quads between layers' starts
// and ends is put in an order of its own, which keeps the order of any two that touch a pixel in common: first those
// that come after none that they touch, then those that come after only those, and so on, and among each of these the
// runs of one texture, state and clip together. Then each run joins the latest draw of the same texture, state and
// clip, if the draws between touch none of its pixels. A quad wholly inside its clip needs none.
void DrawList::Gather() {
  const Rect lWhole{{}, size.ToVec2()};
  commandReaches.assign(commands.size(), Span{0, 0, 0, 0});
  for (size_t c = 0; c < commands.size(); ++c) {
    Command& lCommand = commands[c];
    if (!isCommandKept[c] || lCommand.kind != Command::Kind::Quads) continue;
    // The pixels that it may change, and whether it would change any beyond its clip without it.
    bool lIsInsideClip = true;
    bool lIsAnyKept = false;
    const Span lClip = SpanOf(lCommand.area);
    for (int q = lCommand.first; q < lCommand.first + lCommand.count; ++q) {
      if (!isQuadKept[q]) continue;
      lIsAnyKept = true;
      lIsInsideClip = lIsInsideClip && (SpanOf(inks[q]).Within(lClip) || SpanOf(inks[q]).IsEmpty());
      commandReaches[c] = Join(commandReaches[c], SpanOf(inks[q].Intersection(lCommand.area)));
    }
    if (!lIsAnyKept) isCommandKept[c] = 0;
    if (lIsInsideClip) lCommand.area = lWhole;
  }
  const auto lIsAlike = [](const Command& a, const Command& b) {
    return a.texture == b.texture && a.version == b.version && a.blend == b.blend && a.area == b.area;
  };

  drawOrder.clear();
  for (size_t c = 0; c < commands.size();) {
    if (!isCommandKept[c]) {
      ++c;
      continue;
    }
    if (commands[c].kind != Command::Kind::Quads) {
      drawOrder.push_back(static_cast<int>(c++));
      continue;
    }
    const size_t lFrom = drawOrder.size();
    for (; c < commands.size() && (!isCommandKept[c] || commands[c].kind == Command::Kind::Quads); ++c) {
      if (isCommandKept[c]) drawOrder.push_back(static_cast<int>(c));
    }
    const std::span<int> lStretch(drawOrder.begin() + static_cast<ptrdiff_t>(lFrom), drawOrder.end());
    if (lStretch.size() < 3 || lStretch.size() > kMostReordered) continue;
    ranks.assign(lStretch.size(), {0, 0});
    for (size_t j = 0; j < lStretch.size(); ++j) {
      const Span& lReach = commandReaches[lStretch[j]];
      int lLevel = 0;
      int lKind = static_cast<int>(j);
      for (size_t i = 0; i < j; ++i) {
        if (lReach.Meets(commandReaches[lStretch[i]])) lLevel = std::max(lLevel, ranks[i].first + 1);
      }
      for (size_t i = 0; i < j; ++i) {
        if (ranks[i].first != lLevel || !lIsAlike(commands[lStretch[i]], commands[lStretch[j]])) continue;
        lKind = ranks[i].second;
        break;
      }
      ranks[j] = {lLevel, lKind};
    }
    reordered.assign(lStretch.begin(), lStretch.end());
    rankOrder.resize(lStretch.size());
    for (size_t j = 0; j < lStretch.size(); ++j) rankOrder[j] = static_cast<int>(j);
    // Sorting in place, as a steady frame allocates nothing.
    std::ranges::sort(rankOrder, [&](int a, int b) { return std::pair{ranks[a], a} < std::pair{ranks[b], b}; });
    for (size_t j = 0; j < lStretch.size(); ++j) lStretch[j] = reordered[rankOrder[j]];
  }

  gathered.clear();
  reaches.clear();
  runStarts.clear();
  runEnds.clear();
  nextInRun.assign(commands.size(), -1);
  size_t lBarrier = 0;
  for (const int c : drawOrder) {
    const Command& lCommand = commands[c];
    const Span& lReach = commandReaches[c];
    bool lIsJoined = false;
    if (lCommand.kind == Command::Kind::Quads) {
      for (size_t g = gathered.size();
           g-- > std::max(lBarrier, gathered.size() - std::min(gathered.size(), kLookBack));) {
        if (lIsAlike(gathered[g], lCommand)) {
          nextInRun[runEnds[g]] = c;
          runEnds[g] = c;
          reaches[g] = Join(reaches[g], lReach);
          lIsJoined = true;
          break;
        }
        if (!lReach.IsEmpty() && reaches[g].Meets(lReach)) break;
      }
    }
    if (lIsJoined) continue;
    gathered.push_back(lCommand);
    reaches.push_back(lReach);
    runStarts.push_back(c);
    runEnds.push_back(c);
    if (lCommand.kind != Command::Kind::Quads) lBarrier = gathered.size();
  }

  gatheredQuads.clear();
  gatheredInks.clear();
  int lLongest = 0;
  for (size_t g = 0; g < gathered.size(); ++g) {
    Command& lCommand = gathered[g];
    lCommand.first = static_cast<int>(gatheredQuads.size());
    if (lCommand.kind != Command::Kind::Quads) continue;
    for (int c = runStarts[g]; c >= 0; c = nextInRun[c]) {
      const Command& lRun = commands[c];
      for (int q = lRun.first; q < lRun.first + lRun.count; ++q) {
        if (!isQuadKept[q]) continue;
        gatheredQuads.push_back(quads[q]);
        gatheredInks.push_back(inks[q]);
      }
    }
    lCommand.count = static_cast<int>(gatheredQuads.size()) - lCommand.first;
    lLongest = std::max(lLongest, lCommand.count);
  }
  quads.swap(gatheredQuads);
  inks.swap(gatheredInks);
  commands.swap(gathered);
  for (int lIndex = static_cast<int>(indices.size() / kQuadIndices.size()); lIndex < lLongest; ++lIndex) {
    for (const int lCorner : kQuadIndices) indices.push_back(lIndex * 4 + lCorner);
  }
}

int DrawList::DrawCalls() const { return static_cast<int>(commands.size()); }

Texture& DrawList::Sheet(size_t aDepth) const {
  if (sheets.size() <= aDepth) sheets.resize(aDepth + 1);
  std::shared_ptr<Texture>& lSheet = sheets[aDepth];
  if (!lSheet || lSheet->Size() != size) {
    lSheet = std::make_shared<Texture>(size);
    // It is only ever laid down where it was drawn.
    lSheet->SetCopiedTexelForPixel(true);
  }
  return *lSheet;
}

void DrawList::Submit(Texture* aTarget) const { Submit(aTarget, std::span<const Rect>()); }

// The parts are apart, so each pixel is drawn once, and all of them in one walk of the list: a software device pays
// dearly for each change of target.
void DrawList::Submit(Texture* aTarget, std::span<const Rect> aParts) const {
  SubmitRange(aTarget, aParts, 0, commands.size(), nullptr);
}

void DrawList::SubmitStart(Texture& aTarget, size_t aCommands) const {
  SubmitRange(&aTarget, {}, 0, aCommands, nullptr);
}

void DrawList::SubmitOver(Texture* aTarget, std::span<const Rect> aParts, const Texture& aStart, size_t aFrom) const {
  SubmitRange(aTarget, aParts, aFrom, commands.size(), &aStart);
}

size_t DrawList::SameStart(const DrawList& aBefore) const {
  size_t lSame = 0;
  int lDepth = 0;
  for (size_t i = 0; i < std::min(commands.size(), aBefore.commands.size()); ++i) {
    const Command& a = commands[i];
    const Command& b = aBefore.commands[i];
    const uint64_t lVersion = a.texture ? a.texture->Version() : 0;
    const bool lIsAlike =
        a.kind == b.kind && a.blend == b.blend && a.area == b.area && a.texture == b.texture && lVersion == b.version &&
        a.count == b.count && a.first == b.first &&
        std::equal(quads.begin() + a.first, quads.begin() + a.first + a.count, aBefore.quads.begin() + b.first,
                   [](const Quad& x, const Quad& y) { return std::memcmp(&x, &y, sizeof x) == 0; }) &&
        std::equal(inks.begin() + a.first, inks.begin() + a.first + a.count, aBefore.inks.begin() + b.first);
    if (!lIsAlike) break;
    lDepth += a.kind == Command::Kind::PushLayer ? 1 : (a.kind == Command::Kind::PopLayer ? -1 : 0);
    if (lDepth == 0) lSame = i + 1;
  }
  return lSame;
}

void DrawList::SubmitRange(Texture* aTarget, std::span<const Rect> aParts, size_t aFrom, size_t aEnd,
                           const Texture* aStart) const {
  SDL_Renderer* lRenderer = GraphicsDevice::Renderer();
  const bool lIsWhole = aParts.empty();
  const auto lEachPart = [&](const auto& aDraw) {
    if (lIsWhole) return aDraw(nullptr);
    for (const Rect& lPart : aParts) {
      const SDL_Rect lPixels = PixelsOf(lPart);
      SDL_RenderSetClipRect(lRenderer, &lPixels);
      aDraw(&lPart);
    }
  };
  const auto lTouches = [&](const Rect& aArea) {
    return lIsWhole || std::ranges::any_of(aParts, [&](const Rect& aPart) { return Overlaps(aArea, aPart); });
  };

  deviceDraws = 0;
  DrawInto(aTarget);
  if (aStart) SDL_SetTextureBlendMode(aStart->Handle(), SDL_BLENDMODE_NONE);
  lEachPart([&](const Rect* aPart) {
    const SDL_Rect lPixels = aPart ? PixelsOf(*aPart) : SDL_Rect{};
    ++deviceDraws;
    if (aStart)
      return static_cast<void>(
          SDL_RenderCopy(lRenderer, aStart->Handle(), aPart ? &lPixels : nullptr, aPart ? &lPixels : nullptr));
    ClearTo(background, aPart ? &lPixels : nullptr);
  });
  size_t lDepth = 0;
  const auto lEnd = commands.begin() + static_cast<ptrdiff_t>(aEnd);
  for (auto lCommand = commands.begin() + static_cast<ptrdiff_t>(aFrom); lCommand != lEnd; ++lCommand) {
    if (lCommand->kind == Command::Kind::Quads) {
      if (lTouches(lCommand->area)) lEachPart([&](const Rect* aPart) { SubmitQuads(*lCommand, aPart); });
    } else if (lCommand->kind == Command::Kind::PushLayer && !lTouches(lCommand->area)) {
      // What is drawn in it stays in it, and none of it is laid down in the parts drawn.
      for (int lOpen = 1; lOpen > 0;) {
        ++lCommand;
        lOpen += lCommand->kind == Command::Kind::PushLayer ? 1 : (lCommand->kind == Command::Kind::PopLayer ? -1 : 0);
      }
    } else if (lCommand->kind == Command::Kind::PushLayer) {
      DrawInto(&Sheet(lDepth++));
      lEachPart([&](const Rect*) {
        ++deviceDraws;
        ClearArea(PixelsOf(lCommand->area));
      });
    } else {
      --lDepth;
      DrawInto(lDepth == 0 ? aTarget : &Sheet(lDepth - 1));
      lEachPart([&](const Rect*) {
        ++deviceDraws;
        LayDown(Sheet(lDepth), PixelsOf(lCommand->area), lCommand->blend);
      });
    }
  }
  SDL_RenderFlush(lRenderer);
}

void DrawList::SubmitQuads(const Command& aCommand, const Rect* aOnly) const {
  SDL_Rect lClip = PixelsOf(aCommand.area);
  const Quad* lQuads = &quads[aCommand.first];
  const Rect* lInks = &inks[aCommand.first];
  int lCount = aCommand.count;
  if (aOnly) {
    const SDL_Rect lOnly = PixelsOf(*aOnly);
    if (!SDL_IntersectRect(&lClip, &lOnly, &lClip)) return;
    // What lies wholly outside is left out; it would touch none of the pixels drawn.
    picked.clear();
    pickedInks.clear();
    for (int i = 0; i < aCommand.count; ++i) {
      if (!Overlaps(lInks[i], *aOnly)) continue;
      picked.push_back(lQuads[i]);
      pickedInks.push_back(lInks[i]);
    }
    if (picked.empty()) return;
    lQuads = picked.data();
    lInks = pickedInks.data();
    lCount = static_cast<int>(picked.size());
  }

  SDL_Renderer* lRenderer = GraphicsDevice::Renderer();
  if (aCommand.texture) {
    SDL_SetTextureBlendMode(aCommand.texture->Handle(), GraphicsDevice::BlendMode(aCommand.blend));
  } else {
    SDL_SetRenderDrawBlendMode(lRenderer, GraphicsDevice::BlendMode(aCommand.blend));
  }
  DrawQuads(aCommand.texture, lClip, lQuads, lInks, lCount);
}

// A large quad that is mostly clear is drawn by itself, clipped to its ink: beyond it, it would change no pixel, and a
// software device would still work through each one. The rest go together.
void DrawList::DrawQuads(const Texture* aTexture, const SDL_Rect& aClip, const Quad* aQuads, const Rect* aInks,
                         int aCount) const {
  SDL_Renderer* lRenderer = GraphicsDevice::Renderer();
  SDL_Texture* lTexture = aTexture ? aTexture->Handle() : nullptr;
  const auto lDraw = [&](const SDL_Rect& aArea, int aFirst, int aEnd) {
    if (aEnd <= aFirst) return;
    SDL_RenderSetClipRect(lRenderer, &aArea);
    static_assert(sizeof(Quad) == 4 * sizeof(SDL_Vertex));
    ++deviceDraws;
    SDL_RenderGeometry(lRenderer, lTexture, reinterpret_cast<const SDL_Vertex*>(aQuads + aFirst), (aEnd - aFirst) * 4,
                       indices.data(), (aEnd - aFirst) * static_cast<int>(kQuadIndices.size()));
  };
  int lFirst = 0;
  for (int i = 0; i < aCount; ++i) {
    const float lWhole = AreaOf(BoundsOf(aQuads[i]));
    if (lWhole < kLeastTrimmedArea || AreaOf(aInks[i]) > kMostTrimmedShare * lWhole) continue;
    lDraw(aClip, lFirst, i);
    SDL_Rect lInk = PixelsOf(aInks[i]);
    lInk = {lInk.x - 1, lInk.y - 1, lInk.w + 2, lInk.h + 2};
    if (SDL_IntersectRect(&lInk, &aClip, &lInk)) lDraw(lInk, i, i + 1);
    lFirst = i + 1;
  }
  lDraw(aClip, lFirst, aCount);
}

bool DrawList::Step::operator==(const Step& aOther) const {
  const Command& a = *command;
  const Command& b = *aOther.command;
  if (depth != aOther.depth || a.kind != b.kind || a.blend != b.blend || !(a.area == b.area) ||
      a.texture != b.texture || version != aOther.version) {
    return false;
  }
  // Bytes, not numbers: a minus zero counts as a change, which is only a little more to draw.
  return !quad || (std::memcmp(quad, aOther.quad, sizeof(Quad)) == 0 && *ink == *aOther.ink);
}

Rect DrawList::Step::Bounds() const { return quad ? ink->Intersection(command->area) : command->area; }

void DrawList::ListSteps(bool aIsLive) const {
  steps.clear();
  int lDepth = 0;
  for (const Command& lCommand : commands) {
    if (lCommand.kind == Command::Kind::Quads) {
      const uint64_t lVersion = aIsLive && lCommand.texture ? lCommand.texture->Version() : lCommand.version;
      for (int i = lCommand.first; i < lCommand.first + lCommand.count; ++i)
        steps.push_back({&lCommand, &quads[i], &inks[i], lVersion, lDepth});
    } else if (lCommand.kind == Command::Kind::PushLayer) {
      steps.push_back({&lCommand, nullptr, nullptr, 0, lDepth++});
    } else {
      steps.push_back({&lCommand, nullptr, nullptr, 0, --lDepth});
    }
  }
}

// Textures are compared by what they hold now, as this list is about to be drawn, against what they held when the
// earlier list was copied, just after it was drawn. Steps that both lists take alike, in the same order, draw the same
// on every pixel that no other step touches, so only the others' pixels can differ. Where the lists part, the nearest
// place where they meet again is taken, which finds what moved, came or went; any such pairing would be sound.
void DrawList::ChangesSince(const DrawList& aBefore, std::vector<Rect>& aChanges) const {
  aChanges.clear();
  const Rect lWhole{{}, size.ToVec2()};
  if (size != aBefore.size || !(background == aBefore.background)) return aChanges.push_back(lWhole);
  ListSteps(true);
  aBefore.ListSteps(false);
  const std::vector<Step>& lNew = steps;
  const std::vector<Step>& lOld = aBefore.steps;
  const auto lChange = [&](const std::vector<Step>& aSteps, size_t aFrom, size_t aTo) {
    for (size_t i = aFrom; i < aTo; ++i) AddChange(aChanges, aSteps[i].Bounds(), size);
  };

  size_t i = 0, j = 0;
  int64_t lBudget = kMostComparisons;
  while (i < lNew.size() && j < lOld.size()) {
    if (lNew[i] == lOld[j]) {
      ++i;
      ++j;
      continue;
    }
    size_t lSkipNew = std::min(kLookAhead, lNew.size() - i), lSkipOld = std::min(kLookAhead, lOld.size() - j);
    bool lIsFound = false;
    for (size_t k = 1; k <= 2 * kLookAhead && !lIsFound; ++k) {
      for (size_t a = k > kLookAhead ? k - kLookAhead : 0; a <= std::min(k, kLookAhead); ++a) {
        const size_t b = k - a;
        if (i + a >= lNew.size() || j + b >= lOld.size() || !(lNew[i + a] == lOld[j + b])) continue;
        lSkipNew = a;
        lSkipOld = b;
        lIsFound = true;
        break;
      }
      lBudget -= static_cast<int64_t>(k);
    }
    if (lBudget < 0) return aChanges.assign(1, lWhole);
    lChange(lNew, i, i + lSkipNew);
    lChange(lOld, j, j + lSkipOld);
    i += lSkipNew;
    j += lSkipOld;
  }
  lChange(lNew, i, lNew.size());
  lChange(lOld, j, lOld.size());

  KeepApart(aChanges);
  float lChanged = 0;
  for (const Rect& lRect : aChanges) lChanged += AreaOf(lRect);
  if (lChanged > kMostChangedShare * AreaOf(lWhole)) aChanges.assign(1, lWhole);
}

void DrawList::CopyFrom(const DrawList& aOther) {
  size = aOther.size;
  background = aOther.background;
  clip = aOther.clip;
  blend = aOther.blend;
  quads = aOther.quads;
  inks = aOther.inks;
  commands = aOther.commands;
  openLayers = aOther.openLayers;
  for (Command& lCommand : commands) {
    if (lCommand.texture) lCommand.version = lCommand.texture->Version();
  }
}

}  // namespace zyla
