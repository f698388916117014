/*
 * Keeps two pools of buttons, one for furnishings and one for characters, and lends them out to
 * targets. Adding a target takes a button from its pool, initializes it and records it in a
 * lookup; removing it finds the button there and returns it. Lent buttons are parented to one
 * active container, and a fade routine changes the alpha and input of a single group.
 */
#include "story/customize/UISkinnableDecoEditController.h"

#include "engine/Engine.h"
#include "engine/render/Graphic.h"
#include "foundation/motion/Lerper.h"
#include "story/customize/UISkinnableCharacterEditButton.h"
#include "story/customize/UISkinnableDecoEditButton.h"
#include "story/data/StoryDataSO.h"
#include "story/data/StoryEvents.h"
#include "story/flow/StoryController.h"
#include "story/scene/StoryEventTargets.h"

namespace zyla {

void UISkinnableDecoEditController::Describe(Type<UISkinnableDecoEditController> aType) {
  using Self = UISkinnableDecoEditController;
  aType.Field("poolSize", &Self::poolSize)
      .Field("editButtonTemplate", &Self::editButtonTemplate)
      .Field("pooledButtonsContainer", &Self::pooledButtonsContainer)
      .Field("editNPCPoolSize", &Self::editNPCPoolSize)
      .Field("editNPCButtonTemplate", &Self::editNPCButtonTemplate)
      .Field("pooledEditNPCButtonsContainer", &Self::pooledEditNPCButtonsContainer)
      .Field("activeButtonsContainer", &Self::activeButtonsContainer)
      .Field("fadeEasingCurve", &Self::fadeEasingCurve)
      .Field("activeCanvasGroup", &Self::activeCanvasGroup)
      .Field("headPinOffset", &Self::headPinOffset)
      .Field("feetPinOffset", &Self::feetPinOffset);
}

void UISkinnableDecoEditController::OnCreate() {
  // The template has to be set first, since Fill instantiates from it.
  pooledButtons.buttonTemplate = editButtonTemplate;
  pooledButtons.Fill(poolSize, pooledButtonsContainer);
  pooledNPCButtons.buttonTemplate = editNPCButtonTemplate;
  pooledNPCButtons.Fill(editNPCPoolSize, pooledEditNPCButtonsContainer);
}

void UISkinnableDecoEditController::AddTarget(const Ref<IStoryModuleHandler>& aModuleHandler,
                                              const Ref<CustomizeRoomEventTarget>& aTarget) {
  // The first button stays when a target is added twice. A second would overwrite the lookup entry
  // and leave the first with no way back to the pool.
  if (targetButtonLookup.Contains(aTarget->id))
    return Log::Warning("Customize target button already ADDED: {}", aTarget->Name());
  const Ref<Object> lButton = pooledButtons.Take(activeButtonsContainer);
  lButton->Get<UISkinnableDecoEditButton>()->Initialize(aModuleHandler, aTarget);
  targetButtonLookup.Add(aTarget->id, lButton);
}

void UISkinnableDecoEditController::RemoveTarget(const Ref<CustomizeRoomEventTarget>& aTarget) {
  const Ref<Object>* lButton = targetButtonLookup.Find(aTarget->id);
  if (!lButton) return Log::Warning("Customize target button already REMOVED: {}", aTarget->Name());
  // The pointer looks into the lookup, so the button goes back to its pool before the entry is
  // removed.
  pooledButtons.Return(*lButton, pooledButtonsContainer);
  targetButtonLookup.Remove(aTarget->id);
}

void UISkinnableDecoEditController::AddNPCTarget(const Ref<IStoryModuleHandler>& aModuleHandler,
                                                 const Ref<MannequinTarget>& aTarget,
                                                 const Asset<CustomizeCharacterEventDataSO>& aCharEventSO,
                                                 MannequinDressUpPinLocation aPinLocation) {
  const ZylaCharacter::ID lCharacter = aCharEventSO->characterId;
  // The key is the character, so each has at most one button. Unlike a furnishing, a repeated add
  // replaces the button, because the new call may bring another event, spot or pin location.
  if (targetNPCButtonLookup.Contains(lCharacter)) {
    Log::Warning("Customize target button already ADDED: {} -- reinitializing...", EnumName(lCharacter));
    RemoveNPCTarget(lCharacter);
  }
  const Object& lSpot = aTarget->GetObject();
  const Vec2 lOffset = aPinLocation == MannequinDressUpPinLocation::Feet ? feetPinOffset : headPinOffset;
  const Ref<Object> lButton = pooledNPCButtons.Take(activeButtonsContainer);
  // The offset is scaled with the character so the button keeps its place on a smaller figure.
  // With the default head offset of (0, -700), a scale of 0.5 and feet at (400, 900), the button
  // lands at (400, 550).
  lButton->Get<UISkinnableCharacterEditButton>()->Initialize(
      aModuleHandler, lSpot.WorldPosition() + lOffset * lSpot.WorldScale().y, aCharEventSO);
  targetNPCButtonLookup.Add(lCharacter, lButton);
}

void UISkinnableDecoEditController::RemoveNPCTarget(ZylaCharacter::ID aCharacter) {
  const Ref<Object>* lButton = targetNPCButtonLookup.Find(aCharacter);
  // Quiet when the character has no button, so callers may remove without checking first.
  if (!lButton) return;
  pooledNPCButtons.Return(*lButton, pooledEditNPCButtonsContainer);
  targetNPCButtonLookup.Remove(aCharacter);
}

void UISkinnableDecoEditController::ClearMannequinButtons() {
  for (const ZylaCharacter::ID lCharacter : targetNPCButtonLookup.Keys()) RemoveNPCTarget(lCharacter);
}

void UISkinnableDecoEditController::Fade(float aAlpha, float aDuration) {
  // Two routines would both write the alpha each frame, so the running fade stops before the next
  // one starts.
  fade.Stop();
  // Buttons on their way out take no more taps: one would start a second event over the one that hid them.
  if (aAlpha <= 0) activeCanvasGroup->blocksInput = false;
  fade = StartRoutine(FadeRoutine(aAlpha, aDuration));
}

Routine UISkinnableDecoEditController::FadeRoutine(float aAlpha, float aDuration) {
  // Starts from the group's present alpha, so a fade cut off at 0.4 carries on from 0.4 without a
  // jump.
  fadeLerper.BeginLerp(Lerper<float>::Eased(fadeEasingCurve.Value()), activeCanvasGroup->alpha, aAlpha, aDuration);
  while (fadeLerper.Lerping()) {
    co_await NextFrame();
    fadeLerper.UpdateLerp();
    activeCanvasGroup->alpha = fadeLerper.Current();
  }
  // Lands exactly on the requested alpha, whatever the last eased step gave. Input returns only
  // here, so a fade in that is interrupted never turns it on; any target above zero does, 0.5 as
  // well as 1.
  activeCanvasGroup->alpha = aAlpha;
  activeCanvasGroup->blocksInput = aAlpha > 0;
}

void UISkinnableDecoEditController::ButtonPool::Fill(int aCount, const Ref<Object>& aContainer) {
  for (int i = 0; i < aCount; ++i) idle.push_back(buttonTemplate->Instantiate(aContainer));
}

Ref<Object> UISkinnableDecoEditController::ButtonPool::Take(const Ref<Object>& aActiveContainer) {
  // An empty pool makes one more button, which joins the pool when it is returned, so the pool
  // settles at the largest number in use at once.
  if (idle.empty()) Fill(1, aActiveContainer);
  Ref<Object> lButton = idle.back();
  idle.pop_back();
  lButton->SetParent(aActiveContainer);
  return lButton;
}

void UISkinnableDecoEditController::ButtonPool::Return(const Ref<Object>& aButton, const Ref<Object>& aContainer) {
  // A button destroyed along with its parent is dropped here, so Take never hands out a dead one.
  if (!aButton || aButton->IsDestroyed()) return;
  aButton->SetParent(aContainer);
  // Both pools share this code, so it asks for either kind of button. Clearing the handler keeps
  // an idle button from starting an event and from holding on to its last target.
  if (const auto lForRoom = aButton->Get<UISkinnableDecoEditButton>()) lForRoom->Uninitialize();
  if (const auto lForCharacter = aButton->Get<UISkinnableCharacterEditButton>()) lForCharacter->Uninitialize();
  idle.push_back(aButton);
}

}  // namespace zyla
