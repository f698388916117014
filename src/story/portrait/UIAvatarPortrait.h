// The player's portrait on the home screen. It is a photo of the story's own rig, kept in one texture that every
// portrait shares.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace zyla {

class Camera;
class Image;
class Texture;

class UIAvatarPortrait : public Component {
 public:
  static void Describe(Type<UIAvatarPortrait> aType);

  // Null before the first photo, and after the portrait that took it is gone.
  static const std::shared_ptr<Texture>& DisplayTexture();

  // Without a rig it takes the story's player, as soon as there is a story.
  void UpdateTexture(const Ref<Object>& aMannequinTransform = {});

 private:
  void OnDestroy() override;
  void CapturePlayer();
  void Capture(const Ref<Object>& aMannequinTransform) const;

  float worldSpacePortraitHeight = 220;
  Vec2Int imageResolution{256, 256};
  Vec2 worldRenderPos;
  Ref<Camera> renderCamera;
  Vec2 cameraOffsetFromMannequin;
  Ref<Image> imageDisplay;
};

// Shows the latest portrait whenever it is enabled, and each new one while it is.
class UIAvatarPortraitSimple : public Component {
 public:
  static void Describe(Type<UIAvatarPortraitSimple> aType);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ShowPortrait();

  Ref<Image> rawImageDisplay;
};

}  // namespace zyla
