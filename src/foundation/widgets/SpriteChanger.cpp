/*
 * Turns a category and a label into a sprite: a SpriteChanger action passes both to its resolver,
 * which joins them into one key, looks it up in the library and sets the renderer's sprite.
 */
#include "foundation/widgets/SpriteChanger.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "foundation/values/SpriteLookupSO.h"

namespace zyla {

void SpriteResolver::Describe(Type<SpriteResolver> aType) { aType.Field("library", &SpriteResolver::library); }

// SetCategoryAndLabel uses the library and the renderer without testing them, so it relies on this
// rule.
void SpriteResolver::Validate() const {
  if (!library || !GetObject().Get<SpriteRenderer>())
    throw Error("A SpriteResolver needs a library and a SpriteRenderer");
}

void SpriteResolver::SetCategoryAndLabel(const std::string& aCategory, const std::string& aLabel) const {
  // Category "Hat" with label "Red" looks up "Hat/Red", so the library's keys must have exactly
  // this form.
  const Asset<Sprite> lSprite = library->Find(aCategory + "/" + aLabel);
  if (!lSprite) return Log::Warning("[Sprite Resolver] - {} has no sprite {}/{}", Path(), aCategory, aLabel);
  GetObject().Get<SpriteRenderer>()->sprite = lSprite;
}

// Field names are strings apart from the members, so "categroy2" and "lable" do not change when a
// member is renamed.
void SpriteChanger::Describe(Type<SpriteChanger> aType) {
  aType.Field("spriteResolver", &SpriteChanger::spriteResolver)
      .Field("spriteResolver2", &SpriteChanger::spriteResolver2)
      .Field("spriteResolver3", &SpriteChanger::spriteResolver3)
      .Field("spriteResolver4", &SpriteChanger::spriteResolver4)
      .Field("category", &SpriteChanger::category)
      .Field("categroy2", &SpriteChanger::categroy2)
      .Field("category3", &SpriteChanger::category3)
      .Field("category4", &SpriteChanger::category4)
      .Field("lable", &SpriteChanger::lable)
      .Action("UpdateImage", &SpriteChanger::UpdateImage)
      .Action("UpdateImage2", &SpriteChanger::UpdateImage2)
      .Action("UpdateImage3", &SpriteChanger::UpdateImage3)
      .Action("UpdateImage4", &SpriteChanger::UpdateImage4);
}

}  // namespace zyla
