// The game's typefaces. Measures are in ems and the same at every size, so text is laid out once for all screens.
// Glyphs are drawn into shared pages, somewhat larger than they are shown, which keeps them sharp wherever they fall.
#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Text.h"

namespace zyla {

class Texture;

struct GlyphPicture {
  const Texture* page = nullptr;  // null for a blank
  Rect uv;
  Rect rect;  // in ems, from the pen on the baseline
};

class Fonts {
 public:
  // Every line is this high, with its baseline this far down, whichever the typeface. Capitals come out centred.
  static constexpr float kLineHeight = 1.2F;
  static constexpr float kAscent = 0.95F;

  static Fonts& Get();
  Fonts();
  ~Fonts();

  float Advance(Font aFont, char32_t aCode);
  float Kerning(Font aFont, char32_t aLeft, char32_t aRight);

  // The size to draw glyphs at for an em of so many pixels on the screen. There are only a few.
  static int RasterSizeFor(float aPixelsPerEm);
  // With aStroke, in pixels at that size, the band round the glyph's edge.
  const GlyphPicture& Picture(Font aFont, char32_t aCode, int aRasterSize, int aStroke);

 private:
  class Face;

  Face& FaceFor(Font aFont, char32_t aCode);
  GlyphPicture Rasterise(Face& aFace, char32_t aCode, int aRasterSize, int aStroke);
  Vec2Int Reserve(Vec2Int aSize);

  std::array<std::unique_ptr<Face>, 2> faces;
  std::unordered_map<uint64_t, float> measures;
  std::unordered_map<uint64_t, GlyphPicture> pictures;
  std::vector<std::unique_ptr<Texture>> pages;
  Vec2Int shelf;
  int shelfHeight = 0;
};

}  // namespace zyla
