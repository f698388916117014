// One picture as textured quads, in the target's pixels. Quads with the same texture and clip become one draw call,
// neighbours at once and others at the end where order allows, and what can't be seen is dropped. A list keeps its
// memory, so a steady frame allocates nothing.
//
// The list records the frame and owns it. Its end hands it to the culler, which leaves out what can't be seen, and to
// the batcher, which gathers its draws; the change finder compares it with an earlier copy, and the submitter draws it.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/DrawBatcher.h"
#include "engine/render/DrawChanges.h"
#include "engine/render/DrawCuller.h"
#include "engine/render/DrawFrame.h"
#include "engine/render/DrawSubmitter.h"

namespace zyla {

class Texture;

class DrawList {
 public:
  void Begin(Vec2Int aSize, Color aBackground);

  // Without a texture the quad is plain colour. The texture must outlive the last Submit. aInk, in the target's
  // pixels, is where it may change any: the texture is clear beyond.
  void Add(const Texture* aTexture, const Quad& aQuad, std::optional<Rect> aInk = std::nullopt);

  const Rect& Clip() const { return clip; }
  void SetClip(const Rect& aClip);
  bool IsVisible(const Rect& aBounds) const;
  void SetBlend(Blend aBlend) { blend = aBlend; }

  // Quads go into a transparent sheet until it is laid on what is beneath. Layers nest.
  void PushLayer();
  void PopLayer(Blend aBlend);

  // After the last quad: leaves out what can't be seen, under what is opaque all over it or outside the shape of a
  // mask, and gathers quads that share a texture into one draw wherever moving them changes no pixel. What it draws
  // stays the same, pixel for pixel.
  void End();

  // A null target is the window.
  void Submit(Texture* aTarget) const;
  // Only those parts, rectangles of whole pixels that do not overlap; the rest of the target stays as it was. Inside
  // them, the pixels are those of a whole submit. None is the whole target.
  void Submit(Texture* aTarget, std::span<const Rect> aParts) const;

  // How many commands from the start this list has alike with aBefore, a copy, up to where no layer is open.
  size_t SameStart(const DrawList& aBefore) const;
  // Those first commands alone, over the whole target: what any submit of a list that starts alike has drawn after
  // them, to start from.
  void SubmitStart(Texture& aTarget, size_t aCommands) const;
  // Like Submit of the parts, but from the pixels of aStart, which SubmitStart made of this list's first aFrom
  // commands, with the rest.
  void SubmitOver(Texture* aTarget, std::span<const Rect> aParts, const Texture& aStart, size_t aFrom) const;

  // Where this list draws other pixels than aBefore does, as a few rectangles of whole pixels that do not overlap. None
  // when both draw the same picture; the whole target when their sizes or backgrounds differ.
  void ChangesSince(const DrawList& aBefore, std::vector<Rect>& aChanges) const;
  // Only those inside aWithin.
  void ChangesSince(const DrawList& aBefore, std::vector<Rect>& aChanges, const Rect& aWithin) const;
  // Becomes a copy of aOther, to compare later lists with, just after aOther was drawn and while its textures live.
  // Its layers' sheets are not shared.
  void CopyFrom(const DrawList& aOther);

  Vec2Int Size() const { return frame.size; }
  bool IsOpaque() const { return frame.background.a >= 1; }
  bool IsInLayer() const { return !openLayers.empty(); }
  int DrawCalls() const { return static_cast<int>(frame.commands.size()); }
  int QuadCount() const { return static_cast<int>(frame.quads.size()); }
  // How many times the last submit called on the device to draw: quads, layers and clears.
  int DeviceDraws() const { return submitter.DeviceDraws(); }

 private:
  void JoinOrBeginRun(const Texture* aTexture);
  void Cover(const Rect& aBounds);
  void DropLayer(size_t aStart);

  DrawFrame frame;
  Rect clip;
  Blend blend = Blend::Over;
  std::vector<size_t> openLayers;
  // For End.
  KeptDraws kept;
  DrawCuller culler;
  DrawBatcher batcher;
  mutable DrawChanges changes;
  mutable DrawSubmitter submitter;
};

}  // namespace zyla
