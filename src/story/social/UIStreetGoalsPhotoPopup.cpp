/*
 * Stages the photo in a scene of its own instead of on the story's stage. Initialize hands over
 * the goal and the player's mannequin and must come before each opening, because FinalizeClose
 * drops the goal. PrepareOpen lets the base class start the session, then builds the backdrop and
 * any prop and fits player and camera to the backdrop's named children. Both scenery objects live
 * until the popup closes or is prepared again.
 */
#include "story/social/UIStreetGoalsPhotoPopup.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "fashion/photo/SocialMediaPhotoCapture.h"
#include "fashion/rig/MannequinController.h"
#include "story/data/Goals.h"

namespace zyla {

void UIStreetGoalsPhotoPopup::Describe(Type<UIStreetGoalsPhotoPopup> aType) {
  UISocialMediaPhotoPopup::Describe(aType);
  aType.Field("playerMannequin", &UIStreetGoalsPhotoPopup::playerMannequin)
      .Field("streetSceneContainer", &UIStreetGoalsPhotoPopup::streetSceneContainer)
      .Field("backdropContainer", &UIStreetGoalsPhotoPopup::backdropContainer);
}

// Sets the base class's members directly, in place of the pins that would otherwise choose a
// character.
void UIStreetGoalsPhotoPopup::Initialize(Asset<StreetGoalDataSO> aStreetGoal) {
  dataAsset = std::move(aStreetGoal);
  visibleCharacters = ZylaCharacter::ID::Player;
  mannequin = playerMannequin;
  playerMannequin->MannequinInit();
}

void UIStreetGoalsPhotoPopup::PrepareOpen() {
  streetSceneContainer->SetActive(true);
  // The base class first aims the camera at the main view, so FrameCamera has to run after it or
  // its framing would be overwritten.
  UISocialMediaPhotoPopup::PrepareOpen();
  RemoveScenery();
  // PlacePlayer and FrameCamera both search this instance for their anchors, so it must exist
  // before they run.
  backdropInstance = dataAsset->backdropTemplate->Instantiate(backdropContainer);
  PlaceProp();
  PlacePlayer();
  FrameCamera();
  Log::Info("Is player mannequin active = {}", playerMannequin->IsActive() ? "True" : "False");
}

void UIStreetGoalsPhotoPopup::FinalizeClose() {
  UISocialMediaPhotoPopup::FinalizeClose();
  streetSceneContainer->SetActive(false);
  RemoveScenery();
  dataAsset = nullptr;
}

// A goal of an unknown kind still gets its photo, without which the story could not go on.
void UIStreetGoalsPhotoPopup::PlaceProp() {
  const StreetGoalType lType = dataAsset->goalType;
  // These two kinds have no prop.
  if (lType == StreetGoalType::Casual || lType == StreetGoalType::Focus) return;
  if (lType != StreetGoalType::Grabbable)
    return Log::Error("Street goal UI not implemented for type: {}", EnumName(lType));
  Object& lRig = playerMannequin->GetObject();
  const std::string& lAnchorName = dataAsset->grabbableAnchorName;
  // The named anchor may be the rig itself, so its own name is compared before its descendants are
  // searched.
  const Ref<Object> lAnchor = lRig.Name() == lAnchorName ? Ref(&lRig) : lRig.Descendant(lAnchorName);
  grabbableItemInstance = dataAsset->grabbableTemplate->Instantiate(lAnchor);
  grabbableItemInstance->SetScale(1);
}

void UIStreetGoalsPhotoPopup::PlacePlayer() const {
  const Object& lAnchor = BackdropPart("Player Anchor");
  Object& lRig = playerMannequin->GetObject();
  lRig.SetWorldPosition(lAnchor.WorldPosition());
  // Dividing by the parent's world scale turns the anchor's world scale into a local one: an
  // anchor at 0.5 under a parent at 2 gives 0.25, which shows as 0.5 again.
  lRig.SetScale(lAnchor.WorldScale() / lRig.Parent()->WorldScale());
}

// The camera goes to the centre of the rectangle and takes half its height as orthographic size.
// With min (2, 1) and size (4, 6) that is (4, 4) and 3. The rectangle's width affects only the
// centre.
void UIStreetGoalsPhotoPopup::FrameCamera() const {
  const Rect lBounds = BackdropPart("Photo Bounds").WorldRect();
  photoCapture->GetCamera()->GetObject().SetWorldPosition(lBounds.min + lBounds.size / 2);
  photoCapture->EnableCamera(lBounds.size.y / 2);
}

// A missing part throws, naming the goal and the part, so callers can use the reference without a
// check.
Object& UIStreetGoalsPhotoPopup::BackdropPart(const char* aName) const {
  const Ref<Object> lPart = backdropInstance->Descendant(aName);
  if (!lPart) throw Error(fmt::format("The backdrop of \"{}\" has no \"{}\"", dataAsset->displayName, aName));
  return *lPart;
}

// Either object may be absent, for instance the prop of a goal that has none.
void UIStreetGoalsPhotoPopup::RemoveScenery() {
  if (backdropInstance) backdropInstance->Destroy();
  if (grabbableItemInstance) grabbableItemInstance->Destroy();
}

}  // namespace zyla
