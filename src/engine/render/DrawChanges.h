// Finds where one frame draws other pixels than an earlier one, so that a screen draws again only what changed. It
// compares what the two frames draw, step by step, never their pixels, and what it finds holds every pixel that can
// differ. Textures are compared by what they hold now against what they held when the earlier frame was copied; one
// that tells where it has changed since then (Texture::ChangesSince) changes only those parts of what is drawn from it.
// Its draw list owns it, for the memory it keeps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/DrawFrame.h"

namespace zyla {

class DrawChanges {
 public:
  // As a few rectangles of whole pixels that do not overlap: none when both draw the same picture, the whole target
  // when their sizes or backgrounds differ or when finding out would cost too much.
  // With aWithin, only those inside it count: what is drawn wholly beyond it is passed over.
  void Find(const DrawFrame& aNow, const DrawFrame& aBefore, std::vector<Rect>& aChanges,
            const Rect* aWithin = nullptr);
  // How many commands from the start aNow has alike with aBefore, up to where no layer is open.
  static size_t SameStart(const DrawFrame& aNow, const DrawFrame& aBefore);

 private:
  // One quad or one layer's start or end, at the depth of layers that it is drawn in.
  struct Step {
    const DrawCommand* command;
    const Quad* quad;
    const Rect* ink;
    uint64_t version;  // of the texture
    int depth;

    bool operator==(const Step& aOther) const;
    Rect Bounds() const;
  };

  static void ListSteps(const DrawFrame& aFrame, bool aIsLive, const Rect* aWithin, std::vector<Step>& aSteps);
  bool CompareSteps(std::vector<Rect>& aChanges, Vec2Int aSize) const;
  bool PassAlike(size_t& aNow, size_t& aBefore, std::vector<Rect>& aChanges, Vec2Int aSize) const;
  static bool AddRedrawn(const Step& aNow, const Step& aBefore, std::vector<Rect>& aChanges, Vec2Int aSize);
  static void AddChanges(std::vector<Rect>& aChanges, std::span<const Step> aSteps, Vec2Int aSize);
  std::pair<size_t, size_t> Meeting(size_t aNow, size_t aBefore, int64_t& aBudget) const;

  std::vector<Step> now;
  std::vector<Step> before;
  // Of the steps ahead while a meeting is sought: the pixels of the first so many of each.
  mutable std::vector<float> nowAreas;
  mutable std::vector<float> beforeAreas;
};

}  // namespace zyla
