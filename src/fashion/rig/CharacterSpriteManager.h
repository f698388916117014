// What rigs draw with beyond their templates: every item's payload, the palettes, the eyebrows and the heads. It is
// filled once in a run, by whichever scene first hands it the catalogue; dressing never loads anything.
#pragma once

#include <string>
#include <vector>

#include "fashion/rig/SpriteAssetPayload.h"
#include "foundation/Singleton.h"
#include "state/catalogue/UnlockableContent.h"
#include "state/records/Characters.h"

namespace zyla {

class CharacterSpriteManager : public Singleton<CharacterSpriteManager> {
 public:
  static void Describe(Type<CharacterSpriteManager> aType);

  // Raised when the payloads are all there.
  static Event<>& OnInit();
  // There is an instance, and it has them.
  static bool IsReady() { return Instance() && Instance()->hasInit; }
  // Null for an unknown item, and until the payloads are there.
  static Asset<SpriteAssetPayload> FindPayload(const std::string& aGuid);

  // Loads the items' bundles and then their payloads. Only the first call counts.
  void Initialize(const ItemCatalogue& aMasterInventory);
  const ItemCatalogue& MasterInventory() const { return masterInventory; }

  // A value outside its palette is logged and gives the first colour.
  Color GetSkinRGB(SkinType aType) const;
  Color GetHairRGB(HairColorType aType) const;
  Color GetLipsRGB(LipsColorType aType) const;
  Color GetEyeRGB(EyeColorType aType) const;
  Color GetEyeShadowRGB(EyeShadowColorType aType) const;
  Asset<Sprite> GetEyebrowsSprite(EyebrowsType aType) const;
  Asset<Sprite> GetHeadSprite(MannequinNPCType aType) const;

  void Validate() const override;

 private:
  Routine LoadPayloads();

  std::vector<Color> skinColorArray;
  std::vector<Color> hairColorArray;
  std::vector<Color> lipsColorArray;
  std::vector<Color> eyeColorArray;
  std::vector<Color> eyeShadowArray;
  std::vector<Asset<Sprite>> spritesEyebrowsArray;
  std::vector<Asset<Sprite>> headSpritesArray;

  ItemCatalogue masterInventory;
  OrderedMap<std::string, Asset<SpriteAssetPayload>> spritePayloadLookupDictionary;
  bool hasStarted = false;
  bool hasInit = false;
};

}  // namespace zyla
