// A rig's face, skin and hair.

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "fashion/rig/CharacterSpriteManager.h"
#include "fashion/rig/MannequinController.h"
#include "state/PersistentGameData.h"

namespace zyla {
namespace {

constexpr std::array kMaleHairSlots{HairType::NPC_CORIN, HairType::NPC_FENWICK, HairType::NPC_WENDEL};

Ref<CharacterSpriteManager> SpriteManager() {
  const Ref<CharacterSpriteManager> lManager = CharacterSpriteManager::Instance();
  if (!lManager) {
    Log::Info("[Mannequin] - sprite manager is null");
    Log::Info("[Mannequin] - Instance is null");
  }
  return lManager;
}

void Tint(const RigAnchors::Anchor& aAnchor, Color aColor) {
  if (aAnchor) aAnchor->color = aColor;
}

void Hide(const RigAnchors::Anchor& aAnchor) {
  if (aAnchor) aAnchor->SetActive(false);
}

// Each of the cast has a member of their own, "NPC_" and their name, in every feature that matters to their look.
template <class Feature>
void TakeOwn(Feature& aFeature, MannequinNPCType aWho) {
  aFeature = ParseEnum<Feature>("NPC_" + EnumName(aWho)).value_or(aFeature);
}

BodyAttributes FixedLookOf(MannequinNPCType aWho, BodyAttributes aLook) {
  TakeOwn(aLook.skinType, aWho);
  TakeOwn(aLook.eyeColor, aWho);
  TakeOwn(aLook.eyeShadowColor, aWho);
  TakeOwn(aLook.lipsColor, aWho);
  TakeOwn(aLook.hairType, aWho);
  TakeOwn(aLook.hairColor, aWho);
  const bool lIsMale = MannequinController::isMaleCharacterHair(aLook.hairType);
  aLook.eyebrowsType = lIsMale ? EyebrowsType::BOY_TYPE1 : EyebrowsType::NORMAL;
  return aLook;
}

}  // namespace

void MannequinController::SetBodyToPlayerValues() {
  const Ref<PersistentGameData> lState = PersistentGameData::Instance();
  if (!lState) return;
  SetBodyAttributes({.skinType = lState->avatarSkinType,
                     .lipsColor = lState->avatarLipsColor,
                     .eyeColor = lState->avatarEyeColor,
                     .eyebrowsType = lState->avatarEyebrowsType,
                     .eyeShadowColor = lState->avatarEyeShadowColor,
                     .hairType = lState->avatarHairType,
                     .hairColor = lState->avatarHairColor});
}

void MannequinController::SetBodyToNPCValues(MannequinNPCType aType) {
  Log::Info("Mannequin - Setting body settings to NPC {}", aType);
  if (IsNPCAMallModel(aType)) {
    SetBodyToMallModelAttributes();
  } else if (aType == MannequinNPCType::NONE || !IsDefined(aType)) {
    Log::Info("Mannequin - No NPC settings for {}", aType);
  } else {
    thisBodyAttributes = FixedLookOf(aType, thisBodyAttributes);
  }
  NPCSpecificBodySprites(aType);
  UpdateToBodySettings();
}

void MannequinController::NPCSpecificBodySprites(MannequinNPCType aType) const {
  if (const Anchor lBeard = GetFaceAnchor(FaceAnchorType::FACIAL_FEATURE)) {
    lBeard->SetEnabled(aType == MannequinNPCType::FENWICK);
  }
}

void MannequinController::SetBodyToMallModelAttributes() {
  using enum FaceAnchorType;
  Log::Info("Mannequin Controller - Detected Mall Model, using custom body settings");
  SetSkinCustomColor(Color());
  for (const FaceAnchorType lPart : {PUPILS, EYEBROWS, EYELASHES, EYE_COLORING, EYEWHITES, MOUTH}) {
    Hide(GetFaceAnchor(lPart));
  }
  Hide(anchorMouthHighlights);
  Hide(anchorMouthInside);
  DisableAllHairSprites();
}

void MannequinController::SetBodyAttributes(const BodyAttributes& aAttributes) {
  if (IsMallModel()) return SetBodyToMallModelAttributes();
  thisBodyAttributes = aAttributes;
  UpdateToBodySettings();
}

void MannequinController::UpdateToBodySettings() {
  if (IsMallModel()) return Log::Info("Mannequin Controller - Detected Mall model, skipping body features");
  const BodyAttributes lLook = thisBodyAttributes;
  SetEyebrowsType(lLook.eyebrowsType);
  SetEyeColor(lLook.eyeColor);
  SetEyeShadowColor(lLook.eyeShadowColor);
  SetHairColor(lLook.hairColor);
  SetHairType(lLook.hairType);
  SetLipsColor(lLook.lipsColor);
  SetSkinType(lLook.skinType);
}

void MannequinController::StoreBodyAttributesToGameData() const {
  PersistentGameData::Instance()->avatarBodyAttributes = thisBodyAttributes;
  PersistentGameData::Instance()->MarkDirty();
}

void MannequinController::SetSkinType(SkinType aType) {
  if (const auto lManager = SpriteManager()) SetSkinCustomColor(lManager->GetSkinRGB(aType));
}

void MannequinController::SetSkinCustomColor(Color aColor) {
  for (const auto& [lType, lAnchor] : bodyAnchors) Tint(lAnchor, aColor);
  const Anchor lHead = GetBodyAnchor(BodyAnchorType::HEAD);
  const auto lManager = SpriteManager();
  if (!lHead || !lManager) return;
  lHead->sprite = lManager->GetHeadSprite(isThisAnNpc ? selectedNPC : MannequinNPCType::NONE);
  // The women of the cast have their heads painted in colour.
  if (isThisAnNpc) lHead->color = isMaleMannequin ? lManager->GetSkinRGB(thisBodyAttributes.skinType) : Color();
}

void MannequinController::SetLipsColor(LipsColorType aType) {
  if (const auto lManager = SpriteManager()) Tint(GetFaceAnchor(FaceAnchorType::MOUTH), lManager->GetLipsRGB(aType));
}

void MannequinController::SetEyeColor(EyeColorType aType) {
  const auto lManager = SpriteManager();
  if (lManager) Tint(GetFaceAnchor(FaceAnchorType::EYE_COLORING), lManager->GetEyeRGB(aType));
}

void MannequinController::SetEyeShadowColor(EyeShadowColorType aType) {
  const auto lManager = SpriteManager();
  if (!lManager) return;
  Tint(GetFaceAnchor(FaceAnchorType::EYELASHES),
       isMaleMannequin ? lManager->GetSkinRGB(thisBodyAttributes.skinType) : lManager->GetEyeShadowRGB(aType));
}

void MannequinController::SetEyebrowsType(EyebrowsType aType) {
  const Anchor lEyebrows = GetFaceAnchor(FaceAnchorType::EYEBROWS);
  if (!lEyebrows) return Log::Info("[Eyebrows] - sprite renderer is null");
  const auto lManager = SpriteManager();
  if (!lManager) return;
  const Asset<Sprite> lSprite = lManager->GetEyebrowsSprite(aType);
  if (!lSprite) return Log::Info("[Eyebrows] - sprite manager is loaded but the returned sprite is null");
  lEyebrows->sprite = lSprite;
}

void MannequinController::SetHairColor(HairColorType aType) {
  const auto lManager = SpriteManager();
  if (!lManager) return;
  const Color lColor = isThisAnNpc ? Color() : lManager->GetHairRGB(aType);
  for (const HairStyle& lStyle : hairStyles) {
    Tint(lStyle.front, lColor);
    Tint(lStyle.rear, lColor);
    Tint(lStyle.whites, Lerp(Color(), lColor, 0.5F));
  }
}

void MannequinController::SetHairType(HairType aType) {
  Log::Info("Mannequin - Hair type set to {}", aType);
  DisableAllHairSprites();
  if (const size_t lSlot = HairSlotOf(aType); lSlot < hairStyles.size()) {
    const HairStyle& lStyle = hairStyles[lSlot];
    lStyle.node->SetActive(true);
    faceAnchors[FaceAnchorType::HAIR_FRONT] = lStyle.front;
    faceAnchors[FaceAnchorType::HAIR_REAR] = lStyle.rear;
    faceAnchors[FaceAnchorType::HAIR_WHITES] = lStyle.whites;
  }
  thisBodyAttributes.hairType = aType;
  ManualDressHairstyleAlternativeSprite();
}

int MannequinController::getMaleSlot(HairType aType) {
  const auto lSlot = std::ranges::find(kMaleHairSlots, aType);
  return lSlot == kMaleHairSlots.end() ? -1 : static_cast<int>(lSlot - kMaleHairSlots.begin());
}

size_t MannequinController::HairSlotOf(HairType aType) const {
  if (!isMaleMannequin) return IsDefined(aType) ? static_cast<size_t>(aType) : 0;
  if (const int lSlot = getMaleSlot(aType); lSlot >= 0) return static_cast<size_t>(lSlot);
  Log::Info("Mannequin - Error when grabbing male slot for a non male character: {}", aType);
  Log::Info("Mannequin - Male hair not found, defaulting to basic");
  return 0;
}

void MannequinController::DisableAllHairSprites() const {
  for (const HairStyle& lStyle : hairStyles) lStyle.node->SetActive(false);
}

}  // namespace zyla
