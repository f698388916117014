#include "engine/render/DrawBatcher.h"

#include <algorithm>
#include <numeric>

namespace zyla {
namespace {

// How many gathered draws back a quad's own may join one of the same texture, past others that it does not meet.
constexpr size_t kLookBack = 64;
// The most runs of quads, between layers, that are put in an order of their own: the work grows as their square.
constexpr size_t kMostReordered = 1024;

bool IsAlike(const DrawCommand& a, const DrawCommand& b) {
  return a.texture == b.texture && a.version == b.version && a.blend == b.blend && a.area == b.area;
}

}  // namespace

// Draws that touch no pixel in common may go in either order. So each stretch of runs of quads between layers' starts
// and ends is put in an order of its own, which keeps the order of any two that touch a pixel in common: first those
// that come after none that they touch, then those that come after only those, and so on, and among each of these the
// runs of one texture, state and clip together. Then each run joins the latest draw of the same texture, state and
// clip, if the draws between touch none of its pixels.
void DrawBatcher::Gather(DrawFrame& aFrame, KeptDraws& aKept) {
  commandReaches.assign(aFrame.commands.size(), PixelSpan{0, 0, 0, 0});
  for (size_t c = 0; c < aFrame.commands.size(); ++c) {
    if (aKept.commands[c] && aFrame.commands[c].kind == DrawCommand::Kind::Quads) MeasureReach(aFrame, aKept, c);
  }
  OrderStretches(aFrame, aKept);
  JoinRuns(aFrame);
  const int lLongest = CollectQuads(aFrame, aKept);
  aFrame.quads.swap(gatheredQuads);
  aFrame.inks.swap(gatheredInks);
  aFrame.commands.swap(gathered);
  aFrame.HoldIndices(lLongest);
}

// The pixels that a run may change. A run whose quads lie wholly inside its clip needs none, and one with no quad
// kept goes.
void DrawBatcher::MeasureReach(DrawFrame& aFrame, KeptDraws& aKept, size_t aCommand) {
  DrawCommand& lCommand = aFrame.commands[aCommand];
  bool lIsInsideClip = true;
  bool lIsAnyKept = false;
  const PixelSpan lClip = PixelSpan::Of(lCommand.area);
  for (int q = lCommand.first; q < lCommand.first + lCommand.count; ++q) {
    if (!aKept.quads[q]) continue;
    const PixelSpan lInk = PixelSpan::Of(aFrame.inks[q]);
    lIsAnyKept = true;
    lIsInsideClip = lIsInsideClip && (lInk.Within(lClip) || lInk.IsEmpty());
    commandReaches[aCommand] = commandReaches[aCommand].Join(PixelSpan::Of(aFrame.inks[q].Intersection(lCommand.area)));
  }
  if (!lIsAnyKept) aKept.commands[aCommand] = 0;
  if (lIsInsideClip) lCommand.area = {{}, aFrame.size.ToVec2()};
}

void DrawBatcher::OrderStretches(const DrawFrame& aFrame, const KeptDraws& aKept) {
  drawOrder.clear();
  for (size_t c = 0; c < aFrame.commands.size(); ++c) {
    if (!aKept.commands[c]) continue;
    if (aFrame.commands[c].kind != DrawCommand::Kind::Quads) {
      drawOrder.push_back(static_cast<int>(c));
      continue;
    }
    const size_t lFrom = drawOrder.size();
    c = ListStretch(aFrame, aKept, c) - 1;
    ReorderStretch(aFrame, std::span(drawOrder).subspan(lFrom));
  }
}

// Lists the runs kept from aFrom up to the next layer's start or end, and gives where it stopped.
size_t DrawBatcher::ListStretch(const DrawFrame& aFrame, const KeptDraws& aKept, size_t aFrom) {
  size_t c = aFrom;
  for (; c < aFrame.commands.size() && (!aKept.commands[c] || aFrame.commands[c].kind == DrawCommand::Kind::Quads);
       ++c) {
    if (aKept.commands[c]) drawOrder.push_back(static_cast<int>(c));
  }
  return c;
}

void DrawBatcher::ReorderStretch(const DrawFrame& aFrame, std::span<int> aStretch) {
  if (aStretch.size() < 3 || aStretch.size() > kMostReordered) return;
  RankStretch(aFrame, aStretch);
  reordered.assign(aStretch.begin(), aStretch.end());
  rankOrder.resize(aStretch.size());
  std::iota(rankOrder.begin(), rankOrder.end(), 0);
  // Sorting in place, as a steady frame allocates nothing.
  std::ranges::sort(rankOrder, [&](int a, int b) { return std::pair{ranks[a], a} < std::pair{ranks[b], b}; });
  for (size_t j = 0; j < aStretch.size(); ++j) aStretch[j] = reordered[rankOrder[j]];
}

// Of each run, its step: one past the latest step of those before it that it touches.
void DrawBatcher::RankStretch(const DrawFrame& aFrame, std::span<const int> aStretch) {
  ranks.assign(aStretch.size(), {0, 0});
  for (size_t j = 0; j < aStretch.size(); ++j) {
    const PixelSpan& lReach = commandReaches[aStretch[j]];
    int lLevel = 0;
    for (size_t i = 0; i < j; ++i) {
      if (lReach.Meets(commandReaches[aStretch[i]])) lLevel = std::max(lLevel, ranks[i].first + 1);
    }
    ranks[j] = {lLevel, FirstAlike(aFrame, aStretch, j, lLevel)};
  }
}

// The first run before aRun that is alike and at the same step, or aRun itself.
int DrawBatcher::FirstAlike(const DrawFrame& aFrame, std::span<const int> aStretch, size_t aRun, int aLevel) const {
  for (size_t i = 0; i < aRun; ++i) {
    if (ranks[i].first == aLevel && IsAlike(aFrame.commands[aStretch[i]], aFrame.commands[aStretch[aRun]]))
      return ranks[i].second;
  }
  return static_cast<int>(aRun);
}

// A layer's start or end is a barrier that no run joins a draw across.
void DrawBatcher::JoinRuns(const DrawFrame& aFrame) {
  gathered.clear();
  reaches.clear();
  runStarts.clear();
  runEnds.clear();
  nextInRun.assign(aFrame.commands.size(), -1);
  size_t lBarrier = 0;
  for (const int c : drawOrder) {
    const DrawCommand& lCommand = aFrame.commands[c];
    if (lCommand.kind == DrawCommand::Kind::Quads && JoinRun(lCommand, c, lBarrier)) continue;
    gathered.push_back(lCommand);
    reaches.push_back(commandReaches[c]);
    runStarts.push_back(c);
    runEnds.push_back(c);
    if (lCommand.kind != DrawCommand::Kind::Quads) lBarrier = gathered.size();
  }
}

// Whether the run joins a draw gathered already, the latest alike, past those that touch none of its pixels.
bool DrawBatcher::JoinRun(const DrawCommand& aCommand, int aIndex, size_t aBarrier) {
  const PixelSpan& lReach = commandReaches[aIndex];
  const size_t lFloor = std::max(aBarrier, gathered.size() - std::min(gathered.size(), kLookBack));
  for (size_t g = gathered.size(); g-- > lFloor;) {
    if (IsAlike(gathered[g], aCommand)) {
      nextInRun[runEnds[g]] = aIndex;
      runEnds[g] = aIndex;
      reaches[g] = reaches[g].Join(lReach);
      return true;
    }
    if (!lReach.IsEmpty() && reaches[g].Meets(lReach)) return false;
  }
  return false;
}

// The quads kept, in the order of the gathered draws. Gives how many the longest draw has.
int DrawBatcher::CollectQuads(const DrawFrame& aFrame, const KeptDraws& aKept) {
  gatheredQuads.clear();
  gatheredInks.clear();
  int lLongest = 0;
  for (size_t g = 0; g < gathered.size(); ++g) {
    DrawCommand& lCommand = gathered[g];
    lCommand.first = static_cast<int>(gatheredQuads.size());
    if (lCommand.kind != DrawCommand::Kind::Quads) continue;
    for (int c = runStarts[g]; c >= 0; c = nextInRun[c]) CollectRun(aFrame, aKept, aFrame.commands[c]);
    lCommand.count = static_cast<int>(gatheredQuads.size()) - lCommand.first;
    lLongest = std::max(lLongest, lCommand.count);
  }
  return lLongest;
}

void DrawBatcher::CollectRun(const DrawFrame& aFrame, const KeptDraws& aKept, const DrawCommand& aRun) {
  for (int q = aRun.first; q < aRun.first + aRun.count; ++q) {
    if (!aKept.quads[q]) continue;
    gatheredQuads.push_back(aFrame.quads[q]);
    gatheredInks.push_back(aFrame.inks[q]);
  }
}

}  // namespace zyla
