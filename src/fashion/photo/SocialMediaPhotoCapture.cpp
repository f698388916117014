/*
 * Renders a camera into a texture, keeps a copy of that as the photo, and encodes the photo as a
 * PNG at the size of a post. Initialize creates the three textures and has to come before
 * TakePhoto, which copies the camera's texture into the preview; encoding copies the preview into
 * the post-sized texture. Release drops them again.
 */
#include "fashion/photo/SocialMediaPhotoCapture.h"

#include <bit>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "state/records/SocialMediaSaveData.h"

namespace zyla {

void SocialMediaPhotoCapture::Describe(Type<SocialMediaPhotoCapture> aType) {
  aType.Field("resolution", &SocialMediaPhotoCapture::resolution).Field("camera", &SocialMediaPhotoCapture::camera);
}

void SocialMediaPhotoCapture::Initialize() {
  // The rounding comes first because two of the textures take their size from resolution.
  RoundResolutionUp();
  photoPreviewTexture = std::make_shared<Texture>(resolution);
  pngSaveTexture = std::make_shared<Texture>(Vec2Int{SocialMediaSaveData::TEX_SIZE, SocialMediaSaveData::TEX_SIZE});
  renderTexture = std::make_shared<Texture>(resolution);
  camera->target = renderTexture;
}

void SocialMediaPhotoCapture::Release() {
  photoPreviewTexture.reset();
  pngSaveTexture.reset();
  renderTexture.reset();
  // The camera's target is reset along with the members, so that the camera does not go on
  // pointing at the session's texture.
  if (camera) camera->target.reset();
}

void SocialMediaPhotoCapture::EnableCamera(float aOrthographicSize) const {
  camera->orthographicSize = aOrthographicSize;
  camera->SetEnabled(true);
}

void SocialMediaPhotoCapture::DisableCamera() const { camera->SetEnabled(false); }

void SocialMediaPhotoCapture::TakePhoto() const {
  camera->Render();
  photoPreviewTexture->CopyFrom(*renderTexture);
}

std::string SocialMediaPhotoCapture::EncodeCurrentPhotoToPNG() const {
  // The preview exists from Initialize to Release, so its presence tells whether a session is
  // open.
  if (!photoPreviewTexture) throw Error("There is no photo outside a photo session");
  pngSaveTexture->CopyFrom(*photoPreviewTexture);
  return pngSaveTexture->ToRgbPng();
}

void SocialMediaPhotoCapture::OnDestroy() {
  // A render texture that is still there means that Release was not called.
  if (!renderTexture) return;
  Log::Warning(
      "Destroying SocialMediaPhotoCapture component, but resources were not cleaned up beforehand.\n"
      "Always call Initialize before a photo session, and Release when finished.");
  Release();
}

void SocialMediaPhotoCapture::RoundResolutionUp() {
  // A side of 500 becomes 512, 512 stays, and 513 becomes 1024; rounding again in a later session
  // changes nothing.
  for (int* lSide : {&resolution.x, &resolution.y})
    *lSide = static_cast<int>(std::bit_ceil(static_cast<unsigned>(*lSide)));
}

}  // namespace zyla
