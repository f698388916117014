/*
 * Borrows a camera and a rig for one drawn picture and copies it into the destination texture.
 * TakePhoto records their state, sets them up and leaves the rest to a callback on the camera's
 * next render, which copies, restores and finishes. The state kept for the run holds the camera in
 * use, which marks a capture as under way, and the requests that came in meanwhile. Finishing
 * announces the photo and then turns to the next request.
 */
#include "story/portrait/AvatarPortraitCapture.h"

#include <deque>
#include <functional>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "fashion/rig/MannequinController.h"

namespace zyla {
namespace {

struct Captures {
  Event<> onPhotoComplete;
  // The camera of the capture under way. One that went before it drew has taken its capture with it.
  Ref<Camera> camera;
  // Requests in order of arrival, each with its own copy of the arguments.
  std::deque<std::function<void()>> waiting;
};

Captures& State() { return RunState<Captures>(); }

void Restore(const AvatarPortraitCapture::BufferedData& aData) {
  if (const Ref<Camera>& lCamera = aData.camera) {
    for (const Ref<Camera>& lStacked : lCamera->stack) {
      if (!lStacked) continue;
      // Looked up by object number, so a camera that joined the stack during the capture is left
      // as it is.
      if (const auto lWas = aData.stackedCameraStateCache.find(lStacked->GetObject().Id());
          lWas != aData.stackedCameraStateCache.end())
        lStacked->SetEnabled(lWas->second);
    }
    lCamera->GetObject().SetWorldPosition(aData.originalCameraPos);
    lCamera->orthographicSize = aData.originalOrthographicSize;
    lCamera->target = aData.originalTargetTexture;
    lCamera->SetEnabled(aData.originalCameraEnabled);
  }
  if (const Ref<Object>& lRig = aData.mannequinTransform) {
    // The parent comes first: the sibling index counts within that parent, and the scale was read
    // while the rig stood under it.
    lRig->SetParent(aData.originalMannequinParent, Keep::World);
    lRig->SetSiblingIndex(aData.originalMannequinSiblingIndex);
    lRig->SetWorldPosition(aData.originalMannequinPos);
    lRig->SetScale(aData.originalMannequinLocalScale);
  }
}

void Finish() {
  // Cleared before the event, so that a listener finds no capture under way and can ask for a
  // photo at once.
  State().camera = {};
  State().onPhotoComplete.Raise();
  // If a listener has just started a capture, the queue waits for that one to finish.
  if (AvatarPortraitCapture::IsCapturing() || State().waiting.empty()) return;
  const std::function<void()> lNext = std::move(State().waiting.front());
  // Taken off the queue before it runs, as it calls TakePhoto, which works on the same state.
  State().waiting.pop_front();
  lNext();
}

}  // namespace

Event<>& AvatarPortraitCapture::OnPhotoComplete() { return State().onPhotoComplete; }

bool AvatarPortraitCapture::IsCapturing() { return static_cast<bool>(State().camera); }

void AvatarPortraitCapture::TakePhoto(const Ref<Camera>& aPhotoCamera, Vec2 aCamWorldPos,
                                      const Ref<Object>& aMannequinTransform, Vec2 aMannequinWorldPos,
                                      float aOrthographicSize, const std::shared_ptr<Texture>& aDestinationTexture,
                                      float aMannequinWorldScale) {
  // A second borrowing would take the rig's place at the portrait's spot for its own, and so never bring it home.
  if (IsCapturing()) {
    State().waiting.emplace_back([=] {
      // The camera or the rig may have gone while the request waited, so both are checked when its
      // turn comes.
      if (aPhotoCamera && aMannequinTransform)
        TakePhoto(aPhotoCamera, aCamWorldPos, aMannequinTransform, aMannequinWorldPos, aOrthographicSize,
                  aDestinationTexture, aMannequinWorldScale);
    });
    return;
  }
  Camera& lCamera = *aPhotoCamera;
  Object& lRig = *aMannequinTransform;

  // Everything is read before the first change below, since these values are what Restore puts
  // back.
  BufferedData lData{.camera = aPhotoCamera,
                     .mannequinTransform = aMannequinTransform,
                     .originalMannequinParent = lRig.Parent(),
                     .originalMannequinSiblingIndex = lRig.SiblingIndex(),
                     .originalTargetTexture = lCamera.target,
                     .originalOrthographicSize = lCamera.orthographicSize,
                     .originalCameraEnabled = lCamera.IsEnabled(),
                     .originalCameraPos = lCamera.GetObject().WorldPosition(),
                     .originalMannequinPos = lRig.WorldPosition(),
                     .originalMannequinLocalScale = lRig.Scale()};
  // Without a parent, the scale set below is the rig's scale in the world, whatever it stood under
  // before.
  lRig.SetParent({}, Keep::World);
  for (const Ref<Camera>& lStacked : lCamera.stack) {
    if (!lStacked) continue;
    lData.stackedCameraStateCache[lStacked->GetObject().Id()] = lStacked->IsEnabled();
    // Turns off the cameras stacked on this one for the shot, but not the capture camera itself if
    // its own stack lists it.
    lStacked->SetEnabled(lStacked.Get() == &lCamera);
  }

  lCamera.GetObject().SetWorldPosition(aCamWorldPos);
  lCamera.orthographicSize = aOrthographicSize;
  lRig.SetWorldPosition(aMannequinWorldPos);
  lRig.SetScale(aMannequinWorldScale);
  if (const auto lMannequin = lRig.GetInChildren<MannequinController>(Search::IncludeInactive))
    lMannequin->MannequinInit();

  // Drawn into a picture of its own, so that the portrait shown never holds half a frame.
  const auto lPicture = std::make_shared<Texture>(aDestinationTexture->Size());
  lCamera.target = lPicture;
  lCamera.SetEnabled(true);
  State().camera = aPhotoCamera;
  // Runs for one render only. The callback holds its own copies of the saved state and both
  // textures, so they last until then.
  lCamera.onRendered.AddOnce(&lCamera, [lData, lPicture, aDestinationTexture] {
    aDestinationTexture->CopyFrom(*lPicture);
    // Has to come before Finish, which may start the next capture and would record the borrowed
    // places as the original ones.
    Restore(lData);
    Finish();
  });
}

}  // namespace zyla
