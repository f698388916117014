#include "engine/render/DrawChanges.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/Texture.h"

namespace zyla {
namespace {

// The most rectangles that a change is told in; more are joined, those that waste the fewest pixels first.
constexpr size_t kMostChanges = 8;
// How far ahead two lists that part are searched for a place where they meet again, and how much searching a
// comparison may do before it gives up and calls the whole target changed.
constexpr size_t kLookAhead = 32;
// How much further than twice the nearest meeting the search goes on for one that leaves fewer pixels out.
constexpr size_t kFurtherLook = 8;
constexpr int64_t kMostComparisons = 400000;
// A change that covers more of the target than this is drawn whole, in one pass.
constexpr float kMostChangedShare = 0.6F;

Rect RectOf(const SDL_Rect& aPixels) {
  return {Vec2Int{aPixels.x, aPixels.y}.ToVec2(), Vec2Int{aPixels.w, aPixels.h}.ToVec2()};
}

// Bytes, not numbers: a minus zero counts as a change, which is only a little more to draw.
bool IsSameQuad(const Quad& a, const Quad& b) {
  return std::ranges::equal(std::as_bytes(std::span(&a, 1)), std::as_bytes(std::span(&b, 1)));
}

// Joins the two rectangles whose union wastes the fewest pixels.
void JoinLeastWasteful(std::vector<Rect>& aChanges) {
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
  if (aChanges.size() > kMostChanges) JoinLeastWasteful(aChanges);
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

// Whether a command of aNow draws what one of aBefore drew, its texture holding now what it held then.
bool IsSameCommand(const DrawFrame& aNow, const DrawCommand& a, const DrawFrame& aBefore, const DrawCommand& b) {
  const uint64_t lVersion = a.texture ? a.texture->Version() : 0;
  if (a.kind != b.kind || a.blend != b.blend || !(a.area == b.area) || a.texture != b.texture ||
      lVersion != b.version || a.count != b.count || a.first != b.first) {
    return false;
  }
  const auto lQuads = aNow.quads.begin() + a.first;
  const auto lInks = aNow.inks.begin() + a.first;
  return std::equal(lQuads, lQuads + a.count, aBefore.quads.begin() + b.first, IsSameQuad) &&
         std::equal(lInks, lInks + a.count, aBefore.inks.begin() + b.first);
}

// Whether a quad is upright, its texture running along its sides.
bool IsUpright(const Quad& q) {
  const auto lIsRectangle = [&](auto aPoint) {
    return aPoint(q[1]).y == aPoint(q[0]).y && aPoint(q[1]).x == aPoint(q[2]).x && aPoint(q[3]).x == aPoint(q[0]).x &&
           aPoint(q[3]).y == aPoint(q[2]).y;
  };
  return lIsRectangle([](const Vertex& v) { return v.position; }) && lIsRectangle([](const Vertex& v) { return v.uv; });
}

}  // namespace

// A quad that draws alike from a texture since drawn again only in parts, as a list's picture is, changes only where
// those parts fall, with a texel round them that filtering may reach. False when it can't tell.
bool DrawChanges::AddRedrawn(const Step& aNow, const Step& aBefore, std::vector<Rect>& aChanges, Vec2Int aSize) {
  const DrawCommand& a = *aNow.command;
  const DrawCommand& b = *aBefore.command;
  if (!aNow.quad || !aBefore.quad || !a.texture || aNow.version == aBefore.version || aNow.depth != aBefore.depth ||
      a.kind != b.kind || a.blend != b.blend || !(a.area == b.area) || a.texture != b.texture ||
      !IsSameQuad(*aNow.quad, *aBefore.quad) || !(*aNow.ink == *aBefore.ink) || !IsUpright(*aNow.quad)) {
    return false;
  }
  const std::vector<Rect>* lParts = a.texture->ChangesSince(aBefore.version);
  const Quad& q = *aNow.quad;
  const Vec2 lUvSpan = q[2].uv - q[0].uv;
  if (!lParts || lUvSpan.x == 0 || lUvSpan.y == 0) return false;
  const Vec2 lPerUv = (q[2].position - q[0].position) / lUvSpan;
  const Vec2 lTexels = a.texture->Size().ToVec2();
  const auto lOnTarget = [&](Vec2 aTexel) { return q[0].position + (aTexel / lTexels - q[0].uv) * lPerUv; };
  for (const Rect& lPart : *lParts) {
    const Vec2 p = lOnTarget(lPart.min - Vec2{1, 1}), r = lOnTarget(lPart.Max() + Vec2{1, 1});
    const Rect lOn = Rect{Least(p, r), Most(p, r) - Least(p, r)}.Intersection(aNow.Bounds());
    if (!lOn.IsEmpty()) AddChange(aChanges, lOn, aSize);
  }
  return true;
}

bool DrawChanges::Step::operator==(const Step& aOther) const {
  const DrawCommand& a = *command;
  const DrawCommand& b = *aOther.command;
  if (depth != aOther.depth || a.kind != b.kind || a.blend != b.blend || !(a.area == b.area) ||
      a.texture != b.texture || version != aOther.version) {
    return false;
  }
  return !quad || (IsSameQuad(*quad, *aOther.quad) && *ink == *aOther.ink);
}

Rect DrawChanges::Step::Bounds() const { return quad ? ink->Intersection(command->area) : command->area; }

// Steps that both frames take alike, in the same order, draw the same on every pixel that no other step touches, so
// only the others' pixels can differ. Where the frames part, the nearest place where they meet again is taken, which
// finds what moved, came or went; any such pairing would be sound.
void DrawChanges::Find(const DrawFrame& aNow, const DrawFrame& aBefore, std::vector<Rect>& aChanges,
                       const Rect* aWithin) {
  aChanges.clear();
  const Rect lWhole{{}, aNow.size.ToVec2()};
  if (aNow.size != aBefore.size || !(aNow.background == aBefore.background)) return aChanges.push_back(lWhole);
  ListSteps(aNow, true, aWithin, now);
  ListSteps(aBefore, false, aWithin, before);
  if (!CompareSteps(aChanges, aNow.size)) return aChanges.assign(1, lWhole);
  KeepApart(aChanges);
  float lChanged = 0;
  for (const Rect& lRect : aChanges) lChanged += AreaOf(lRect);
  if (lChanged > kMostChangedShare * AreaOf(lWhole)) aChanges.assign(1, lWhole);
}

size_t DrawChanges::SameStart(const DrawFrame& aNow, const DrawFrame& aBefore) {
  size_t lSame = 0;
  int lDepth = 0;
  for (size_t i = 0; i < std::min(aNow.commands.size(), aBefore.commands.size()); ++i) {
    if (!IsSameCommand(aNow, aNow.commands[i], aBefore, aBefore.commands[i])) break;
    lDepth += aNow.commands[i].DepthStep();
    if (lDepth == 0) lSame = i + 1;
  }
  return lSame;
}

// A live frame's textures count as they are now; a copy's as they were when it was copied.
// A quad whose pixels, and one round them, lie wholly beyond aWithin touches none inside it.
void DrawChanges::ListSteps(const DrawFrame& aFrame, bool aIsLive, const Rect* aWithin, std::vector<Step>& aSteps) {
  aSteps.clear();
  int lDepth = 0;
  const auto lCounts = [&](const Step& aStep) {
    if (!aWithin) return true;
    const SDL_Rect lPixels = PixelsOf(aStep.Bounds());
    return Overlaps(RectOf({lPixels.x - 1, lPixels.y - 1, lPixels.w + 2, lPixels.h + 2}), *aWithin);
  };
  for (const DrawCommand& lCommand : aFrame.commands) {
    if (lCommand.kind == DrawCommand::Kind::Quads) {
      const uint64_t lVersion = aIsLive && lCommand.texture ? lCommand.texture->Version() : lCommand.version;
      for (int i = lCommand.first; i < lCommand.first + lCommand.count; ++i) {
        const Step lStep{&lCommand, &aFrame.quads[i], &aFrame.inks[i], lVersion, lDepth};
        if (lCounts(lStep)) aSteps.push_back(lStep);
      }
    } else if (lCommand.kind == DrawCommand::Kind::PushLayer) {
      aSteps.push_back({&lCommand, nullptr, nullptr, 0, lDepth++});
    } else {
      aSteps.push_back({&lCommand, nullptr, nullptr, 0, --lDepth});
    }
  }
}

// Adds the steps where the two lists part to aChanges. False when the search for where they meet again costs more
// than a comparison may.
bool DrawChanges::CompareSteps(std::vector<Rect>& aChanges, Vec2Int aSize) const {
  size_t i = 0, j = 0;
  int64_t lBudget = kMostComparisons;
  while (PassAlike(i, j, aChanges, aSize)) {
    const auto [lSkipNow, lSkipBefore] = Meeting(i, j, lBudget);
    if (lBudget < 0) return false;
    AddChanges(aChanges, std::span(now).subspan(i, lSkipNow), aSize);
    AddChanges(aChanges, std::span(before).subspan(j, lSkipBefore), aSize);
    i += lSkipNow;
    j += lSkipBefore;
  }
  AddChanges(aChanges, std::span(now).subspan(i), aSize);
  AddChanges(aChanges, std::span(before).subspan(j), aSize);
  return true;
}

// Passes the steps that both lists take alike, adding the parts that a texture drawn again in parts changes. False
// when either list is done.
bool DrawChanges::PassAlike(size_t& aNow, size_t& aBefore, std::vector<Rect>& aChanges, Vec2Int aSize) const {
  for (; aNow < now.size() && aBefore < before.size(); ++aNow, ++aBefore) {
    if (!(now[aNow] == before[aBefore]) && !AddRedrawn(now[aNow], before[aBefore], aChanges, aSize)) return true;
  }
  return false;
}

void DrawChanges::AddChanges(std::vector<Rect>& aChanges, std::span<const Step> aSteps, Vec2Int aSize) {
  for (const Step& lStep : aSteps) AddChange(aChanges, lStep.Bounds(), aSize);
}

// How many steps of each list, from aNow and aBefore, lie before a place where they meet again, as far as the search
// looks ahead; each search spends from aBudget. Of the places found near the nearest, it takes the one that leaves the
// fewest pixels out of the pairing: so a large picture that the batcher has drawn among other pictures that it does
// not overlap, earlier or later than before, is not drawn again for that alone.
std::pair<size_t, size_t> DrawChanges::Meeting(size_t aNow, size_t aBefore, int64_t& aBudget) const {
  const auto lAreas = [](std::span<const Step> aSteps, std::vector<float>& aAreas) {
    aAreas.assign(1, 0);
    for (const Step& lStep : aSteps.first(std::min(aSteps.size(), kLookAhead)))
      aAreas.push_back(aAreas.back() + AreaOf(lStep.Bounds()));
  };
  lAreas(std::span(now).subspan(aNow), nowAreas);
  lAreas(std::span(before).subspan(aBefore), beforeAreas);
  std::optional<std::pair<size_t, size_t>> lBest;
  float lLeastLeft = INFINITY;
  size_t lFarthest = 2 * kLookAhead;
  for (size_t k = 1; k <= lFarthest; ++k) {
    aBudget -= static_cast<int64_t>(k);
    for (size_t a = k > kLookAhead ? k - kLookAhead : 0; a <= std::min(k, kLookAhead); ++a) {
      const size_t b = k - a;
      if (aNow + a >= now.size() || aBefore + b >= before.size() || !(now[aNow + a] == before[aBefore + b])) continue;
      const float lLeft = nowAreas[a] + beforeAreas[b];
      if (lLeft >= lLeastLeft) continue;
      if (!lBest) lFarthest = std::min(lFarthest, 2 * k + kFurtherLook);
      lBest = {a, b};
      lLeastLeft = lLeft;
    }
  }
  if (lBest) return *lBest;
  return {std::min(kLookAhead, now.size() - aNow), std::min(kLookAhead, before.size() - aBefore)};
}

}  // namespace zyla
