/*
 * Ties objects of a room to story events by id and changes their looks when the story asks.
 * Targets subscribe to the StoryController on creation and unsubscribe on destruction. Cleaning
 * and customizing work by switching child objects on and off, and the puffs of a cleaning go out
 * through a shared event, so a target needs no reference to whatever draws them.
 */
#include "story/scene/StoryEventTargets.h"

#include <algorithm>

#include "engine/Engine.h"
#include "story/flow/StoryController.h"

namespace zyla {
namespace {

constexpr float kPuffScale = 2.5F;
constexpr Vec2 kDefaultEditButtonOffset{0, -100};

struct CleaningEffects {
  Event<Vec2, float> onVfxRequested;
};

Ref<StoryController> FindController(const Component& aTarget) {
  const Ref<StoryController> lController = StoryController::Instance();
  if (!lController) Log::Error("Story event target couldn't locate StoryController in the scene ({})", aTarget.Path());
  return lController;
}

// Goes through all levels below aParent, raising one request for each object; aParent itself gets
// none.
void RequestPuffsBelow(const Object& aParent) {
  for (const Ref<Object>& lChild : aParent.Children()) {
    CleanRoomEventTarget::OnVfxRequested().Raise(lChild->WorldPosition(), lChild->WorldScale().y * kPuffScale);
    RequestPuffsBelow(*lChild);
  }
}

}  // namespace

void StoryEventTarget::Describe(Type<StoryEventTarget> aType) {
  aType.Field("id", &StoryEventTarget::id).Field("eventSourceId", &StoryEventTarget::eventSourceId);
}

// The link is checked from both sides: the event must exist, and its own list of targets must
// contain this id.
void StoryEventTarget::Validate() const {
  const auto lEvent = StoryDataSO::Load()->GetModuleBuId<SceneTargetEventDataSO>(eventSourceId);
  if (!lEvent) throw FieldError("eventSourceId", fmt::format("the story has no event \"{}\"", eventSourceId));
  if (std::ranges::count(lEvent->sceneTargets, id) == 0) {
    throw FieldError("id", fmt::format("the story's event \"{}\" at {} has no target \"{}\", only \"{}\"",
                                       eventSourceId, lEvent->Where(), id, Join(lEvent->sceneTargets, "\", \"")));
  }
}

void StoryEventTarget::OnCreate() {
  if (const auto lController = FindController(*this)) lController->SubscribeStoryEventTarget(*this);
}

// Asks for the instance directly rather than through FindController, so a controller that is
// already gone is not logged as an error here.
void StoryEventTarget::OnDestroy() {
  if (const auto lController = StoryController::Instance()) lController->UnsubscribeStoryEventTarget(*this);
}

void CleanRoomEventTarget::Describe(Type<CleanRoomEventTarget> aType) {
  StoryEventTarget::Describe(aType);
  aType.Field("dirtyLook", &CleanRoomEventTarget::dirtyLook)
      .Field("shouldReplaceSpriteWhenClean", &CleanRoomEventTarget::shouldReplaceSpriteWhenClean)
      .Field("cleanLook", &CleanRoomEventTarget::cleanLook)
      .Field("zoomTarget", &CleanRoomEventTarget::zoomTarget)
      .Field("cleaningDelay", &CleanRoomEventTarget::cleaningDelay);
}

// The event is kept in the run's state and not in a target, so listeners can subscribe whether or
// not a room has any mess.
Event<Vec2, float>& CleanRoomEventTarget::OnVfxRequested() { return RunState<CleaningEffects>().onVfxRequested; }

// An incomplete status leaves the objects as they were authored. A missing clean look is logged,
// but the dirty one is hidden all the same.
void CleanRoomEventTarget::Initialize(StoryModuleStatus aStatus) const {
  if (aStatus != StoryModuleStatus::Complete) return;
  if (shouldReplaceSpriteWhenClean && cleanLook) cleanLook->SetActive(true);
  if (shouldReplaceSpriteWhenClean && !cleanLook) {
    Log::Error(
        "No replacement sprite defined for CleanRoomEventTarget. Uncheck \"Replace with Clean Version?\" if you just "
        "want to remove the object when 'clean'.");
  }
  dirtyLook->SetActive(false);
}

void CleanRoomEventTarget::SetCleanWithVFX() const {
  SetClean();
  // The dirty look is already hidden here; its children serve just as places and sizes for the
  // puffs.
  RequestPuffsBelow(*dirtyLook);
}

void CustomizeRoomEventTarget::Describe(Type<CustomizeRoomEventTarget> aType) {
  StoryEventTarget::Describe(aType);
  aType.Field("placeholder", &CustomizeRoomEventTarget::placeholder)
      .Field("zoomTarget", &CustomizeRoomEventTarget::zoomTarget)
      .Field("editButtonPosition", &CustomizeRoomEventTarget::editButtonPosition);
}

// SetOption pairs looks with options by position, so the two counts must match.
void CustomizeRoomEventTarget::Validate() const {
  StoryEventTarget::Validate();
  const auto lEvent = StoryDataSO::Load()->GetModuleBuId<CustomizeRoomEventDataSO>(eventSourceId);
  if (!lEvent || lEvent->options.size() != Looks().size()) {
    throw Error(fmt::format("\"{}\" needs one look for each option of its event", id));
  }
}

// With three looks, index 1 shows the second alone, and -1 hides all three and shows the
// placeholder. An index past the last look hides everything, placeholder included.
void CustomizeRoomEventTarget::SetOption(int aOptionIndex) const {
  if (placeholder) placeholder->SetActive(aOptionIndex < 0);
  int i = 0;
  for (const Ref<Object>& lLook : Looks()) lLook->SetActive(i++ == aOptionIndex);
}

std::vector<Ref<Object>> CustomizeRoomEventTarget::Looks() const {
  std::vector<Ref<Object>> lLooks = GetObject().Children();
  // The placeholder is a child too; left in, it would shift the index of the looks after it.
  std::erase(lLooks, placeholder);
  return lLooks;
}

Vec2 CustomizeRoomEventTarget::EditButtonPosition() const {
  // An authored position of 0, 0 still counts as authored, since only an empty optional falls
  // back. A zoom centred on 200, 300 then gives 200, 200.
  return editButtonPosition.value_or(zoomTarget.position + kDefaultEditButtonOffset);
}

void SocialMediaEventTarget::Describe(Type<SocialMediaEventTarget> aType) {
  StoryEventTarget::Describe(aType);
  aType.Field("cameraTargets", &SocialMediaEventTarget::cameraTargets);
}

void StoryEventWeakTarget::Describe(Type<StoryEventWeakTarget> aType) { aType.Field("id", &StoryEventWeakTarget::id); }

void StoryEventWeakTarget::OnCreate() {
  if (const auto lController = FindController(*this)) lController->SubscribeWeakTarget(*this);
}

void StoryEventWeakTarget::OnDestroy() {
  if (const auto lController = StoryController::Instance()) lController->UnsubscribeWeakTarget(*this);
}

void MannequinTarget::Describe(Type<MannequinTarget> aType) { StoryEventWeakTarget::Describe(aType); }

void MannequinTarget::SetMannequinTransformProperties(Object& aCharacter, const Object& aTarget) {
  const Ref<Object> lParent = aCharacter.Parent();
  // Scale is set relative to the parent, so the parent's world scale is divided out: a spot of
  // scale 0.5 under a parent of scale 2 gives 0.25, which comes to 0.5 in the world.
  aCharacter.SetScale(lParent ? aTarget.WorldScale() / lParent->WorldScale() : aTarget.WorldScale());
  aCharacter.SetWorldPosition(aTarget.WorldPosition());
}

void MannequinTarget::SetMannequinTransformProperties(Object& aCharacter) const {
  SetMannequinTransformProperties(aCharacter, GetObject());
}

}  // namespace zyla
