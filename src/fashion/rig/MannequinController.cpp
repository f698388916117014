// Starting a rig and animating it. Its looks are in MannequinLooks.cpp and its clothes in MannequinClothes.cpp.

#include "fashion/rig/MannequinController.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "fashion/rig/CharacterSpriteManager.h"

namespace zyla {
namespace {

// The player's rig is drawn above the rest of the cast.
constexpr int kPlayerOrder = 3;
constexpr int kCastOrder = 2;

const char* TrueOrFalse(bool aValue) { return aValue ? "True" : "False"; }

}  // namespace

void MannequinController::Describe(Type<MannequinController> aType) {
  Mannequin::Describe(aType);
  RigAnchors::Describe(aType);
  aType.Field("skipInitOnStart", &MannequinController::skipInitOnStart)
      .Field("isThePlayerMannequin", &MannequinController::isThePlayerMannequin)
      .Field("isThisAnNpc", &MannequinController::isThisAnNpc)
      .Field("selectedNPC", &MannequinController::selectedNPC)
      .Field("isNPCInDressUpMode", &MannequinController::isNPCInDressUpMode)
      .Field("isMaleMannequin", &MannequinController::isMaleMannequin)
      .Field("animatorToAttach", &MannequinController::animatorToAttach)
      .Field("mallModelAnimatorToAttach", &MannequinController::mallModelAnimatorToAttach)
      .Field("defaultOrderShoeBootlegLeft", &MannequinController::defaultOrderShoeBootlegLeft)
      .Field("defaultOrderShoeBootlegRight", &MannequinController::defaultOrderShoeBootlegRight)
      .Field("defaultOrderBottom", &MannequinController::defaultOrderBottom)
      .Field("defaultOrderTorso", &MannequinController::defaultOrderTorso)
      .Field("sortingOrderTorsoBeneathBottom", &MannequinController::sortingOrderTorsoBeneathBottom)
      .Field("animationCooldownThreshold", &MannequinController::animationCooldownThreshold);
}

void MannequinController::OnCreate() {
  Mannequin::OnCreate();
  CollectHairStyles();
}

void MannequinController::Start() {
  // A rig that skips this stays without its stored looks and clothes until something calls
  // MannequinInit.
  if (!skipInitOnStart) MannequinInit();
}

// Brings the rig back to a bare start and then fills it from stored data, so it can be called
// again, for example after selectedNPC has changed. What is left of the work waits for a sprite
// manager if there is none yet.
void MannequinController::MannequinInit() {
  Log::Info("Mannequin - Init, is player:{} , isNPC: {} , NPC: {}", TrueOrFalse(isThePlayerMannequin),
            TrueOrFalse(isThisAnNpc), selectedNPC);
  AttachAnimator();
  RemoveAccessories();
  ForgetOutfit();
  // Drops what an earlier call may have left waiting, so that starting twice before the manager
  // exists does not finish twice.
  CharacterSpriteManager::OnInit().Remove(this);
  // An instance is enough here, even if its payloads are still loading: the body can be set now,
  // and LoadClothingWhenReady waits for the payloads by itself.
  if (CharacterSpriteManager::Instance()) return FinishInit();
  Log::Info("[Mannequin] - Init - given sprite manager is null. Waiting to finish initialization...");
  // This event comes once the payloads are there, so the clothes then load in the same go.
  CharacterSpriteManager::OnInit().AddOnce(this, &MannequinController::FinishInit);
}

void MannequinController::AttachAnimator() {
  if (IsMallModel()) Log::Info("Mannequin - Detected mall model, using mall model animator");
  animator->SetController(IsMallModel() ? mallModelAnimatorToAttach : animatorToAttach);
}

void MannequinController::FinishInit() {
  Log::Info("[Mannequin] - Init - Finishing initialization.");
  if (isThisAnNpc) Log::Info("Mannequin - Init, Detected NPC, is {}", selectedNPC);
  // An NPC rig whose character is still NONE has nothing stored to show; it counts as initialized
  // all the same and keeps the body it has.
  if (isThePlayerMannequin || (isThisAnNpc && selectedNPC != MannequinNPCType::NONE)) SetBodyToStoredValues();
  isInitialized = true;
  // Tells that the body is set, not that the rig is dressed: the clothes may still be waiting for
  // their payloads.
  OnInit.Raise();
}

void MannequinController::SetBodyToStoredValues() {
  JoinSortingOrder();
  if (!CharacterSpriteManager::Instance()) {
    Log::Info("[Mannequin] - given sprite manager is null");
    Log::Info("[Mannequin] - reference sprite manager is also null");
  }
  // A rig with both flags set is treated as the player.
  if (isThePlayerMannequin) {
    SetBodyToPlayerValues();
    LoadClothingWhenReady("Mannequin - Player found sprite manager, load clothing now",
                          "Mannequin - Player did not find sprite manager, added listener");
  } else if (isThisAnNpc) {
    SetBodyToNPCValues(selectedNPC);
    LoadClothingWhenReady("Mannequin - NPC found sprite manager, load clothing now",
                          "Mannequin - NPC did not find sprite manager, added listener");
  }
}

void MannequinController::JoinSortingOrder() const {
  // The sorting group is optional; a rig without one keeps its order and layer.
  if (!mannequinSortingGroup) return;
  mannequinSortingGroup->SetEnabled(true);
  mannequinSortingGroup->order = isThePlayerMannequin ? kPlayerOrder : kCastOrder;
  // In this scene the rig is moved to the UI sorting layer, while its order within the layer stays
  // as set above.
  if (Scenes::ActiveName() == "Match3") mannequinSortingGroup->sortingLayer = SortingLayer::UI;
}

void MannequinController::LoadClothingWhenReady(std::string_view aLoadingNow, std::string_view aWaiting) {
  if (CharacterSpriteManager::IsReady()) {
    Log::Info("{}", aLoadingNow);
    return LoadClothing();
  }
  Log::Info("{}", aWaiting);
  // Removing the listener before adding it leaves one at most, so a body set twice during loading
  // is dressed once when the event comes.
  CharacterSpriteManager::OnInit().Remove(this, &MannequinController::LoadClothing);
  CharacterSpriteManager::OnInit().AddOnce(this, &MannequinController::LoadClothing);
}

// The comparison is strict, so the moment at which the cooldown ends already allows the next
// animation.
bool MannequinController::IsCoolingDown() const { return Time::Now() < cooldownEnd; }

void MannequinController::TriggerMannequinAnimation(std::string_view aTrigger) {
  if (IsCoolingDown()) return;
  // With a threshold of 2, a trigger at second 10 makes this method ignore others until second 12.
  // Ignored ones do not lengthen the wait, as they return before this line.
  cooldownEnd = Time::Now() + animationCooldownThreshold;
  TriggerAnimation(aTrigger);
}

// Goes straight to the animator: it neither asks for the cooldown nor starts one.
void MannequinController::TriggerAnimation(std::string_view aTrigger) const { animator->SetTrigger(aTrigger); }

void MannequinController::TriggerPose(ZylaCharacter::Pose aPose, bool aUseCooldownTimer) {
  // With aUseCooldownTimer the pose is dropped, not postponed, while an animation cools down. This
  // method starts no cooldown itself; that is left to TriggerMannequinAnimation.
  if (!aUseCooldownTimer || !IsCoolingDown()) SetPose(aPose);
}

void MannequinController::TriggerExpression(ZylaCharacter::Expression aExpression, bool aUseCooldownTimer) {
  // Follows the same rule as TriggerPose, so a pose and an expression asked for together are both
  // let through or both dropped.
  if (!aUseCooldownTimer || !IsCoolingDown()) SetExpression(aExpression);
}

void MannequinMainIdleState::OnStateEnter(Animator& aAnimator) {
  // The rig is looked up among the parents of the animator's object; an animator outside any rig
  // raises nothing.
  if (const auto lRig = aAnimator.GetObject().GetInParent<MannequinController>()) lRig->OnIdleEnter().Raise();
}

}  // namespace zyla
