// One picture as textured quads, in the target's pixels. Quads with the same texture and clip become one draw call,
// neighbours at once and others at the end where order allows, and what can't be seen is dropped. A list keeps its
// memory, so a steady frame allocates nothing.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/Math.h"

struct SDL_Rect;

namespace zyla {

class Texture;

struct Vertex {
  Vec2 position;
  std::array<uint8_t, 4> color;  // premultiplied; without alpha it adds light
  Vec2 uv;
};
using Quad = std::array<Vertex, 4>;

// What new pixels do to those beneath: cover them, rub them out, or keep only those they cover.
enum class Blend { Over, Erase, Keep };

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
  // Becomes a copy of aOther, to compare later lists with, just after aOther was drawn and while its textures live.
  // Its layers' sheets are not shared.
  void CopyFrom(const DrawList& aOther);

  int DrawCalls() const;
  int QuadCount() const { return static_cast<int>(quads.size()); }
  // How many times the last submit called on the device to draw: quads, layers and clears.
  int DeviceDraws() const { return deviceDraws; }

 private:
  struct Command {
    enum class Kind { Quads, PushLayer, PopLayer };

    Kind kind;
    Blend blend;
    Rect area;  // the clip of quads; the part of a layer that is used
    const Texture* texture;
    uint64_t version;  // of the texture, when the command began
    int first;
    int count;
  };

 public:
  // Whole pixels: from left and top up to, but not including, right and bottom.
  struct Span {
    int left, top, right, bottom;

    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Within(const Span& aOther) const {
      return left >= aOther.left && top >= aOther.top && right <= aOther.right && bottom <= aOther.bottom;
    }
    bool Meets(const Span& aOther) const {
      return left < aOther.right && aOther.left < right && top < aOther.bottom && aOther.top < bottom;
    }
  };

 private:
  // One quad or one layer's start or end, at the depth of layers that it is drawn in.
  struct Step {
    const Command* command;
    const Quad* quad;
    const Rect* ink;
    uint64_t version;  // of the texture
    int depth;

    bool operator==(const Step& aOther) const;
    Rect Bounds() const;
  };

  static Span SpanOf(const Rect& aRect);
  static std::optional<Span> CoverOf(const Texture* aTexture, const Quad& aQuad, const Rect& aClip);
  void Cover(const Rect& aBounds);
  void DropHidden();
  bool DropOutsideMask(size_t aContent, size_t aShape, size_t aShapeEnd);
  void DropCommands(size_t aFrom, size_t aEnd);
  void Gather();
  void SubmitRange(Texture* aTarget, std::span<const Rect> aParts, size_t aFrom, size_t aEnd,
                   const Texture* aStart) const;
  void SubmitQuads(const Command& aCommand, const Rect* aOnly) const;
  void DrawQuads(const Texture* aTexture, const SDL_Rect& aClip, const Quad* aQuads, const Rect* aInks,
                 int aCount) const;
  void ListSteps(bool aIsLive) const;
  Texture& Sheet(size_t aDepth) const;

  Vec2Int size;
  Color background;
  Rect clip;
  Blend blend = Blend::Over;
  std::vector<Quad> quads;
  std::vector<Rect> inks;    // of each quad, inside its bounds
  std::vector<int> indices;  // of as many quads as the longest command has
  std::vector<Command> commands;
  std::vector<size_t> openLayers;
  mutable std::vector<std::shared_ptr<Texture>> sheets;
  mutable std::vector<Step> steps;   // for comparing
  mutable std::vector<Quad> picked;  // those of a command that a partial submit draws
  mutable std::vector<Rect> pickedInks;
  mutable int deviceDraws = 0;
  // For End.
  std::vector<char> isQuadKept;
  std::vector<char> isCommandKept;
  std::vector<size_t> partners;  // of a layer's start, its end, and the other way round
  std::vector<size_t> parents;   // of a layer's start, the start of the one it is in, if any
  std::vector<Span> covers;
  std::vector<Span> commandReaches;        // of each command, the pixels that it may change
  std::vector<int> drawOrder;              // of the commands kept
  std::vector<std::pair<int, int>> ranks;  // of each run in a stretch: its step, and the first alike in it
  std::vector<int> rankOrder;
  std::vector<int> reordered;
  std::vector<Command> gathered;
  std::vector<Span> reaches;   // of each gathered command, the pixels that it may change
  std::vector<int> runEnds;    // of each gathered command, the last of the commands gathered into it
  std::vector<int> nextInRun;  // of each command, the next one gathered with it
  std::vector<int> runStarts;  // of each gathered command, the first one
  std::vector<Quad> gatheredQuads;
  std::vector<Rect> gatheredInks;
};

}  // namespace zyla
