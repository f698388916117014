/*
 * Keeps pixels in an SDL target texture and moves them between PNG bytes, straight-alpha bitmaps
 * and the device's premultiplied texels. Uploads and BeginDrawing go through Touch, which gives a
 * new version, forgets the known clear and opaque parts and marks the halved copy as stale.
 * Drawing into a texture and reading it back both leave it bound as the renderer's target, so the
 * caller must bind its own target before drawing elsewhere. ReducedFor builds a chain of halved
 * copies on demand, each owned by the next larger one.
 */
#include "engine/render/Texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <utility>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/PngReader.h"

namespace zyla {
namespace {

// Plain filtering reads two texels each way, so it starts to skip some a little above this.
constexpr float kMostTexelsPerPixel = 1.8F;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The size_t comes first so that the whole product is worked out in that type. The bytes start at
// zero, which is transparent.
Bitmap BlankBitmap(Vec2Int aSize) { return {aSize, std::vector<uint8_t>(size_t{4} * aSize.x * aSize.y)}; }

void Premultiply(std::vector<uint8_t>& aBytes) {
  for (uint8_t *lPixel = aBytes.data(), *lEnd = lPixel + aBytes.size(); lPixel < lEnd; lPixel += 4) {
    if (lPixel[3] == 255) continue;
    // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 100.
    for (int i = 0; i < 3; ++i) lPixel[i] = (lPixel[i] * lPixel[3] + 127) / 255;
  }
}

void Unpremultiply(std::vector<uint8_t>& aBytes) {
  for (uint8_t *lPixel = aBytes.data(), *lEnd = lPixel + aBytes.size(); lPixel < lEnd; lPixel += 4) {
    if (lPixel[3] == 255 || lPixel[3] == 0) continue;
    // Rounding loses a little on the way back: 100 at alpha 128 gives 199, not the 200 it was made
    // from. The limit catches a channel greater than its alpha, which would pass 255. Clear texels
    // were skipped above, as they would divide by zero.
    for (int i = 0; i < 3; ++i) lPixel[i] = std::min(255, (lPixel[i] * 255 + lPixel[3] / 2) / lPixel[3]);
  }
}

SDL_Texture* CreateTexture(Vec2Int aSize) {
  SDL_Texture* lTexture =
      SDL_CreateTexture(GraphicsDevice::Renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, aSize.x, aSize.y);
  // Throwing here means that a constructed texture always has a handle.
  if (!lTexture) ThrowSdlError("Can't make a texture");
  return lTexture;
}

// The texels that are not clear, a texel wider all round for filtering, in texture coordinates.
Rect InkOf(const Bitmap& aBitmap) {
  // Both corners start outside the picture, on the wrong sides. If lMax is still -1 after the
  // scan, no texel had any alpha.
  Vec2Int lMin = aBitmap.size, lMax{-1, -1};
  for (int y = 0; y < aBitmap.size.y; ++y) {
    const uint8_t* lRow = aBitmap.bytes.data() + static_cast<size_t>(y) * aBitmap.size.x * 4;
    for (int x = 0; x < aBitmap.size.x; ++x) {
      if (lRow[x * 4 + 3] == 0) continue;
      lMin = {std::min(lMin.x, x), std::min(lMin.y, y)};
      lMax = {std::max(lMax.x, x), std::max(lMax.y, y)};
    }
  }
  if (lMax.x < 0) return {};
  // Far ends are exclusive, hence 2 is added there and only 1 taken off here. Ink in columns 3 and
  // 4 of 8 gives 2 to 6, that is 0.25 with a width of 0.5.
  const Vec2 lFrom{static_cast<float>(std::max(lMin.x - 1, 0)), static_cast<float>(std::max(lMin.y - 1, 0))};
  const Vec2 lTo{static_cast<float>(std::min(lMax.x + 2, aBitmap.size.x)),
                 static_cast<float>(std::min(lMax.y + 2, aBitmap.size.y))};
  const Vec2 lSize = aBitmap.size.ToVec2();
  return {lFrom / lSize, (lTo - lFrom) / lSize};
}

// A rectangle of wholly opaque texels, grown from the middle one side at a time while it can be, less a texel all
// round for filtering, in texture coordinates. Not always the largest, but it holds the middle of a panel.
Rect OpaqueOf(const Bitmap& aBitmap) {
  const auto lIsOpaque = [&](int x, int y) {
    return aBitmap.bytes[(static_cast<size_t>(y) * aBitmap.size.x + x) * 4 + 3] == 255;
  };
  const auto lIsRowOpaque = [&](int y, int aFrom, int aTo) {
    for (int x = aFrom; x < aTo; ++x) {
      if (!lIsOpaque(x, y)) return false;
    }
    return true;
  };
  const auto lIsColumnOpaque = [&](int x, int aFrom, int aTo) {
    for (int y = aFrom; y < aTo; ++y) {
      if (!lIsOpaque(x, y)) return false;
    }
    return true;
  };
  const Vec2Int lSize = aBitmap.size;
  if (lSize.x < 3 || lSize.y < 3 || !lIsOpaque(lSize.x / 2, lSize.y / 2)) return {};
  // Texels from min to max, the latter not included.
  Vec2Int lMin{lSize.x / 2, lSize.y / 2}, lMax = lMin + Vec2Int{1, 1};
  // Stops after a round in which no side could move. Each new column or row is checked over the
  // rectangle's present extent, so the rectangle is wholly opaque at every step.
  for (bool lIsGrowing = true; lIsGrowing;) {
    lIsGrowing = false;
    if (lMin.x > 0 && lIsColumnOpaque(lMin.x - 1, lMin.y, lMax.y)) lIsGrowing = (--lMin.x, true);
    if (lMax.x < lSize.x && lIsColumnOpaque(lMax.x, lMin.y, lMax.y)) lIsGrowing = (++lMax.x, true);
    if (lMin.y > 0 && lIsRowOpaque(lMin.y - 1, lMin.x, lMax.x)) lIsGrowing = (--lMin.y, true);
    if (lMax.y < lSize.y && lIsRowOpaque(lMax.y, lMin.x, lMax.x)) lIsGrowing = (++lMax.y, true);
  }
  // Filtering by an edge of the texture reads that edge again, so the margin is needed only inside.
  const Vec2 lFrom{static_cast<float>(lMin.x > 0 ? lMin.x + 1 : 0), static_cast<float>(lMin.y > 0 ? lMin.y + 1 : 0)};
  // Opaque columns from 2 up to 8 in a picture 10 wide shrink to 3 up to 7. A side that lies on
  // the picture's edge stays there.
  const Vec2 lTo{static_cast<float>(lMax.x < lSize.x ? lMax.x - 1 : lSize.x),
                 static_cast<float>(lMax.y < lSize.y ? lMax.y - 1 : lSize.y)};
  if (lTo.x <= lFrom.x || lTo.y <= lFrom.y) return {};
  const Vec2 lWhole = lSize.ToVec2();
  return {lFrom / lWhole, (lTo - lFrom) / lWhole};
}

// Shared by every texture of the process, which may outlive a run.
uint64_t NextVersion() {
  static uint64_t sLast = 0;
  // The first version given out is 1, so a texture's initial 0 never matches one.
  return ++sLast;
}

// A stream that appends to a string.
SDL_RWops StreamInto(std::string& aBytes) {
  // Only writing is provided, so it serves an encoder that neither seeks nor closes. The string
  // must outlive the stream.
  SDL_RWops lStream{};
  lStream.hidden.unknown.data1 = &aBytes;
  lStream.write = [](SDL_RWops* aStream, const void* aData, size_t aSize, size_t aCount) {
    static_cast<std::string*>(aStream->hidden.unknown.data1)->append(static_cast<const char*>(aData), aSize * aCount);
    return aCount;
  };
  return lStream;
}

}  // namespace

Color Bitmap::At(int x, int y) const {
  // An x past the end of its row would land in the next one, so both coordinates must be inside;
  // the bounds check covers only the buffer as a whole.
  const uint8_t* lPixel = &bytes.at((static_cast<size_t>(y) * size.x + x) * 4);
  return {lPixel[0] / 255.0F, lPixel[1] / 255.0F, lPixel[2] / 255.0F, lPixel[3] / 255.0F};
}

// A new SDL texture has undefined contents, so it is cleared before use.
Texture::Texture(Vec2Int aSize) : size(aSize), handle(CreateTexture(aSize)) { Clear(); }

// The handle is made from the size member, which is declared, and so set, before it.
Texture::Texture(Bitmap aBitmap) : size(aBitmap.size), handle(CreateTexture(size)) {
  const Rect lInk = InkOf(aBitmap);
  const Rect lOpaque = OpaqueOf(aBitmap);
  // The parts are measured before the bitmap is moved away, and stored after this call because its
  // Touch resets them.
  Write({}, std::move(aBitmap));
  ink = lInk;
  opaque = lOpaque;
}

Texture::Texture(DecodedPicture aPicture) : size(aPicture.bitmap.size), handle(CreateTexture(size)) {
  const SDL_Rect lArea{0, 0, size.x, size.y};
  SDL_RenderFlush(GraphicsDevice::Renderer());
  // Uploaded directly, since Write would premultiply these texels a second time.
  SDL_UpdateTexture(handle, &lArea, aPicture.bitmap.bytes.data(), size.x * 4);
  Touch();
  ink = aPicture.ink;
  opaque = aPicture.opaque;
}

Texture::~Texture() {
  // Reading back also binds a texture as a target, so one that was never drawn into may still take
  // this way.
  if (isDrawnInto) {
    GraphicsDevice::DestroyTarget(handle);
  } else {
    SDL_DestroyTexture(handle);
  }
}

std::shared_ptr<Texture> Texture::FromPng(std::string_view aBytes) {
  std::optional<DecodedPicture> lPicture = Decode(aBytes);
  return lPicture ? std::make_shared<Texture>(std::move(*lPicture)) : nullptr;
}

std::optional<DecodedPicture> Texture::Decode(std::string_view aBytes) {
  std::optional<Bitmap> lBitmap = ReadPng(aBytes);
  if (!lBitmap) return std::nullopt;
  const Rect lInk = InkOf(*lBitmap);
  const Rect lOpaque = OpaqueOf(*lBitmap);
  Premultiply(lBitmap->bytes);
  return DecodedPicture{std::move(*lBitmap), lInk, lOpaque};
}

std::string Texture::ToPng() const {
  Bitmap lBitmap = Read();
  // The surface borrows the bitmap's bytes without copying them, so the bitmap is declared first
  // and destroyed after it.
  const Surface lPicture(
      SDL_CreateRGBSurfaceWithFormatFrom(lBitmap.bytes.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  std::string lBytes;
  SDL_RWops lStream = StreamInto(lBytes);
  // The 0 tells SDL_image not to close the stream, which lives on the stack.
  if (!lPicture || IMG_SavePNG_RW(lPicture.get(), &lStream, 0) != 0) ThrowSdlError("Can't encode a picture");
  return lBytes;
}

std::string Texture::ToRgbPng() const {
  const Bitmap lBitmap = Read();
  std::vector<uint8_t> lRgb;
  lRgb.reserve(lBitmap.bytes.size() / 4 * 3);
  // Takes the three colour bytes and skips the alpha. Read has already divided the alpha out, so a
  // translucent pixel keeps its full colour.
  for (size_t i = 0; i < lBitmap.bytes.size(); i += 4)
    lRgb.insert(lRgb.end(), &lBitmap.bytes[i], &lBitmap.bytes[i + 3]);
  const Surface lPicture(
      SDL_CreateRGBSurfaceWithFormatFrom(lRgb.data(), size.x, size.y, 24, size.x * 3, SDL_PIXELFORMAT_RGB24),
      SDL_FreeSurface);
  std::string lBytes;
  SDL_RWops lStream = StreamInto(lBytes);
  if (!lPicture || IMG_SavePNG_RW(lPicture.get(), &lStream, 0) != 0) ThrowSdlError("Can't encode a picture");
  return lBytes;
}

Bitmap Texture::Read() const {
  Bitmap lBitmap = BlankBitmap(size);
  // The texture becomes a render target here even though the method is const, and the destructor
  // has to know.
  isDrawnInto = true;
  SDL_SetRenderTarget(GraphicsDevice::Renderer(), handle);
  SDL_RenderReadPixels(GraphicsDevice::Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, lBitmap.bytes.data(), size.x * 4);
  // Reading back makes the device finish its pending work on this texture.
  isBeingDrawn = false;
  Unpremultiply(lBitmap.bytes);
  return lBitmap;
}

void Texture::Write(Vec2Int aCorner, Bitmap aBitmap) {
  Premultiply(aBitmap.bytes);
  const SDL_Rect lArea{aCorner.x, aCorner.y, aBitmap.size.x, aBitmap.size.y};
  // SDL queues its drawing. Sending the queue off first lets draws already asked for use the old
  // texels.
  SDL_RenderFlush(GraphicsDevice::Renderer());
  SDL_UpdateTexture(handle, &lArea, aBitmap.bytes.data(), aBitmap.size.x * 4);
  Touch();
}

void Texture::Touch() {
  isHalfCurrent = false;
  // The cautious answers: ink everywhere and nothing known to be opaque, so no drawing is skipped
  // on stale knowledge.
  ink = {{0, 0}, {1, 1}};
  opaque = {};
  version = NextVersion();
}

// Must follow the BeginDrawing it belongs to, which would wipe it. Pixels 10 to 90 of a width of
// 100 become 0.1 with a width of 0.8.
void Texture::NoteOpaque(const Rect& aPart) { opaque = {aPart.min / size.ToVec2(), aPart.size / size.ToVec2()}; }

void Texture::NoteChanges(uint64_t aBefore, const std::vector<Rect>& aParts) {
  noted.before = aBefore;
  // Ties the note to the present version. The next Touch moves the version on, and ChangesSince
  // then answers null.
  noted.after = version;
  noted.parts = aParts;
}

void Texture::BeginDrawing() {
  isDrawnInto = true;
  isBeingDrawn = true;
  SDL_SetRenderTarget(GraphicsDevice::Renderer(), handle);
  SDL_RenderSetClipRect(GraphicsDevice::Renderer(), nullptr);
  // Later draws go straight to the renderer and are not seen here, so the version changes before
  // them.
  Touch();
}

void Texture::SetCopiedTexelForPixel(bool aIsCopied) {
  if (std::exchange(isCopiedTexelForPixel, aIsCopied) == aIsCopied) return;
  SDL_SetTextureScaleMode(handle, aIsCopied ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

void Texture::FinishDrawing() const {
  // Reading one pixel makes the device finish them all.
  isDrawnInto = true;
  SDL_Renderer* lRenderer = GraphicsDevice::Renderer();
  // Saves a switch of target when this texture is bound already.
  if (SDL_GetRenderTarget(lRenderer) != handle) SDL_SetRenderTarget(lRenderer, handle);
  const SDL_Rect lCorner{0, 0, 1, 1};
  Uint32 lPixel = 0;
  SDL_RenderReadPixels(lRenderer, &lCorner, SDL_PIXELFORMAT_RGBA32, &lPixel, sizeof lPixel);
  isBeingDrawn = false;
}

void Texture::Clear() {
  BeginDrawing();
  // Leaves the renderer's draw colour at transparent black, so later code has to set its own.
  SDL_SetRenderDrawColor(GraphicsDevice::Renderer(), 0, 0, 0, 0);
  SDL_RenderClear(GraphicsDevice::Renderer());
}

void Texture::CopyFrom(const Texture& aSource) {
  const Vec2 lRatio = aSource.size.ToVec2() / size.ToVec2();
  // The less reduced side decides, so neither side is halved below what is needed. From 1000 by
  // 1000 to 100 by 500 the ratios are 10 and 2, and the copy is made directly.
  const float lTexelsPerPixel = std::min(lRatio.x, lRatio.y);
  // One halving is exact as it is, and is how reduced copies are made.
  const Texture& lSource = lTexelsPerPixel > 2 ? aSource.ReducedFor(lTexelsPerPixel) : aSource;
  BeginDrawing();
  // Without blending, the source's alpha replaces what was there instead of mixing with it. The
  // mode stays set on the source.
  SDL_SetTextureBlendMode(lSource.handle, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(GraphicsDevice::Renderer(), lSource.handle, nullptr, nullptr);
}

std::shared_ptr<Texture> Texture::Scaled(Vec2Int aSize) const {
  auto lCopy = std::make_shared<Texture>(aSize);
  lCopy->CopyFrom(*this);
  return lCopy;
}

bool Texture::CallsForReduction(float aTexelsPerPixel) { return aTexelsPerPixel > kMostTexelsPerPixel; }

bool Texture::IsReducedFor(float aTexelsPerPixel) const {
  // Textures with a side under 8 are not halved further, which ends the chain for any ratio.
  return CallsForReduction(aTexelsPerPixel) && std::min(size.x, size.y) >= 8;
}

const Texture& Texture::ReducedFor(float aTexelsPerPixel) const {
  if (!IsReducedFor(aTexelsPerPixel)) return *this;
  // Odd sizes round up, so 9 becomes 5 and the ratio stays within the 2 that CopyFrom copies
  // directly. A stale copy is reused and only its pixels are renewed.
  if (!half) half = std::make_unique<Texture>(Vec2Int{(size.x + 1) / 2, (size.y + 1) / 2});
  if (!isHalfCurrent) {
    half->CopyFrom(*this);
    // Each of its texels is made of two by two of these, and filtering reaches one more.
    const Vec2 lTexel = Vec2{2, 2} / half->size.ToVec2();
    // Set after the copy, whose Touch resets both. Ink grows and the opaque part shrinks, so
    // neither claims too much.
    half->ink = ink.IsEmpty() ? ink : Rect{ink.min - lTexel, ink.size + lTexel * 2}.Intersection({{0, 0}, {1, 1}});
    const Rect lOpaque{opaque.min + lTexel, opaque.size - lTexel * 2};
    half->opaque = opaque.IsEmpty() || lOpaque.IsEmpty() ? Rect{} : lOpaque;
  }
  isHalfCurrent = true;
  // Each step halves the ratio: 5 goes to 2.5 and then 1.25, which is under the limit, so the
  // second copy is handed out.
  return half->ReducedFor(aTexelsPerPixel / 2);
}

Texture::Reduction Texture::TakeReduced(float aTexelsPerPixel) {
  if (!IsReducedFor(aTexelsPerPixel)) return {};
  ReducedFor(aTexelsPerPixel);
  Reduction lReduction{nullptr, 1};
  Texture* lParent = this;
  // Repeats the choices ReducedFor made, to find the owner of the last copy. For a ratio of 5 it
  // moves down once and counts two halvings.
  for (float lLeft = aTexelsPerPixel / 2; lParent->half->IsReducedFor(lLeft); lLeft /= 2) {
    lParent = lParent->half.get();
    ++lReduction.halvings;
  }
  lReduction.texture = std::move(lParent->half);
  // Its copy has been moved out. Were the flag left set, the next ReducedFor would make a blank
  // one and never fill it.
  lParent->isHalfCurrent = false;
  return lReduction;
}

}  // namespace zyla
