// The picture of a store product or an offer. These pictures share one bundle, which is loaded only while lookups wait.
#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/base/Callback.h"
#include "engine/base/Math.h"

namespace zyla {

class Sprite;
template <class T>
class Type;

struct ProductSpriteData {
  static constexpr const char* kBundle = "iap_0";

  static void Describe(Type<ProductSpriteData> aType);

  // Lookups are answered in the order asked; with null when there is no such picture.
  void GetSprite(Callback<const Asset<Sprite>&> aHandler) const;

  std::string contentName;  // the product's name or the offer's id
  std::string spriteName;
  Vec2 size;  // zero keeps the picture's own
};

}  // namespace zyla
