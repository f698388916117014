// How the story controller plays the events of a goal on the objects of the room.
#include "engine/Engine.h"
#include "shell/audio/PlaySound.h"
#include "shell/loading/LoadingController.h"
#include "state/PersistentGameData.h"
#include "story/customize/UISkinnableDecoEditController.h"
#include "story/flow/StoryController.h"
#include "story/flow/StoryScreens.h"
#include "story/scene/CameraHandler.h"
#include "story/scene/LocationVfxController.h"
#include "story/scene/StoryEventTargets.h"
#include "story/social/UISocialMediaPhotoPopup.h"
#include "story/social/UISocialMediaPopup.h"

namespace zyla {
namespace {

using EntryMode = PersistentGameData::CreationSceneEntryMode;

constexpr const char* kCleaningSound = "CleanRoom";

// The piece of clothing decides before the character does: an event for Shoes opens at the shoes
// whoever is dressed. For the types not listed, the player gets NORMAL and anyone else
// NORMAL_STYLES.
EntryMode EntryModeFor(const CustomizeCharacterEventDataSO& aEvent) {
  switch (aEvent.customizationType) {
    case CustomizationType::Top:
      return EntryMode::JUMP_TO_TOPS;
    case CustomizationType::Bottom:
      return EntryMode::JUMP_TO_BOTTOMS;
    case CustomizationType::Shoes:
      return EntryMode::JUMP_TO_SHOES;
    case CustomizationType::Accessories:
      return EntryMode::JUMP_TO_ACCESSORIES;
    default:
      return aEvent.characterId == ZylaCharacter::ID::Player ? EntryMode::NORMAL : EntryMode::NORMAL_STYLES;
  }
}

// The closet is a scene of its own, so the request is left in the persistent game data. It has to
// be complete before the load is started.
void GoToCloset(const CustomizeCharacterEventDataSO& aEvent) {
  PersistentGameData& lGame = *PersistentGameData::Instance();
  lGame.isCreationSceneEntryOverrideActive = true;
  lGame.creationEntryMode = EntryModeFor(aEvent);
  lGame.creationOutfitModeLocked = aEvent.lockCustomizeType;
  lGame.creationEntryCharacter = aEvent.characterId;
  LoadingController::Instance()->StartLoadToScene("AvatarCreation");
}

// Called when a dressing event completes, so that the next visit to the closet does not start from
// that event's entry mode and character.
void ResetClosetEntry() {
  PersistentGameData& lGame = *PersistentGameData::Instance();
  lGame.isCreationSceneEntryOverrideActive = false;
  lGame.creationEntryMode = EntryMode::NORMAL;
  lGame.creationEntryCharacter = ZylaCharacter::ID::Player;
}

}  // namespace

// Targets whose id the story data does not know are ignored. Several targets may share one id and
// are kept in the order they subscribed. A furnishing whose event is already completed gets its
// edit button here, because AddEditButtons runs only at the moment a goal completes.
void StoryController::SubscribeStoryEventTarget(StoryEventTarget& aTarget) {
  if (!storyData->GetModuleBuId(aTarget.eventSourceId)) return;
  targetLookup[aTarget.eventSourceId].emplace_back(&aTarget);
  const auto lFurnishing = Ref(&aTarget).As<CustomizeRoomEventTarget>();
  if (lFurnishing && Completed().Contains(aTarget.eventSourceId)) {
    screens->skinnableDecoEditController->AddTarget(this, lFurnishing);
  }
}

void StoryController::UnsubscribeStoryEventTarget(StoryEventTarget& aTarget) {
  if (auto* lTargets = targetLookup.Find(aTarget.eventSourceId)) {
    std::erase(*lTargets, &aTarget);
    // An id leaves the lookup with its last target, so an entry that exists has at least one
    // target.
    if (lTargets->empty()) targetLookup.Remove(aTarget.eventSourceId);
  }
  if (const auto lFurnishing = Ref(&aTarget).As<CustomizeRoomEventTarget>()) {
    screens->skinnableDecoEditController->RemoveTarget(lFurnishing);
  }
}

// Characters are the only ones who stand at such a spot.
void StoryController::SubscribeWeakTarget(StoryEventWeakTarget& aWeakTarget) {
  // One spot is kept for each id, so a later one with the same id replaces the earlier.
  if (const auto lSpot = Ref(&aWeakTarget).As<MannequinTarget>()) weakTargetLookup[aWeakTarget.Id()] = lSpot;
}

void StoryController::UnsubscribeWeakTarget(const StoryEventWeakTarget& aWeakTarget) {
  weakTargetLookup.Remove(aWeakTarget.Id());
}

// Picks out the targets of one kind and keeps their order of subscription, so back() in the
// handlers is the one that subscribed last. An event without targets gives an empty list, which
// callers must check before using front() or back().
template <class T>
std::vector<Ref<T>> StoryController::TargetsOf(const StoryEditorAssetBaseSO& aEvent) const {
  std::vector<Ref<T>> lFound;
  if (!targetLookup.Contains(aEvent.id)) return lFound;
  for (const Ref<StoryEventTarget>& lTarget : targetLookup.At(aEvent.id)) {
    if (Ref<T> lOfKind = lTarget.As<T>()) lFound.push_back(std::move(lOfKind));
  }
  return lFound;
}

// The furnishings of a goal played in this room subscribed before their events were completed, so
// they were passed over then and are added now.
void StoryController::AddEditButtons(const GoalDataSO& aGoal) {
  for (const auto& lEvent : aGoal.eventSequence) {
    for (const auto& lTarget : TargetsOf<CustomizeRoomEventTarget>(*lEvent)) {
      screens->skinnableDecoEditController->AddTarget(this, lTarget);
    }
  }
}

// Brings the room in line with the saved progress. It searches the scenes, inactive objects
// included, instead of relying on which targets have subscribed. A furnishing without a saved
// choice is left as it is, while each mess is told either way whether it is done.
void StoryController::UpdateEventTargets() {
  for (const auto& lFurnishing : Scenes::FindAllOfType<CustomizeRoomEventTarget>(Search::IncludeInactive)) {
    const RoomCustomizationData* lSaved = Progress().TryGetRoomCustomizationData(lFurnishing->eventSourceId);
    if (lSaved) lFurnishing->SetOption(lSaved->choice);
  }
  for (const auto& lMess : Scenes::FindAllOfType<CleanRoomEventTarget>(Search::IncludeInactive)) {
    lMess->Initialize(Completed().Contains(lMess->eventSourceId) ? StoryModuleStatus::Complete
                                                                 : StoryModuleStatus::Incomplete);
  }
}

// The first matching kind takes the event. A kind without a handler is only logged, and nothing
// here moves the goal on.
void StoryController::StartEvent(const StoryModule& aEvent) {
  if (const auto lDialogue = ModuleAs<DialogueSequenceEventDataSO>(aEvent)) return HandleDialogueStart(lDialogue);
  if (const auto lClean = ModuleAs<CleanRoomEventDataSO>(aEvent)) return HandleCleanRoomStart(lClean);
  if (const auto lDecorate = ModuleAs<CustomizeRoomEventDataSO>(aEvent)) return HandleCustomizeRoomStart(lDecorate);
  if (const auto lDress = ModuleAs<CustomizeCharacterEventDataSO>(aEvent)) return HandleCustomizeCharacterStart(lDress);
  if (const auto lPhoto = ModuleAs<SocialMediaEventDataSO>(aEvent)) return HandleSocialMediaStart(lPhoto);
  LogError("{}: Module START handler not implemented by StoryController. Asset: {}", aEvent->ClassName(),
           aEvent->displayName);
}

// An event that was replayed from an edit button is not recorded.
void StoryController::MarkEventCompleted(const StoryModule& aEvent) {
  if (CurrentGoal()) Progress().SetModuleCompleted(aEvent->id);
}

void StoryController::HandleCleanRoomComplete(const StoryModule& aEvent) {
  // Edit buttons are made for furnishings alone, so cleaning is expected to happen within a goal.
  // Without one nothing is recorded, but the current event is still cleared.
  if (CurrentGoal()) {
    MarkEventCompleted(aEvent);
  } else {
    LogError("Clean room event completed without an active goal. This should never happen.");
  }
  currentEvent = nullptr;
}

void StoryController::HandleCustomizeRoomComplete(const StoryModule& aEvent) {
  MarkEventCompleted(aEvent);
  currentEvent = nullptr;
}

void StoryController::HandleCustomizeCharacterComplete(const StoryModule& aEvent) {
  MarkEventCompleted(aEvent);
  ResetClosetEntry();
  currentEvent = nullptr;
}

void StoryController::HandleSocialMediaComplete(const StoryModule& aEvent) {
  MarkEventCompleted(aEvent);
  currentEvent = nullptr;
  // Takes back what HandleSocialMediaStart switched on.
  stateParams.socialMediaMenuActive->SetValue(false);
}

// Event handlers call this once their effects are over instead of completing the event themselves.
// The sequence then reports through the callbacks set in HandleGoalResume. Without a running goal
// it does nothing.
void StoryController::AdvanceGoal() const {
  if (currentGoalSequence) currentGoalSequence->Next();
}

// With no target there is nothing to zoom to or act on, so the goal moves on instead of waiting
// for good. Handlers must set currentEvent before they call this, as the message reads its id.
void StoryController::PassOverEvent() {
  LogError("The scene \"{}\" has no target for the event \"{}\".", currentStoryScene, currentEvent->id);
  AdvanceGoal();
}

// Several messes of one event are cleaned together, under the last one's zoom.
void StoryController::HandleCleanRoomStart(const Asset<CleanRoomEventDataSO>& aEvent) {
  currentEvent = aEvent;
  const auto lTargets = TargetsOf<CleanRoomEventTarget>(*aEvent);
  if (lTargets.empty()) return PassOverEvent();
  // The targets are captured by value because the zoom ends after this method has returned.
  cameraHandler->ZoomInAtTarget(lTargets.back()->zoomTarget, {this, [this, lTargets] { Clean(lTargets); }});
}

void StoryController::Clean(const std::vector<Ref<CleanRoomEventTarget>>& aTargets) {
  for (const auto& lTarget : aTargets) lTarget->SetCleanWithVFX();
  PlayUiSound(kCleaningSound);
  // The goal advances when the camera is back, not when the messes are cleaned, so the next event
  // does not start during the zoom. The delay, like the zoom target, is the last mess's.
  cameraHandler->ZoomToDefaultPositionAndSize(aTargets.back()->cleaningDelay, -1,
                                              {this, &StoryController::AdvanceGoal});
}

void StoryController::HandleCustomizeRoomStart(const Asset<CustomizeRoomEventDataSO>& aEvent) {
  currentEvent = aEvent;
  const auto lTargets = TargetsOf<CustomizeRoomEventTarget>(*aEvent);
  if (lTargets.empty()) return PassOverEvent();
  // The event now waits for the player: unlike in cleaning, the zoom gets no callback that would
  // advance the goal.
  isSkinnableMenuActive->SetValue(true);
  cameraHandler->ZoomInAtTarget(lTargets.back()->zoomTarget);
}

// Finds the furnishing through currentEvent, so a choice made while no event is current is
// ignored. The option is applied only if the event has exactly one furnishing; with two, neither
// changes.
void StoryController::HandleSkinnableChoiceSelected(int aSelectedIndex) const {
  if (!currentEvent) return;
  const auto lTargets = TargetsOf<CustomizeRoomEventTarget>(*currentEvent);
  if (lTargets.size() == 1) lTargets.front()->SetOption(aSelectedIndex);
}

void StoryController::HandleCustomizeCharacterStart(const Asset<CustomizeCharacterEventDataSO>& aEvent) {
  currentEvent = aEvent;
  // Keeps the latest dressing event of each character; a newer one for the same character replaces
  // it.
  dressupEventLookup[aEvent->characterId] = aEvent;
  // A Normal event leaves for the closet scene, while an OnLocation event stays here and just
  // names the character to dress. Other interface types throw.
  if (aEvent->interfaceType == InterfaceType::Normal) return GoToCloset(*aEvent);
  if (aEvent->interfaceType != InterfaceType::OnLocation) {
    throw Error("Customize character not implemented for interface type: " + EnumName(aEvent->interfaceType));
  }
  stateParams.dressUpCharacter = aEvent->characterId;
}

// Visits the camera targets of the first matching target one by one, each finished zoom asking for
// the next, and then takes the photo. With three camera targets there are three zooms before
// TakeGoalPhoto.
void StoryController::HandleSocialMediaStart(const Asset<SocialMediaEventDataSO>& aEvent) {
  currentEvent = aEvent;
  const auto lTargets = TargetsOf<SocialMediaEventTarget>(*aEvent);
  if (lTargets.empty()) return PassOverEvent();
  stateParams.socialMediaMenuActive->SetValue(true);
  const auto lZoomIn = [this](const ZoomTarget& aTarget) {
    // Reads the member when the zoom ends, so currentZoomSequence must stay set until the sequence
    // is over.
    cameraHandler->ZoomInAtTarget(aTarget, {this, [this] { currentZoomSequence->Next(); }});
  };
  currentZoomSequence = std::make_shared<ZoomSequencePlayer>(lTargets.front()->cameraTargets);
  currentZoomSequence->onElementStart = {this, lZoomIn};
  currentZoomSequence->onSequenceComplete = {this, &StoryController::TakeGoalPhoto};
  // Comes after both callbacks are set, since the first zoom is started through onElementStart.
  currentZoomSequence->Play();
}

// Needs both a current event and a current goal, because the post is filed under their two ids.
void StoryController::TakeGoalPhoto() {
  screens->socialMediaPhotoPopup->OpenWithCharacterPins();
  AwaitPost(screens->socialMediaPhotoPopup, currentEvent->id, CurrentGoal()->id,
            {this, [this] { screens->socialMediaPopup->Open(); }});
}

// Shared by goals and street goals: waits for one request to post, saves the photo, closes the
// popup and then runs the caller's next step.
void StoryController::AwaitPost(const Ref<UISocialMediaPhotoPopup>& aPopup, const std::string& aEventId,
                                const std::string& aGoalId, Callback<> aOnPosted) {
  // Clears a leftover request quietly, so that the player's next one counts as a change.
  stateParams.socialMediaPostRequested->SetWithoutNotify(false);
  // The copying capture matters: the parameters are references, and the player may post long after
  // the caller's strings are gone.
  stateParams.socialMediaPostRequested->OnValueChanged().AddOnce(this, [=, this] {
    stateParams.socialMediaPostRequested->SetValue(false);
    // The picture is read from the popup, so it is encoded before the popup closes.
    Progress().AddSocialMediaPost({aEventId, aGoalId, aPopup->EncodeCurrentPhotoToPNG()});
    aPopup->Close();
    aOnPosted();
  });
}

void StoryController::InstantiatePet(bool aShouldPlayEffects) const {
  const std::vector<Ref<Object>> lAnchors = Scenes::FindAllWithTag("Pet Anchor");
  // A room without an anchor, or a story without a pet, is normal and simply shows none.
  if (lAnchors.empty() || !petTemplate) return;
  petTemplate->Instantiate(lAnchors.front());
  if (!aShouldPlayEffects) return;
  // The effect appears at each child of the anchor, so the pet has to be instantiated before this
  // loop.
  for (const Ref<Object>& lChild : lAnchors.front()->Children()) {
    LocationVfxController::Instance()->SpawnAtTransformPosition(*lChild);
  }
  PlayUiSound(kCleaningSound);
}

}  // namespace zyla
