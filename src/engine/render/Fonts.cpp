/*
 * Measures glyphs and draws them into texture pages, keeping each result under a key of font,
 * character and detail. Widths come from a font handle fixed at one large size, and pictures from
 * a second one whose size and outline change. A picture is cropped to its ink, given room on the
 * last page and described in ems. Pages are kept as long as the Fonts object, so the page pointers
 * in pictures hold that long too.
 */
#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/base/RunState.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RichText.h"
#include "engine/render/Texture.h"

namespace zyla {
namespace {

constexpr int kMeasuringSize = 1000;
constexpr int kPageSize = 1024;
// Must stay in ascending order, as RasterSizeFor searches it by halves.
constexpr std::array kRasterSizes{16, 22, 30, 40, 54, 72, 96, 128, 176, 240};
constexpr float kOversampling = 1.5F;
constexpr int kWidestStroke = 63;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using OpenFont = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

// The detail fills the low 32 bits. In measures it is 0 for an advance and the right character for
// a pair; in pictures it is raster size and stroke.
uint64_t KeyOf(Font aFont, char32_t aCode, uint32_t aDetail) {
  return static_cast<uint64_t>(aFont) << 56 | static_cast<uint64_t>(aCode) << 32 | aDetail;
}

// The inked part of a rendered glyph, in white, with a clear pixel all round. Empty for a blank.
Bitmap InkOf(const SDL_Surface& aSurface) {
  const auto lAlphaAt = [&](int x, int y) {
    return static_cast<uint8_t>(static_cast<const Uint32*>(aSurface.pixels)[y * aSurface.pitch / 4 + x] >> 24);
  };
  // Starts inside out, so the first inked pixel sets both corners, and a maximum still at -1 means
  // that there was no ink.
  Vec2Int lMin{aSurface.w, aSurface.h};
  Vec2Int lMax{-1, -1};
  for (int y = 0; y < aSurface.h; ++y) {
    for (int x = 0; x < aSurface.w; ++x) {
      if (lAlphaAt(x, y) == 0) continue;
      lMin = {std::min(lMin.x, x), std::min(lMin.y, y)};
      lMax = {std::max(lMax.x, x), std::max(lMax.y, y)};
    }
  }
  if (lMax.x < 0) return {};

  // One of the 3 is for the inclusive maximum and two are for the border: ink from x 4 to 9 gives
  // a width of 8.
  Bitmap lInk{lMax - lMin + Vec2Int{3, 3}, {}};
  lInk.bytes.resize(size_t{4} * lInk.size.x * lInk.size.y);
  for (int y = lMin.y; y <= lMax.y; ++y) {
    uint8_t* lPixel = &lInk.bytes[size_t{4} * ((y - lMin.y + 1) * lInk.size.x + 1)];
    for (int x = lMin.x; x <= lMax.x; ++x, lPixel += 4) {
      std::fill_n(lPixel, 3, 255);
      lPixel[3] = lAlphaAt(x, y);
    }
  }
  return lInk;
}

}  // namespace

class Fonts::Face {
 public:
  explicit Face(Font aFont) : bytes(Assets::Base()->Bytes("fonts", EnumName(aFont))), ruler(Open()), pen(Open()) {}

  bool Has(char32_t aCode) const { return TTF_GlyphIsProvided32(ruler.get(), aCode) != 0; }

  // Between two bars, so that overhangs don't count.
  float WidthOf(std::u32string_view aRun) const { return Measure("|" + ToUtf8(aRun) + "|") - Measure("||"); }

  Bitmap Ink(char32_t aCode, int aSize, int aStroke) {
    Configure(aSize, aStroke);
    const Surface lSurface(TTF_RenderGlyph32_Blended(pen.get(), aCode, {255, 255, 255, 255}), SDL_FreeSurface);
    return lSurface ? InkOf(*lSurface) : Bitmap{};
  }

  // In pixels from the pen.
  Vec2 InkCentre(char32_t aCode, int aSize) {
    // Measured without the outline, which widens the glyph equally on all sides and so leaves its
    // centre alone. The y is negated because font metrics count upwards from the baseline.
    Configure(aSize, 0);
    Vec2Int lMin;
    Vec2Int lMax;
    TTF_GlyphMetrics32(pen.get(), aCode, &lMin.x, &lMax.x, &lMin.y, &lMax.y, nullptr);
    return (lMin + lMax).ToVec2() * Vec2{0.5F, -0.5F};
  }

 private:
  OpenFont Open() const {
    if (TTF_WasInit() == 0) TTF_Init();
    SDL_RWops* lStream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    OpenFont lFont(TTF_OpenFontRW(lStream, 1, kMeasuringSize), TTF_CloseFont);
    if (!lFont) ThrowSdlError("Can't open a font");
    // Hinting would fit shapes to the pixel grid of one size, and widths measured at 1000 would
    // then not hold at others.
    TTF_SetFontHinting(lFont.get(), TTF_HINTING_NONE);
    return lFont;
  }

  float Measure(const std::string& aText) const {
    int lWidth = 0;
    TTF_SizeUTF8(ruler.get(), aText.c_str(), &lWidth, nullptr);
    return static_cast<float>(lWidth) / kMeasuringSize;
  }

  void Configure(int aSize, int aStroke) {
    // Changing either setting makes the library drop its cached glyphs, so each is set only when
    // it differs.
    if (std::exchange(penSize, aSize) != aSize) TTF_SetFontSize(pen.get(), aSize);
    if (TTF_GetFontOutline(pen.get()) != aStroke) TTF_SetFontOutline(pen.get(), aStroke);
  }

  // Must come before the two fonts: they read from this memory for as long as they are open, so it
  // has to be filled before them and destroyed after them.
  std::string bytes;
  OpenFont ruler;
  OpenFont pen;
  int penSize = kMeasuringSize;
};

Fonts::Fonts() : faces{std::make_unique<Face>(Font::body), std::make_unique<Face>(Font::title)} {}

Fonts::~Fonts() = default;

Fonts& Fonts::Get() { return RunState<Fonts>(); }

// A character that one typeface lacks is borrowed from the other.
Fonts::Face& Fonts::FaceFor(Font aFont, char32_t aCode) {
  Face& lOwn = *faces[aFont == Font::title ? 1 : 0];
  Face& lOther = *faces[aFont == Font::title ? 0 : 1];
  return lOwn.Has(aCode) || !lOther.Has(aCode) ? lOwn : lOther;
}

float Fonts::Advance(Font aFont, char32_t aCode) {
  const auto [lEntry, lIsNew] = measures.try_emplace(KeyOf(aFont, aCode, 0));
  if (lIsNew) lEntry->second = FaceFor(aFont, aCode).WidthOf({&aCode, 1});
  return lEntry->second;
}

float Fonts::Kerning(Font aFont, char32_t aLeft, char32_t aRight) {
  const uint64_t lKey = KeyOf(aFont, aLeft, aRight);
  if (const auto lFound = measures.find(lKey); lFound != measures.end()) return lFound->second;
  Face& lFace = FaceFor(aFont, aLeft);
  if (&lFace != &FaceFor(aFont, aRight)) return measures[lKey] = 0;
  const float lKerning = lFace.WidthOf(std::u32string{aLeft, aRight}) - Advance(aFont, aLeft) - Advance(aFont, aRight);
  return measures[lKey] = lKerning;
}

int Fonts::RasterSizeFor(float aPixelsPerEm) {
  // The first size no smaller than the one wanted: 20 pixels want 30 and get 30, 21 want 31.5 and
  // get 40. Above 160 the largest serves.
  const auto* lSize = std::ranges::lower_bound(kRasterSizes, aPixelsPerEm * kOversampling);
  return lSize == kRasterSizes.end() ? kRasterSizes.back() : *lSize;
}

const GlyphPicture& Fonts::Picture(Font aFont, char32_t aCode, int aRasterSize, int aStroke) {
  // Keeps the stroke within the low 8 bits of the detail, clear of the raster size: size 22 with
  // stroke 3 gives 5635.
  aStroke = std::clamp(aStroke, 0, kWidestStroke);
  const auto [lEntry, lIsNew] = pictures.try_emplace(KeyOf(aFont, aCode, aRasterSize << 8 | aStroke));
  if (lIsNew) lEntry->second = Rasterise(FaceFor(aFont, aCode), aCode, aRasterSize, aStroke);
  return lEntry->second;
}

GlyphPicture Fonts::Rasterise(Face& aFace, char32_t aCode, int aRasterSize, int aStroke) {
  Bitmap lInk = aFace.Ink(aCode, aRasterSize, aStroke);
  if (lInk.bytes.empty()) return {};
  const Vec2 lSize = lInk.size.ToVec2();
  const Vec2Int lCorner = Reserve(lInk.size);
  // Only after Reserve is the last page the right one, as it may have added a page.
  pages.back()->Write(lCorner, std::move(lInk));
  const auto lEm = static_cast<float>(aRasterSize);
  return {pages.back().get(),
          {lCorner.ToVec2() / kPageSize, lSize / kPageSize},
          Rect::Around(aFace.InkCentre(aCode, aRasterSize) / lEm, lSize / lEm)};
}

// Fills shelves from left to right, each as high as its tallest glyph. With the shelf at (1000, 0)
// and 40 high, a glyph of 30 by 50 goes to (0, 40), and the next place is (30, 40).
Vec2Int Fonts::Reserve(Vec2Int aSize) {
  if (shelf.x + aSize.x > kPageSize) shelf = {0, shelf.y + std::exchange(shelfHeight, 0)};
  if (pages.empty() || shelf.y + aSize.y > kPageSize) {
    pages.push_back(std::make_unique<Texture>(Vec2Int{kPageSize, kPageSize}));
    shelf = {};
    shelfHeight = 0;
  }
  shelfHeight = std::max(shelfHeight, aSize.y);
  return std::exchange(shelf, shelf + Vec2Int{aSize.x, 0});
}

}  // namespace zyla
