// A picture with its size in layout pixels, its pivot and its nine-slice borders. One from content is decoded when it
// is first drawn.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"

namespace zyla {

class Texture;

class Sprite : public AssetBase {
 public:
  static constexpr const char* kFolder = "art";
  static std::shared_ptr<AssetBase> LoadFrom(const AssetSource& aSource);

  // Shows whatever the texture holds, now and later, at one layout pixel a texel.
  static Asset<Sprite> FromTexture(std::shared_ptr<Texture> aTexture);

  Sprite();
  ~Sprite() override;

  // While pictures are gathered, TextureFor lists each one that it would have to decode and hands out a blank texture
  // in its place. DecodeGathered then decodes all those side by side, so that a screen that shows many new pictures
  // waits for about its largest alone.
  static void BeginGathering();
  static void DecodeGathered();
  // How many sprites have been loaded from content: until it grows, nothing new can wait to be decoded.
  static uint64_t Loads();

  Vec2 Size() const { return size; }
  // A fraction of the size, from the top left.
  Vec2 Pivot() const { return pivot; }
  // Its natural rectangle, with the pivot at the origin.
  Rect Bounds() const { return {-(size * pivot), size}; }
  const Edges& Borders() const { return borders; }
  bool HasBorders() const { return borders != Edges{}; }

  // The whole picture. A damaged one is logged once and is then transparent.
  const Texture& GetTexture() const;
  // What draws the whole picture over so many pixels: GetTexture(), or a copy that ReducedFor made of it. One from
  // content that has only been drawn small keeps that copy alone, and decodes the whole again once it is drawn larger.
  // What this hands out lasts as long as the sprite.
  const Texture& TextureFor(Vec2 aDrawnPixels) const;

 private:
  AssetSource source;
  mutable std::shared_ptr<Texture> texture;
  mutable std::shared_ptr<Texture> decoded;  // by DecodeGathered, until it is first drawn
  // Made by halving the whole picture so many times; kept alone while nothing sharper is asked for.
  mutable std::unique_ptr<Texture> reduced;
  mutable int halvings = 0;
  mutable Vec2Int texels;  // of the whole picture, once decoded
  Vec2 size;
  Vec2 pivot{0.5F, 0.5F};
  Edges borders;
};

}  // namespace zyla
