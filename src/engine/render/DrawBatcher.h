// Gathers a frame's quads into as few draws as it can. Runs of quads that touch no pixel in common may go in either
// order, so those of one texture, blend and clip are brought together, and each run then joins the latest draw like it
// that no draw between touches. Layers' starts and ends keep their places. What the frame draws stays the same, pixel
// for pixel. Its draw list owns it, for the memory it keeps.
#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/DrawFrame.h"

namespace zyla {

class DrawBatcher {
 public:
  // Of what aKept keeps, after the culler: aFrame then holds the gathered draws, with only the quads kept.
  void Gather(DrawFrame& aFrame, KeptDraws& aKept);

 private:
  void MeasureReach(DrawFrame& aFrame, KeptDraws& aKept, size_t aCommand);
  void OrderStretches(const DrawFrame& aFrame, const KeptDraws& aKept);
  size_t ListStretch(const DrawFrame& aFrame, const KeptDraws& aKept, size_t aFrom);
  void ReorderStretch(const DrawFrame& aFrame, std::span<int> aStretch);
  void RankStretch(const DrawFrame& aFrame, std::span<const int> aStretch);
  int FirstAlike(const DrawFrame& aFrame, std::span<const int> aStretch, size_t aRun, int aLevel) const;
  void JoinRuns(const DrawFrame& aFrame);
  bool JoinRun(const DrawCommand& aCommand, int aIndex, size_t aBarrier);
  int CollectQuads(const DrawFrame& aFrame, const KeptDraws& aKept);
  void CollectRun(const DrawFrame& aFrame, const KeptDraws& aKept, const DrawCommand& aRun);

  std::vector<PixelSpan> commandReaches;   // of each command, the pixels that it may change
  std::vector<int> drawOrder;              // of the commands kept
  std::vector<std::pair<int, int>> ranks;  // of each run in a stretch: its step, and the first alike in it
  std::vector<int> rankOrder;
  std::vector<int> reordered;
  std::vector<DrawCommand> gathered;
  std::vector<PixelSpan> reaches;  // of each gathered command, the pixels that it may change
  std::vector<int> runEnds;        // of each gathered command, the last of the commands gathered into it
  std::vector<int> nextInRun;      // of each command, the next one gathered with it
  std::vector<int> runStarts;      // of each gathered command, the first one
  std::vector<Quad> gatheredQuads;
  std::vector<Rect> gatheredInks;
};

}  // namespace zyla
