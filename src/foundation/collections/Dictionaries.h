// The dictionaries over the engine's own types. One over a feature's types is declared with that feature.
#pragma once

#include "engine/base/Ref.h"
#include "foundation/collections/SerializableDictionary.h"
#include "foundation/collections/SerializablePair.h"
#include "foundation/utilities/Language.h"

namespace zyla {

// Declaring Canvas and Toggle is enough here, because they appear only as the argument of Ref
// inside aliases, and an alias does not instantiate its template. Code that goes on to use the
// members of a Canvas or a Toggle from one of these dictionaries has to include the header of that
// class itself.
class Canvas;
class Toggle;

using StringStringDictionary = SerializableDictionary<std::string, std::string>;
using StringSpriteDictionary = SerializableDictionary<std::string, Asset<Sprite>>;
using StringSpriteObjectPairDictionary = SerializableDictionary<std::string, SpriteObjectPair>;
using StringObjectDictionary = SerializableDictionary<std::string, Asset<DataAsset>>;
using StringSceneObjectDictionary = SerializableDictionary<std::string, Ref<Object>>;
using StringCanvasDictionary = SerializableDictionary<std::string, Ref<Canvas>>;
using LanguageStringDictionary = SerializableDictionary<Language, std::string>;
using LanguageSpriteDictionary = SerializableDictionary<Language, Asset<Sprite>>;
using IntIntDictionary = SerializableDictionary<int, int>;
using IntSceneObjectDictionary = SerializableDictionary<int, Ref<Object>>;
using IntToggleDictionary = SerializableDictionary<int, Ref<Toggle>>;
using IntCanvasDictionary = SerializableDictionary<int, Ref<Canvas>>;

}  // namespace zyla
