/*
 * Decides which characters are on stage and where. Each character has a display record; showing
 * one moves its container under the active parent and fits it to a scene target, and hiding moves
 * it under the inactive parent for reuse. activeCharacters and activeTargets carry the same keys
 * and change together, and the queries, silhouettes and saving read from them. A story step goes
 * through TryUpdateMannequins, which clears the stage as the mode asks and then places the
 * characters.
 */
#include "story/staging/MannequinPositionController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "fashion/rig/MannequinController.h"
#include "state/PersistentGameData.h"
#include "story/scene/StoryEventTargets.h"

namespace zyla {
namespace {

// The container is what is sorted on stage, since a rig sets its own group's order whenever it is dressed.
void SortLike(const Object& aContainer, const Object& aTarget) {
  const Ref<SortingGroup> lOwn = aContainer.Get<SortingGroup>();
  const Ref<SortingGroup> lWanted = aTarget.Get<SortingGroup>();
  // A target without a sorting group gives order 0, so a container does not keep the order of its
  // previous place.
  if (lOwn) lOwn->order = lWanted ? lWanted->order : 0;
}

}  // namespace

void MannequinPositionController::Describe(Type<MannequinPositionController> aType) {
  using Self = MannequinPositionController;
  aType.Field("characterDisplayLookup", &Self::characterDisplayLookup)
      .Field("activeCharacterRendererContainer", &Self::activeCharacterRendererContainer)
      .Field("inactiveCharacterRendererContainer", &Self::inactiveCharacterRendererContainer)
      .Field("defaultPositionEasing", &Self::defaultPositionEasing)
      .Field("defaultZoomEasing", &Self::defaultZoomEasing)
      .Field("defaultDuration", &Self::defaultDuration)
      .Field("mannequinToOrthoScaleFactor", &Self::mannequinToOrthoScaleFactor)
      .Field("defaultMannequinVerticalOffsetFactor", &Self::defaultMannequinVerticalOffsetFactor);
}

// Hiding comes before showing, so a character named both in aCharactersToHide and in aTargets ends
// up on stage. The result is false if any placement failed, but the others are still carried out.
bool MannequinPositionController::TryUpdateMannequins(const Settings& aTargets,
                                                      const SceneTargetLookup& aSceneTargetLookup, ID aCharactersToHide,
                                                      MannequinClearType aClearMode, const Settings& aDefaultTargets) {
  Clear(aClearMode, aDefaultTargets);
  for (const ID lCharacter : IterateCharacters(aCharactersToHide)) HideMannequin(lCharacter);
  bool lAllShown = true;
  // Those whom the step sends off stay off, as they do when the story's progress is replayed.
  if (aClearMode == MannequinClearType::RoomDefaults) {
    for (const auto& lEntry : aDefaultTargets) {
      if (!Includes(aCharactersToHide, lEntry.characterId)) lAllShown &= TryShowMannequin(lEntry, aSceneTargetLookup);
    }
  }
  // The step's own targets come after the room defaults, so a character listed in both ends at the
  // step's target. With &= the call is made even after an earlier failure.
  for (const auto& lEntry : aTargets) lAllShown &= TryShowMannequin(lEntry, aSceneTargetLookup);
  return lAllShown;
}

// For RoomDefaults the regulars are spared here, since TryUpdateMannequins puts them back at their
// default targets next. Those it is also told to hide are taken off separately.
void MannequinPositionController::Clear(MannequinClearType aClearMode, const Settings& aDefaultTargets) {
  ID lRegulars = ID::None;
  for (const auto& lEntry : aDefaultTargets) lRegulars = lRegulars | lEntry.characterId;
  switch (aClearMode) {
    case MannequinClearType::Ignore:
      return;
    case MannequinClearType::RoomDefaults:
      return HideAllMannequins(lRegulars);
    case MannequinClearType::All:
      return HideAllMannequins();
    case MannequinClearType::AllExceptPlayer:
      return HideAllMannequins(ID::Player);
  }
  // Reached only by a value that none of the cases handles.
  throw Error("Mannequin clear mode not implemented: " + EnumName(aClearMode));
}

bool MannequinPositionController::TryShowMannequin(const MannequinTargetSettings& aSettings,
                                                   const SceneTargetLookup& aSceneTargetLookup) {
  ZylaCharacterDisplayData* lRecord = FindRecord(aSettings.characterId);
  const Ref<MannequinTarget>* lTarget = aSceneTargetLookup.Find(aSettings.targetId);
  if (!lRecord) Log::Error("Display data not found for mannequin: {}", aSettings.characterId);
  if (!lTarget) {
    Log::Error("Scene target not found for mannequin. Character id: {0} - Target id: {1}", aSettings.characterId,
               aSettings.targetId);
  }
  // Both lookups are checked and logged before this return, so one attempt reports both problems
  // and a failure leaves the stage unchanged.
  if (!lRecord || !lTarget) return false;

  lRecord->Initialize();
  // The world placement is kept through the change of parent, and the target then sets the final
  // one. The same steps serve a character already on stage, who is simply moved.
  lRecord->container->SetParent(activeCharacterRendererContainer, Keep::World);
  (*lTarget)->SetMannequinTransformProperties(*lRecord->TemplateInstance());
  SortLike(*lRecord->container, (*lTarget)->GetObject());
  if (const auto lRig = lRecord->Mannequin().As<MannequinController>()) lRig->MannequinInit();
  // IterateActiveCharacters looks up a target for every active character, so the two maps must be
  // filled together.
  activeCharacters[aSettings.characterId] = lRecord;
  activeTargets[aSettings.characterId] = aSettings.targetId;
  return true;
}

void MannequinPositionController::HideAllMannequins(ID aExemptions) {
  // Walks the keys and not the map itself, because HideMannequin removes entries along the way.
  for (const ID lCharacter : activeCharacters.Keys()) {
    if (!Includes(aExemptions, lCharacter)) HideMannequin(lCharacter);
  }
}

void MannequinPositionController::HideMannequin(ID aCharacter) {
  ZylaCharacterDisplayData* const* lOnStage = activeCharacters.Find(aCharacter);
  if (!lOnStage) return;
  // Or whoever leaves while speaking would come back dark.
  DeactivateSilhouette(aCharacter, 0);
  (*lOnStage)->container->SetParent(inactiveCharacterRendererContainer, Keep::World);
  // Removal comes last: DeactivateSilhouette finds the mannequin through activeCharacters and
  // would do nothing once the entry was gone, and lOnStage points into that same map.
  activeCharacters.Remove(aCharacter);
  activeTargets.Remove(aCharacter);
}

void MannequinPositionController::IterateActiveCharacters(
    const std::function<void(const std::string& aTargetId, ZylaCharacterDisplayData& aCharacter)>& aAction) const {
  for (const auto& [lCharacter, lRecord] : activeCharacters) aAction(activeTargets.At(lCharacter), *lRecord);
}

// Saves who is on stage as pairs of character and target id, filed under the chapter and room.
void MannequinPositionController::SaveToPeristentData(const std::string& aCurrentChapterId, RoomID aRoomId) const {
  PersistentGameData::Instance()->StoryData().SetRoomData(aCurrentChapterId, aRoomId, activeTargets);
}

// Gives null for anyone off stage, even if their record exists. ForceGetMannequinForCharacterID is
// the one that ignores the stage.
Ref<IMannequin> MannequinPositionController::GetActiveMannequinForCharacterID(ID aCharacter) {
  ZylaCharacterDisplayData* const* lOnStage = activeCharacters.Find(aCharacter);
  return lOnStage ? (*lOnStage)->Mannequin() : nullptr;
}

Ref<IMannequin> MannequinPositionController::ForceGetMannequinForCharacterID(ID aCharacter) {
  ZylaCharacterDisplayData* lRecord = FindRecord(aCharacter);
  if (!lRecord) return {};
  // Prepares the record without moving it on stage or adding it to the active maps.
  lRecord->Initialize();
  return lRecord->Mannequin();
}

std::optional<ZoomTarget> MannequinPositionController::GetZoomTargetForCharacterID(ID aCharacter) {
  // This check also initializes the record, so the template instance can be used below even for a
  // character who has not been on stage.
  if (!ForceGetMannequinForCharacterID(aCharacter)) return std::nullopt;
  const Object& lCharacter = *FindRecord(aCharacter)->TemplateInstance();
  const float lScale = lCharacter.Scale().y;
  // Offset and height grow with the character's scale. At scale 1.5, with an offset factor of 2
  // and an ortho factor of 3, the target lies 1.5 * 2 = 3 below the character's position and is 2
  // * 1.5 * 3 = 9 high.
  return ZoomTarget{.position = lCharacter.WorldPosition() - Vec2{0, defaultMannequinVerticalOffsetFactor * lScale},
                    .height = 2 * lScale * mannequinToOrthoScaleFactor,
                    .duration = defaultDuration,
                    .positionEasing = defaultPositionEasing,
                    .zoomEasing = defaultZoomEasing};
}

// A character counts as in view by the head alone, so one whose body shows but whose head is cut
// off is left out. The result keeps the order of activeCharacters, and the photo popup selects its
// first entry.
std::vector<MannequinPositionController::CharacterInView> MannequinPositionController::GetActiveCharactersInCamera(
    const Camera& aViewCamera, ID aExclusions) {
  std::vector<CharacterInView> lInView;
  for (const auto& [lCharacter, lRecord] : activeCharacters) {
    if (Includes(aExclusions, lCharacter)) continue;
    const Ref<Animator> lAnimator = lRecord->TemplateInstance()->GetInChildren<Animator>();
    const Ref<Object> lHead = lAnimator ? lAnimator->GetObject().Child("Head") : nullptr;
    // Without an animator, or a direct child of it named "Head", there is no point to test, and
    // the character is passed over.
    if (!lHead) continue;
    const Vec2 lPoint = aViewCamera.WorldToViewport(lHead->WorldPosition());
    // The lower edges belong to the view and the upper ones do not: (0, 0) is inside and (1, 0.5)
    // is outside.
    if (lPoint.x >= 0 && lPoint.x < 1 && lPoint.y >= 0 && lPoint.y < 1) lInView.push_back({lCharacter, lPoint});
  }
  return lInView;
}

// Has no effect on a character who is off stage.
void MannequinPositionController::ActivateSilhouette(ID aCharacterId, float aTransitionDuration) {
  if (const auto lOnStage = GetActiveMannequinForCharacterID(aCharacterId)) {
    lOnStage->ActivateSilhouette(aTransitionDuration);
  }
}

void MannequinPositionController::DeactivateSilhouette(ID aCharacterId, float aTransitionDuration) {
  if (const auto lOnStage = GetActiveMannequinForCharacterID(aCharacterId)) {
    lOnStage->DeactivateSilhouette(aTransitionDuration);
  }
}

// The pointer leads into characterDisplayLookup and is kept in activeCharacters, so the records
// must not be moved or removed while someone is on stage.
ZylaCharacterDisplayData* MannequinPositionController::FindRecord(ID aCharacter) {
  const auto lFound = std::ranges::find(characterDisplayLookup, aCharacter, &ZylaCharacterDisplayData::characterId);
  return lFound == characterDisplayLookup.end() ? nullptr : &*lFound;
}

}  // namespace zyla
