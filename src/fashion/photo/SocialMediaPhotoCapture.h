// Takes the square photos of the social feed with a camera of its own. A session is Initialize, any number of photos,
// and Release; the pictures exist only in between.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace zyla {

class Camera;
class Texture;

class SocialMediaPhotoCapture : public Component {
 public:
  static void Describe(Type<SocialMediaPhotoCapture> aType);

  void Initialize();
  void Release();

  void EnableCamera(float aOrthographicSize) const;
  void DisableCamera() const;

  void TakePhoto() const;
  // The last photo at the size that posts are stored in, as a PNG without alpha.
  std::string EncodeCurrentPhotoToPNG() const;

  const Ref<Camera>& GetCamera() const { return camera; }
  // The last photo, and what the camera sees now.
  const std::shared_ptr<Texture>& PhotoTexture() const { return photoPreviewTexture; }
  const std::shared_ptr<Texture>& VideoTexture() const { return renderTexture; }

 private:
  void OnDestroy() override;
  void RoundResolutionUp();

  Vec2Int resolution{512, 512};  // powers of two
  Ref<Camera> camera;
  std::shared_ptr<Texture> photoPreviewTexture;
  std::shared_ptr<Texture> pngSaveTexture;  // the photo at the size of a post, to encode
  std::shared_ptr<Texture> renderTexture;
};

}  // namespace zyla
