// Sprites by text key, or by the name of an enumeration's member. Of a repeated key the first pair counts.
//
//   <SpriteLookupSO><keyValuePairs><item key="COINS" value="icons/coin"/></keyValuePairs></SpriteLookupSO>
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"

namespace zyla {

class Sprite;
template <class T>
class Type;

class SpriteLookupSO : public DataAsset {
 public:
  struct StringSpritePair {
    static void Describe(Type<StringSpritePair> aType);

    std::string key;
    Asset<Sprite> value;
  };

  static void Describe(Type<SpriteLookupSO> aType);
  void OnLoaded() override;

  int Count() const { return lookup.Count(); }
  std::vector<std::string> GetKeys() const { return lookup.Keys(); }

  // Null for an absent key.
  Asset<Sprite> Find(const std::string& aKey) const;
  template <NamedEnum E>
  Asset<Sprite> Find(E aKey) const {
    return IsDefined(aKey) ? Find(EnumName(aKey)) : nullptr;
  }

  // Counts round and round the authored pairs, repeated keys included.
  Asset<Sprite> At(int aIndex) const;

 private:
  std::vector<StringSpritePair> keyValuePairs;
  OrderedMap<std::string, Asset<Sprite>> lookup;
};

}  // namespace zyla
