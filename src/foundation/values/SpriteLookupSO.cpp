/*
 * Builds an index by key from the authored pairs after loading; Find uses that index, while At
 * reads the pair list itself.
 */
#include "foundation/values/SpriteLookupSO.h"

#include "engine/data/Type.h"
#include "engine/render/Sprite.h"

namespace zyla {

void SpriteLookupSO::StringSpritePair::Describe(Type<StringSpritePair> aType) {
  aType.Field("key", &StringSpritePair::key).Field("value", &StringSpritePair::value);
}

void SpriteLookupSO::Describe(Type<SpriteLookupSO> aType) {
  aType.Field("keyValuePairs", &SpriteLookupSO::keyValuePairs);
}

void SpriteLookupSO::OnLoaded() {
  for (const auto& [lKey, lSprite] : keyValuePairs) lookup.Add(lKey, lSprite);
}

Asset<Sprite> SpriteLookupSO::Find(const std::string& aKey) const {
  const Asset<Sprite>* lSprite = lookup.Find(aKey);
  return lSprite ? *lSprite : nullptr;
}

Asset<Sprite> SpriteLookupSO::At(int aIndex) const {
  // An empty list would make the modulo below divide by zero, and a negative index would turn into
  // a huge unsigned one.
  if (aIndex < 0 || keyValuePairs.empty()) throw Error(fmt::format("{} has no sprite at {}", Name(), aIndex));
  return keyValuePairs[aIndex % keyValuePairs.size()].value;
}

}  // namespace zyla
