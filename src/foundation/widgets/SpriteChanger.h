// Swaps sprites by category and label, from animation events or buttons.
#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace zyla {

class SpriteLookupSO;

// Shows, on its object's SpriteRenderer, a sprite from a library whose keys are "category/label".
class SpriteResolver : public Component {
 public:
  static void Describe(Type<SpriteResolver> aType);

  // Warns, and keeps the sprite, when the library has no such one.
  void SetCategoryAndLabel(const std::string& aCategory, const std::string& aLabel) const;

  void Validate() const override;

 private:
  Asset<SpriteLookupSO> library;
};

// Gives one label to up to four resolvers, each in a category of its own.
class SpriteChanger : public Component {
 public:
  static void Describe(Type<SpriteChanger> aType);

  void UpdateImage() const { spriteResolver->SetCategoryAndLabel(category, lable); }
  void UpdateImage2() const { spriteResolver2->SetCategoryAndLabel(categroy2, lable); }
  void UpdateImage3() const { spriteResolver3->SetCategoryAndLabel(category3, lable); }
  void UpdateImage4() const { spriteResolver4->SetCategoryAndLabel(category4, lable); }

 private:
  Ref<SpriteResolver> spriteResolver;
  Ref<SpriteResolver> spriteResolver2;
  Ref<SpriteResolver> spriteResolver3;
  Ref<SpriteResolver> spriteResolver4;
  std::string category;
  std::string categroy2;
  std::string category3;
  std::string category4;
  std::string lable;
};

}  // namespace zyla
