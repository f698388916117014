/*
 * Keeps the one portrait texture and has AvatarPortraitCapture draw the rig into it. UpdateTexture
 * makes the texture on first use, shows it, and captures either the given rig or, once the story
 * is ready, the player's. The simple portrait takes no photos: it shows the shared texture and
 * makes its sprite anew after each capture.
 */
#include "story/portrait/UIAvatarPortrait.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "story/flow/StoryController.h"
#include "story/portrait/AvatarPortraitCapture.h"
#include "story/staging/MannequinPositionController.h"

namespace zyla {
namespace {

struct SharedPortrait {
  std::shared_ptr<Texture> texture;
};

// The rig's own size in this world, which the camera's view is laid out for wherever it stands in a scene.
constexpr float kMannequinWorldScale = 1;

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
  // The first portrait to get here sets the size, and later ones reuse the texture whatever their
  // own imageResolution says.
  if (!DisplayTexture()) RunState<SharedPortrait>().texture = std::make_shared<Texture>(imageResolution);
  imageDisplay->sprite = Sprite::FromTexture(DisplayTexture());
  if (aMannequinTransform) return Capture(aMannequinTransform);
  StoryController::WhenReady(this, &UIAvatarPortrait::CapturePlayer);
}

// Drops the texture for every portrait. A capture under way holds its own pointer to it and can
// still finish.
void UIAvatarPortrait::OnDestroy() { RunState<SharedPortrait>().texture.reset(); }

void UIAvatarPortrait::CapturePlayer() {
  const auto lRig =
      StoryController::Mannequins()->ForceGetMannequinForCharacterID(ZylaCharacter::ID::Player).As<Component>();
  if (!lRig) return Log::Warning("The story has no rig of the player to take a portrait of.");
  Capture(&lRig->GetObject());
}

void UIAvatarPortrait::Capture(const Ref<Object>& aMannequinTransform) const {
  // The camera goes to worldRenderPos and the rig is placed back from it by the offset. The
  // orthographic size is half the height in view, so a portrait height of 220 gives 110.
  AvatarPortraitCapture::TakePhoto(renderCamera, worldRenderPos, aMannequinTransform,
                                   worldRenderPos - cameraOffsetFromMannequin, worldSpacePortraitHeight * 0.5F,
                                   DisplayTexture(), kMannequinWorldScale);
}

void UIAvatarPortraitSimple::Describe(Type<UIAvatarPortraitSimple> aType) {
  aType.Field("rawImageDisplay", &UIAvatarPortraitSimple::rawImageDisplay);
}

void UIAvatarPortraitSimple::OnEnable() {
  // Photos taken while this was disabled raised no event here, so the current one is shown right
  // away.
  ShowPortrait();
  AvatarPortraitCapture::OnPhotoComplete().Add(this, &UIAvatarPortraitSimple::ShowPortrait);
}

void UIAvatarPortraitSimple::OnDisable() { AvatarPortraitCapture::OnPhotoComplete().Remove(this); }

void UIAvatarPortraitSimple::ShowPortrait() {
  // Before there is a texture the image keeps what it had.
  if (UIAvatarPortrait::DisplayTexture())
    rawImageDisplay->sprite = Sprite::FromTexture(UIAvatarPortrait::DisplayTexture());
}

}  // namespace zyla
