#include "story/portrait/UIAvatarPortrait.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "fashion/rig/MannequinController.h"
#include "story/flow/StoryController.h"
#include "story/staging/MannequinPositionController.h"

namespace zyla {
namespace {

struct SharedPortrait {
  std::shared_ptr<Texture> texture;
};

// Takes a rig out of its place, wherever that is and whether or not it shows there, and puts it back at its end.
class BorrowedRig {
 public:
  explicit BorrowedRig(const Ref<Object>& aRig)
      : rig(aRig), parent(aRig->Parent()), siblingIndex(aRig->SiblingIndex()), placement(aRig->GetPlacement()) {
    rig->SetParent({});
  }
  BorrowedRig(const BorrowedRig&) = delete;
  BorrowedRig& operator=(const BorrowedRig&) = delete;
  ~BorrowedRig() {
    rig->SetParent(parent);
    rig->SetSiblingIndex(siblingIndex);
    rig->GetPlacement() = placement;
  }

 private:
  Ref<Object> rig;
  Ref<Object> parent;
  int siblingIndex;
  Placement placement;
};

}  // namespace

void UIAvatarPortrait::Describe(Type<UIAvatarPortrait> aType) {
  aType.Field("worldSpacePortraitHeight", &UIAvatarPortrait::worldSpacePortraitHeight)
      .Field("imageResolution", &UIAvatarPortrait::imageResolution)
      .Field("worldRenderPos", &UIAvatarPortrait::worldRenderPos)
      .Field("renderCamera", &UIAvatarPortrait::renderCamera)
      .Field("cameraOffsetFromMannequin", &UIAvatarPortrait::cameraOffsetFromMannequin)
      .Field("imageDisplay", &UIAvatarPortrait::imageDisplay);
}

const std::shared_ptr<Texture>& UIAvatarPortrait::DisplayTexture() { return RunState<SharedPortrait>().texture; }

void UIAvatarPortrait::UpdateTexture(const Ref<Object>& aMannequinTransform) {
  if (!DisplayTexture()) RunState<SharedPortrait>().texture = std::make_shared<Texture>(imageResolution);
  imageDisplay->sprite = Sprite::FromTexture(DisplayTexture());
  if (aMannequinTransform) return Capture(aMannequinTransform);
  StoryController::WhenReady(this, &UIAvatarPortrait::CapturePlayer);
}

void UIAvatarPortrait::OnDestroy() { RunState<SharedPortrait>().texture.reset(); }

void UIAvatarPortrait::CapturePlayer() {
  const auto lRig =
      StoryController::Mannequins()->ForceGetMannequinForCharacterID(ZylaCharacter::ID::Player).As<Component>();
  if (!lRig) return Log::Warning("The story has no rig of the player to take a portrait of.");
  Capture(&lRig->GetObject());
}

void UIAvatarPortrait::Capture(const Ref<Object>& aMannequinTransform) const {
  const BorrowedRig lBorrowed(aMannequinTransform);
  aMannequinTransform->GetPlacement() = {.position = worldRenderPos - cameraOffsetFromMannequin};
  if (const auto lRig = aMannequinTransform->GetInChildren<MannequinController>(Search::IncludeInactive))
    lRig->MannequinInit();
  renderCamera->GetObject().SetWorldPosition(worldRenderPos);
  renderCamera->orthographicSize = worldSpacePortraitHeight / 2;
  renderCamera->target = DisplayTexture();
  renderCamera->Render();
  renderCamera->target.reset();
}

void UIAvatarPortraitSimple::Describe(Type<UIAvatarPortraitSimple> aType) {
  aType.Field("rawImageDisplay", &UIAvatarPortraitSimple::rawImageDisplay);
}

void UIAvatarPortraitSimple::OnEnable() {
  if (UIAvatarPortrait::DisplayTexture())
    rawImageDisplay->sprite = Sprite::FromTexture(UIAvatarPortrait::DisplayTexture());
}

}  // namespace zyla
