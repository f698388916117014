// Draws a frame on the device, into a texture or the window: all of it, or only some parts of it, over the background
// or over a picture of its first commands. Inside the parts it draws the pixels of a whole submit, and the rest of the
// target stays as it was. Layers are drawn on sheets that it keeps, one for each depth. Its draw list owns it.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/DrawCuller.h"
#include "engine/render/DrawFrame.h"

struct SDL_Texture;

namespace zyla {

class DrawSubmitter {
 public:
  // Draws the commands of aFrame from aFrom up to aEnd into aTarget, null for the window, over the background, or over
  // the pixels of aStart when there is one. Only inside aParts, which do not overlap, unless there are none.
  void Submit(const DrawFrame& aFrame, Texture* aTarget, std::span<const Rect> aParts, size_t aFrom, size_t aEnd,
              const Texture* aStart);
  // How many times the last submit called on the device to draw: quads, layers and clears.
  int DeviceDraws() const { return deviceDraws; }

 private:
  // One submit: what it draws, where, and how deep in layers it is.
  struct Pass {
    const DrawFrame& frame;
    Texture* target;
    std::span<const Rect> parts;
    size_t depth;
  };

  void FindHidden(const DrawFrame& aFrame, std::span<const Rect> aParts, size_t aFrom, size_t aEnd);
  void FindHiddenIn(const DrawFrame& aFrame, size_t aPart, const Rect& aPixels, size_t aFrom, size_t aEnd);
  void LayStart(const Pass& aPass, const Texture* aStart);
  size_t SubmitCommand(Pass& aPass, size_t aCommand);
  void OpenLayer(Pass& aPass, const DrawCommand& aCommand);
  void CloseLayer(Pass& aPass, const DrawCommand& aCommand);
  void SubmitQuads(const DrawFrame& aFrame, const DrawCommand& aCommand, const Rect* aOnly, size_t aPart);
  bool Pick(const DrawFrame& aFrame, const DrawCommand& aCommand, const Rect& aOnly, size_t aPart);
  void DrawQuads(const DrawFrame& aFrame, const Texture* aTexture, const SDL_Rect& aClip, std::span<const Quad> aQuads,
                 std::span<const Rect> aInks);
  void DrawRun(const DrawFrame& aFrame, SDL_Texture* aTexture, const SDL_Rect& aArea, std::span<const Quad> aQuads);
  Texture& Sheet(Vec2Int aSize, size_t aDepth);

  std::vector<std::shared_ptr<Texture>> sheets;
  std::vector<Quad> picked;  // those of a command that a partial submit draws
  std::vector<Rect> pickedInks;
  // Of a partial submit: in each part, which quads lie under opaque ones drawn after them there, and whether the part
  // is all under them, so that nothing need be laid beneath.
  Covers partCovers;
  std::vector<char> hiddenInPart;  // by part, then quad
  std::vector<char> isPartHidden;
  int deviceDraws = 0;
};

}  // namespace zyla
