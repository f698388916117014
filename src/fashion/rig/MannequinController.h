// A character who can be dressed: the player or one of the cast. It draws looks and clothes on its anchors and keeps
// the list of what it wears; what may be worn together is DressUpHandler's business, so its scene needs one.
//
// Set the role, then call MannequinInit whenever the rig is shown: it reloads looks and outfit from the game state, as
// soon as CharacterSpriteManager has the clothes. A rig never saves by itself.
#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "fashion/characters/Mannequin.h"
#include "fashion/rig/RigAnchors.h"
#include "state/save/PlayerProfile.h"

namespace zyla {

constexpr bool IsNPCAMallModel(MannequinNPCType aType) {
  return aType >= MannequinNPCType::MALL_MODEL_1 && aType <= MannequinNPCType::MALL_MODEL_3;
}

class MannequinController : public Mannequin, public RigAnchors {
 public:
  static void Describe(Type<MannequinController> aType);

  void MannequinInit();
  bool IsInitialized() const { return isInitialized; }
  // Applies the saved looks and puts the saved outfit on over whatever is worn.
  void SetBodyToStoredValues();

  // Looks.
  const BodyAttributes& GetBodyAttributes() const { return thisBodyAttributes; }
  void SetBodyAttributes(const BodyAttributes& aAttributes);
  void SetSkinType(SkinType aType);
  void SetSkinCustomColor(Color aColor);
  void SetLipsColor(LipsColorType aType);
  void SetEyeColor(EyeColorType aType);
  void SetEyeShadowColor(EyeShadowColorType aType);
  void SetEyebrowsType(EyebrowsType aType);
  void SetHairColor(HairColorType aType);
  void SetHairType(HairType aType);

  // Clothes, without any rule.
  const Outfit& EquippedClothingGuids() const;
  void EquipClothingPayload(const Asset<SpriteAssetPayload>& aPayload, const std::string& aGuid);
  void UnequipClothingPayload(const Asset<SpriteAssetPayload>& aPayload, const std::string& aGuid);
  void ForceEquipClothingGuid(const std::string& aGuid);
  void RemoveAccessories();

  // From now until the next MannequinInit, the rig's list is the saved list: what goes on or comes off is saved too.
  void StoreClothingToGameData();
  void StoreBodyAttributesToGameData() const;

  // Does nothing while the last one's cool-down lasts.
  void TriggerMannequinAnimation(std::string_view aTrigger);
  void TriggerAnimation(std::string_view aTrigger) const;
  // These respect the cool-down when asked to, but don't start it.
  void TriggerPose(ZylaCharacter::Pose aPose, bool aUseCooldownTimer);
  void TriggerExpression(ZylaCharacter::Expression aExpression, bool aUseCooldownTimer);

  Event<> OnInit;

  bool skipInitOnStart = false;
  bool isThePlayerMannequin = false;
  bool isThisAnNpc = false;
  MannequinNPCType selectedNPC = MannequinNPCType::NONE;
  bool isNPCInDressUpMode = false;  // wears the saved outfit, when there is one, in place of the default
  bool isMaleMannequin = false;

  // The three men's hairstyles have slots of their own on a male rig; any other style has none (-1).
  static int getMaleSlot(HairType aType);
  static bool isMaleCharacterHair(HairType aType) { return getMaleSlot(aType) >= 0; }

 private:
  void OnCreate() override;
  void Start() override;

  bool IsMallModel() const { return isThisAnNpc && IsNPCAMallModel(selectedNPC); }
  bool IsCoolingDown() const;
  void AttachAnimator();
  void FinishInit();
  void JoinSortingOrder() const;
  void LoadClothingWhenReady(std::string_view aLoadingNow, std::string_view aWaiting);

  void SetBodyToPlayerValues();
  void SetBodyToNPCValues(MannequinNPCType aType);
  // Only Fenwick has a beard.
  void NPCSpecificBodySprites(MannequinNPCType aType) const;
  void SetBodyToMallModelAttributes();
  void UpdateToBodySettings();
  void DisableAllHairSprites() const;
  size_t HairSlotOf(HairType aType) const;

  Outfit& WornList();
  Outfit* SavedList() const;
  void ShareOutfit(Outfit& aSaved);
  void ForgetOutfit();
  void LoadClothing();
  void LoadClothingFromPlayerData();
  void LoadClothingFromNPCData(MannequinNPCType aType);
  void PrepareForBottoms(const SpriteAssetPayload& aPayload);
  void PrepareForShoes(const Asset<SpriteAssetPayload>& aPayload);
  void ClearCompanionSlots(const SpriteAssetPayload& aPayload) const;
  void ManualDressSequeezeShoes(bool aIsSqueezeSprite) const;
  void ManualDressHairstyleAlternativeSprite() const;
  void DrawHairstyleAlternatives(const SpriteAssetPayload& aPayload) const;
  void ShowBootlegs(bool aShown) const;
  void SetClothingOrder(ClothingAnchorType aSlot, int aOrder) const;
  void SetClothingSprite(ClothingAnchorType aSlot, const Asset<Sprite>& aSprite) const;
  void Draw(const std::vector<ItemSprite>& aSprites) const;
  void Clear(std::initializer_list<ClothingAnchorType> aSlots) const;

  Asset<AnimatorController> animatorToAttach;
  Asset<AnimatorController> mallModelAnimatorToAttach;
  int defaultOrderShoeBootlegLeft = 15;
  int defaultOrderShoeBootlegRight = 15;
  int defaultOrderBottom = 17;
  int defaultOrderTorso = 21;
  int sortingOrderTorsoBeneathBottom = 13;
  float animationCooldownThreshold = 1.5F;

  BodyAttributes thisBodyAttributes;
  Outfit equippedClothingGuids;
  Ref<Outfit> sharedOutfit;  // the game state's list, which then takes the place of the one above
  bool isPantsBellBottomed = false;
  Asset<SpriteAssetPayload> shoeSqueezeSpritePayload;
  Asset<SpriteAssetPayload> hatSpritePayload;
  double cooldownEnd = 0;
  bool isInitialized = false;
};

// On the main idle state. It does nothing for fixed art, which plays the same states.
class MannequinMainIdleState : public StateBehaviour {
 public:
  void OnStateEnter(Animator& aAnimator) override;
};

}  // namespace zyla
