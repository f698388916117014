// Takes the player's portrait with a rig borrowed from wherever it stands. The rig and the camera are set up at once,
// and the photo is taken the next time the engine draws that camera, after which everything is put back as it was.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace zyla {

class Camera;
class Object;
class Texture;

class AvatarPortraitCapture {
 public:
  // What a capture changes, to be put back after it.
  struct BufferedData {
    Ref<Camera> camera;
    Ref<Object> mannequinTransform;
    Ref<Object> originalMannequinParent;
    int originalMannequinSiblingIndex = 0;
    std::shared_ptr<Texture> originalTargetTexture;
    float originalOrthographicSize = 0;
    bool originalCameraEnabled = false;
    Vec2 originalCameraPos;
    Vec2 originalMannequinPos;
    Vec2 originalMannequinLocalScale;
    // Whether each camera stacked on the capture camera was enabled, by its object's number.
    std::unordered_map<int, bool> stackedCameraStateCache;
  };

  // After every capture, once the destination holds the new portrait.
  static Event<>& OnPhotoComplete();

  // A request made while another is waiting for its camera is taken when that one is done.
  static void TakePhoto(const Ref<Camera>& aPhotoCamera, Vec2 aCamWorldPos, const Ref<Object>& aMannequinTransform,
                        Vec2 aMannequinWorldPos, float aOrthographicSize,
                        const std::shared_ptr<Texture>& aDestinationTexture, float aMannequinWorldScale);

  static bool IsCapturing();
};

}  // namespace zyla
