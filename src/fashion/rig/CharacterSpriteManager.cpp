/*
 * Builds the lookup from an item's guid to its sprite payload, and answers for colours, eyebrows
 * and heads from tables that are set as data. Initialize keeps the catalogue and starts
 * LoadPayloads, which waits for the bundles, fills the lookup, sets hasInit and then raises
 * OnInit. Rigs ask IsReady first and subscribe to OnInit when it says no. The tables do not depend
 * on that loading and can be read as soon as there is an instance.
 */
#include "fashion/rig/CharacterSpriteManager.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "fashion/wardrobe/ItemAssets.h"
#include "shell/bundles/AssetBundleManager.h"

namespace zyla {
namespace {

constexpr size_t kHeadCount = 8;

// The event lives in the state of the run and not in the manager, so a rig can subscribe while
// there is no instance yet.
struct SpriteManagerEvents {
  Event<> onInit;
};

template <class Feature>
Color Pick(const std::vector<Color>& aPalette, Feature aFeature, std::string_view aOutOfRange) {
  // A negative value turns into a huge size_t and so fails the same test as one that is too large.
  if (const auto lIndex = static_cast<size_t>(aFeature); lIndex < aPalette.size()) return aPalette[lIndex];
  Log::Info("{}{}", aOutOfRange, static_cast<int>(aFeature));
  // at() throws on an empty palette; Validate asks for full ones.
  return aPalette.at(0);
}

// The results run from 0 to 7 and have to stay below kHeadCount. Three characters share head 3,
// and any value not named here gets head 0.
size_t HeadIndexOf(MannequinNPCType aType) {
  using enum MannequinNPCType;
  switch (aType) {
    case QUENNA:
      return 1;
    case ISOLDE:
      return 2;
    case CORIN:
    case FENWICK:
    case WENDEL:
      return 3;
    case WYNNE:
      return 4;
    case TAMSIN:
      return 5;
    case AURETTE:
      return 6;
    case HELKA:
      return 7;
    default:
      return 0;
  }
}

template <class Feature, class Entry>
void RequireOneEach(const std::vector<Entry>& aTable, const std::string& aName) {
  // The tables are indexed by the number of the enum value, so a new value in an enum needs a new
  // entry at the matching place.
  if (aTable.size() != EnumValues<Feature>().size()) throw Error(aName + " needs one entry for each value");
}

}  // namespace

void CharacterSpriteManager::Describe(Type<CharacterSpriteManager> aType) {
  aType.Field("skinColorArray", &CharacterSpriteManager::skinColorArray)
      .Field("hairColorArray", &CharacterSpriteManager::hairColorArray)
      .Field("lipsColorArray", &CharacterSpriteManager::lipsColorArray)
      .Field("eyeColorArray", &CharacterSpriteManager::eyeColorArray)
      .Field("eyeShadowArray", &CharacterSpriteManager::eyeShadowArray)
      .Field("spritesEyebrowsArray", &CharacterSpriteManager::spritesEyebrowsArray)
      .Field("headSpritesArray", &CharacterSpriteManager::headSpritesArray);
}

void CharacterSpriteManager::Validate() const {
  RequireOneEach<SkinType>(skinColorArray, "skinColorArray");
  RequireOneEach<HairColorType>(hairColorArray, "hairColorArray");
  RequireOneEach<LipsColorType>(lipsColorArray, "lipsColorArray");
  RequireOneEach<EyeColorType>(eyeColorArray, "eyeColorArray");
  RequireOneEach<EyeShadowColorType>(eyeShadowArray, "eyeShadowArray");
  RequireOneEach<EyebrowsType>(spritesEyebrowsArray, "spritesEyebrowsArray");
  if (headSpritesArray.size() != kHeadCount) throw Error("headSpritesArray needs eight heads");
}

Event<>& CharacterSpriteManager::OnInit() { return RunState<SpriteManagerEvents>().onInit; }

Asset<SpriteAssetPayload> CharacterSpriteManager::FindPayload(const std::string& aGuid) {
  const auto* lPayload = Instance() ? Instance()->spritePayloadLookupDictionary.Find(aGuid) : nullptr;
  return lPayload ? *lPayload : nullptr;
}

void CharacterSpriteManager::Initialize(const ItemCatalogue& aMasterInventory) {
  // The exchange sets the flag and returns what it was, so a second call ends here even while the
  // first is still loading, and its catalogue is ignored.
  if (std::exchange(hasStarted, true)) return;
  // The routine reads the catalogue after it has waited, when the caller's object may be gone, so
  // it works from the manager's own copy.
  masterInventory = aMasterInventory;
  Log::Info("[SpriteManager] - Initialized");
  StartRoutine(LoadPayloads());
}

Routine CharacterSpriteManager::LoadPayloads() {
  co_await LoadItemBundles(masterInventory);
  co_await EndOfFrame();
  // Without a bundle manager the lookup stays empty, yet the manager still becomes ready and
  // raises the event; FindPayload then gives null and waiting rigs can go on.
  if (const Ref<AssetBundleManager> lBundles = AssetBundleManager::Instance()) {
    for (const auto& [lGuid, lItem] : masterInventory) {
      spritePayloadLookupDictionary[lGuid] =
          lBundles->LoadAsset<SpriteAssetPayload>(lItem.assetBundleName, lItem.contentName);
    }
  }
  // The flag has to be set before the event is raised: the listeners load clothes, and
  // ForceEquipClothingGuid refuses while IsReady is false.
  hasInit = true;
  Log::Info("Character Sprite Manager initialized.");
  OnInit().Raise();
}

Color CharacterSpriteManager::GetSkinRGB(SkinType aType) const {
  return Pick(skinColorArray, aType, "Sprite Manager - Out of range for Skin Color array: ");
}
Color CharacterSpriteManager::GetHairRGB(HairColorType aType) const {
  return Pick(hairColorArray, aType, "Sprite Manager - Out of range for Hair Color array: ");
}
Color CharacterSpriteManager::GetLipsRGB(LipsColorType aType) const {
  return Pick(lipsColorArray, aType, "Sprite Manager - Out of range for Lips array: ");
}
Color CharacterSpriteManager::GetEyeRGB(EyeColorType aType) const {
  return Pick(eyeColorArray, aType, "Sprite Manager - Out of range for Eye Color array: ");
}

Color CharacterSpriteManager::GetEyeShadowRGB(EyeShadowColorType aType) const {
  return Pick(eyeShadowArray, aType, "Sprite Manager - Out of range for Eye Shadow array: ");
}

Asset<Sprite> CharacterSpriteManager::GetEyebrowsSprite(EyebrowsType aType) const {
  const auto lIndex = static_cast<size_t>(aType);
  return lIndex < spritesEyebrowsArray.size() ? spritesEyebrowsArray[lIndex] : nullptr;
}

Asset<Sprite> CharacterSpriteManager::GetHeadSprite(MannequinNPCType aType) const {
  return headSpritesArray.at(HeadIndexOf(aType));
}

}  // namespace zyla
