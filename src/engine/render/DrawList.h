// One picture as textured quads, in the target's pixels. Neighbours with the same texture and clip become one draw
// call, and what can't be seen is dropped. A list keeps its memory, so a steady frame allocates nothing.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Math.h"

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

  // Without a texture the quad is plain colour. The texture must outlive the last Submit.
  void Add(const Texture* aTexture, const Quad& aQuad);

  const Rect& Clip() const { return clip; }
  void SetClip(const Rect& aClip);
  bool IsVisible(const Rect& aBounds) const;
  void SetBlend(Blend aBlend) { blend = aBlend; }

  // Quads go into a transparent sheet until it is laid on what is beneath. Layers nest.
  void PushLayer();
  void PopLayer(Blend aBlend);

  // A null target is the window.
  void Submit(Texture* aTarget) const;

  int DrawCalls() const;
  int QuadCount() const { return static_cast<int>(quads.size()); }

 private:
  struct Command {
    enum class Kind { Quads, PushLayer, PopLayer };

    Kind kind;
    Blend blend;
    Rect area;  // the clip of quads; the part of a layer that is used
    const Texture* texture;
    int first;
    int count;
  };

  void Cover(const Rect& aBounds);
  void SubmitQuads(const Command& aCommand) const;
  Texture& Sheet(size_t aDepth) const;

  Vec2Int size;
  Color background;
  Rect clip;
  Blend blend = Blend::Over;
  std::vector<Quad> quads;
  std::vector<int> indices;  // of as many quads as the longest command has
  std::vector<Command> commands;
  std::vector<size_t> openLayers;
  mutable std::vector<std::shared_ptr<Texture>> sheets;
};

}  // namespace zyla
