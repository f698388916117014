// Pixels on the graphics device, with premultiplied alpha. Any texture can be drawn into, as a camera's target, and
// read back. To show one, make a Sprite of it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

struct SDL_Texture;

namespace zyla {

// A picture in memory: rows from the top, four bytes a pixel (red, green, blue, straight alpha).
struct Bitmap {
  Vec2Int size;
  std::vector<uint8_t> bytes;

  Color At(int x, int y) const;
};

// A PNG picture made ready for a texture: its texels premultiplied, and where they are not clear. Making one touches
// no device, so pictures can be decoded side by side on other threads.
struct DecodedPicture {
  Bitmap bitmap;
  Rect ink;
  Rect opaque;
};

class Texture {
 public:
  // Transparent. Throws when the device refuses the size.
  explicit Texture(Vec2Int aSize);
  explicit Texture(Bitmap aBitmap);
  explicit Texture(DecodedPicture aPicture);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  // Null for bytes that are not a PNG picture.
  static std::shared_ptr<Texture> FromPng(std::string_view aBytes);
  // None for bytes that are not a PNG picture. Safe on any thread.
  static std::optional<DecodedPicture> Decode(std::string_view aBytes);
  std::string ToPng() const;
  // Without an alpha channel: three bytes a pixel, for a picture that covers its whole area.
  std::string ToRgbPng() const;

  Vec2Int Size() const { return size; }
  Bitmap Read() const;
  void Write(Vec2Int aCorner, Bitmap aBitmap);

  void Clear();
  // Replaces every pixel, stretching aSource to fit.
  void CopyFrom(const Texture& aSource);
  std::shared_ptr<Texture> Scaled(Vec2Int aSize) const;

  // Whether so many texels falling on each pixel would shimmer.
  static bool CallsForReduction(float aTexelsPerPixel);
  // Itself, or a smaller copy that does not shimmer when so many texels fall on each pixel.
  const Texture& ReducedFor(float aTexelsPerPixel) const;
  // The copy that ReducedFor would hand out, as a texture of its own, and how many halvings of this one it is; the
  // copies made on the way are not kept. Null, with no halvings, where ReducedFor hands out this texture itself.
  struct Reduction {
    std::unique_ptr<Texture> texture;
    int halvings = 0;
  };
  Reduction TakeReduced(float aTexelsPerPixel);

  SDL_Texture* Handle() const { return handle; }
  // The part of it, in texture coordinates from 0 to 1, beyond which every texel that filtering may reach is clear, so
  // that drawing what lies beyond changes no pixel. All of it, unless it was made from a picture; empty for a clear
  // one.
  const Rect& Ink() const { return ink; }
  // A part of it, in texture coordinates, within which every texel that filtering may reach is wholly opaque, so that
  // drawing it over anything hides what is beneath. Empty unless it was made from a picture.
  const Rect& Opaque() const { return opaque; }
  // Changes whenever its pixels may have: no two textures, nor two states of one, ever share a version.
  uint64_t Version() const { return version; }
  // Tells that its pixels inside aPart, in its pixels, are wholly opaque, until it is drawn into again.
  void NoteOpaque(const Rect& aPart);
  // Tells that, from version aBefore to the one it has now, its pixels changed only inside aParts, in its pixels.
  void NoteChanges(uint64_t aBefore, const std::vector<Rect>& aParts);
  // Where its pixels changed since version aVersion, as the last note told, while it is the version noted then; null
  // when it can't tell.
  const std::vector<Rect>* ChangesSince(uint64_t aVersion) const {
    return aVersion == noted.before && version == noted.after ? &noted.parts : nullptr;
  }
  // Sends what the device draws from now on into this texture.
  void BeginDrawing();
  // Whether it has been drawn into since the device last finished with it. A software device keeps such a texture
  // marked as being drawn, and finishes all its work in hand every time something is drawn from it, until it has been
  // read back once: then drawing from it costs what drawing from a picture costs.
  bool IsBeingDrawn() const { return isBeingDrawn; }
  // Makes the device finish drawing into it, which becomes the target.
  void FinishDrawing() const;
  // For a texture drawn only texel for pixel, from whole pixels to whole pixels, as the screen's kept pictures are:
  // each pixel then falls on a texel's centre, where filtering changes nothing, and a software device copies the texels
  // as they stand, which costs it a fraction of filtering them. Drawn otherwise, it must be filtered again.
  void SetCopiedTexelForPixel(bool aIsCopied);

 private:
  bool IsReducedFor(float aTexelsPerPixel) const;
  void Touch();

  Vec2Int size;
  SDL_Texture* handle;
  uint64_t version = 0;
  Rect ink{{0, 0}, {1, 1}};
  Rect opaque;
  mutable std::unique_ptr<Texture> half;
  mutable bool isHalfCurrent = false;
  // Bound as the renderer's target at some time, to draw or to read.
  mutable bool isDrawnInto = false;
  mutable bool isBeingDrawn = false;
  bool isCopiedTexelForPixel = false;
  struct {
    uint64_t before = 0;
    uint64_t after = UINT64_MAX;  // none noted
    std::vector<Rect> parts;
  } noted;
};

}  // namespace zyla
