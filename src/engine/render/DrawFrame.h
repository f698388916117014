// What a draw list holds of one frame, and the words its jobs share: textured quads in the target's pixels, and
// commands that each draw a run of them with one texture, blend and clip, or start or end a layer. The draw list owns
// the frame; the jobs that leave out, gather, compare and submit it only work on it during a call.
#pragma once

#include <array>
#include <cstdint>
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

// The corners of each quad's two triangles.
inline constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};

// What new pixels do to those beneath: cover them, rub them out, or keep only those they cover.
enum class Blend { Over, Erase, Keep };

// Whole pixels: from left and top up to, but not including, right and bottom.
struct PixelSpan {
  int left, top, right, bottom;

  // The pixels that a rectangle touches.
  static PixelSpan Of(const Rect& aRect);
  bool IsEmpty() const { return right <= left || bottom <= top; }
  bool Within(const PixelSpan& aOther) const {
    return left >= aOther.left && top >= aOther.top && right <= aOther.right && bottom <= aOther.bottom;
  }
  bool Meets(const PixelSpan& aOther) const {
    return left < aOther.right && aOther.left < right && top < aOther.bottom && aOther.top < bottom;
  }
  // The least span round both; an empty one adds nothing.
  PixelSpan Join(const PixelSpan& aOther) const;
  int64_t Area() const { return int64_t{right - left} * (bottom - top); }
  Rect ToRect() const;
};

struct DrawCommand {
  enum class Kind { Quads, PushLayer, PopLayer };

  // One deeper in layers at a layer's start, one less at its end.
  int DepthStep() const { return kind == Kind::PushLayer ? 1 : (kind == Kind::PopLayer ? -1 : 0); }

  Kind kind;
  Blend blend;
  Rect area;  // the clip of quads; the part of a layer that is used
  const Texture* texture;
  uint64_t version;  // of the texture, when the command began
  int first;
  int count;
};

struct DrawFrame {
  // Makes indices enough for a command of aQuads quads.
  void HoldIndices(int aQuads);

  Vec2Int size;
  Color background;
  std::vector<Quad> quads;
  std::vector<Rect> inks;  // of each quad, inside its bounds
  std::vector<DrawCommand> commands;
  std::vector<int> indices;  // of as many quads as the longest command has
};

// Which of a frame's quads and commands are drawn, as its end decides.
struct KeptDraws {
  std::vector<char> quads;
  std::vector<char> commands;
};

Vec2 Least(Vec2 a, Vec2 b);
Vec2 Most(Vec2 a, Vec2 b);
Rect BoundsOf(const Quad& aQuad);
// The least rectangle round both.
Rect Union(const Rect& a, const Rect& b);
float AreaOf(const Rect& aRect);
bool Overlaps(const Rect& a, const Rect& b);
// The pixels that a rectangle touches.
SDL_Rect PixelsOf(const Rect& aRect);

}  // namespace zyla
