#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/platform/Json.h"
#include "engine/platform/Log.h"
#include "engine/render/Texture.h"

namespace zyla {
namespace {

float NumberAt(const Json& aList, size_t aIndex) {
  return aIndex < aList.Items().size() ? static_cast<float>(aList.Items()[aIndex].AsReal()) : 0;
}

Vec2 PairOf(const Json& aList) { return {NumberAt(aList, 0), NumberAt(aList, 1)}; }

}  // namespace

std::shared_ptr<AssetBase> Sprite::LoadFrom(const AssetSource& aSource) {
  const Json& lInfo = aSource.pack->Info("sprites", aSource.name);
  const Json& lSlice = lInfo["slice"];
  auto lSprite = std::make_shared<Sprite>();
  lSprite->source = aSource;
  lSprite->size = PairOf(lInfo["size"]);
  lSprite->pivot = PairOf(lInfo["pivot"]);
  lSprite->borders = {NumberAt(lSlice, 0), NumberAt(lSlice, 1), NumberAt(lSlice, 2), NumberAt(lSlice, 3)};
  return lSprite;
}

Asset<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> aTexture) {
  if (!aTexture) return nullptr;
  auto lSprite = std::make_shared<Sprite>();
  lSprite->size = aTexture->Size().ToVec2();
  lSprite->texture = std::move(aTexture);
  return lSprite;
}

const Texture& Sprite::GetTexture() const {
  if (texture) return *texture;
  try {
    texture = Texture::FromPng(source.pack->Bytes(kFolder, source.name));
    if (!texture) Log::Error("The picture \"{}\" is damaged", source.name);
  } catch (const std::exception& lError) {
    Log::Error("The picture \"{}\" can't be loaded: {}", source.name, lError.what());
  }
  if (!texture) texture = std::make_shared<Texture>(Vec2Int{1, 1});
  texels = texture->Size();
  return *texture;
}

const Texture& Sprite::TextureFor(Vec2 aDrawnPixels) const {
  if (reduced) {
    const Vec2 lTexels = texels.ToVec2() / aDrawnPixels;
    const float lTexelsPerPixel = std::min(lTexels.x, lTexels.y);
    // Halved so many times already, it serves wherever the copy before it would have been halved again.
    if (Texture::CallsForReduction(std::ldexp(lTexelsPerPixel, 1 - halvings))) {
      return reduced->ReducedFor(std::ldexp(lTexelsPerPixel, -halvings));
    }
  }
  const bool lWasDecoded = static_cast<bool>(texture);
  const Texture& lWhole = GetTexture();
  const Vec2 lTexels = lWhole.Size().ToVec2() / aDrawnPixels;
  const float lTexelsPerPixel = std::min(lTexels.x, lTexels.y);
  if (lWasDecoded || reduced || !source.pack) return lWhole.ReducedFor(lTexelsPerPixel);
  Texture::Reduction lReduction = texture->TakeReduced(lTexelsPerPixel);
  if (!lReduction.texture) return lWhole;
  reduced = std::move(lReduction.texture);
  halvings = lReduction.halvings;
  texture.reset();
  return *reduced;
}

}  // namespace zyla
