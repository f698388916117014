// The camera with which the player takes a post's photo: choose a character, cycle their face and pose, shoot, and then
// retry or accept. Accepting only raises the shared flag; the story makes the post and closes the popup.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "shell/panels/OpenCloseComponentBase.h"
#include "state/records/Characters.h"

namespace zyla {

class BoolValueSO;
class Group;
class IMannequin;
class Image;
class SocialMediaPhotoCapture;
class Template;
class UISocialMediaCharacterPin;

class UISocialMediaPhotoPopup : public OpenCloseComponentBase {
 public:
  static void Describe(Type<UISocialMediaPhotoPopup> aType);

  // Opens it on whoever stands in the main camera's view.
  void OpenWithCharacterPins();
  std::string EncodeCurrentPhotoToPNG() const;

 protected:
  void OnDisable() override;
  void PrepareOpen() override;
  void PrepareClose() override;
  void FinalizeClose() override;

  Ref<SocialMediaPhotoCapture> photoCapture;
  ZylaCharacter::ID visibleCharacters = ZylaCharacter::ID::None;
  Ref<IMannequin> mannequin;

 private:
  static constexpr int defaultExpressionIndex = 0;
  static constexpr int defaultPoseIndex = 1;

  struct MannequinState {
    int expressionIndex = defaultExpressionIndex;
    int poseIndex = defaultPoseIndex;
    bool isIdleFallback = false;  // a pose has played out and left the character idle
  };

  void StartCamera() const;
  void InitializeCharacterPins();
  void AddPin(ZylaCharacter::ID aCharacter, Vec2 aViewportPoint);
  void SetCharacter(ZylaCharacter::ID aCharacter);
  void ListenForIdle(bool aListen);
  MannequinState& CurrentState();
  void SetExpressionAndPoseToDefault();
  void CycleExpression(int aStep);
  void CyclePose(int aStep);
  void HandleIdleStateEnter();
  void TakePhoto() const;
  void Accept() const;
  void ShowConfirmationMenu() const { SetConfirming(true); }
  void HideConfirmationMenu() const { SetConfirming(false); }
  void SetConfirming(bool aConfirming) const;

  Asset<BoolValueSO> isSocialMediaPostRequested;
  Asset<Template> pinTemplate;
  Ref<Object> expressionContainer;
  Ref<Object> poseContainer;
  Ref<Image> photoDisplay;
  Ref<Group> gridLinesGroup;
  Ref<Group> characterControlsGroup;
  Ref<Group> photoControlsGroup;
  Ref<Group> confirmationControlsGroup;
  Ref<Object> characterPinContainer;

  bool shouldInitializePins = false;
  std::vector<Ref<UISocialMediaCharacterPin>> characterPins;
  ZylaCharacter::ID currentCharacter = ZylaCharacter::ID::None;
  OrderedMap<ZylaCharacter::ID, MannequinState> currentPoseAndExpressionLookup;
};

}  // namespace zyla
