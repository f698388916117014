/*
 * Runs one photo session over the live story stage. Opening points the capture camera at the main
 * camera's view and, when pins were asked for, collects the characters in view; the chosen one
 * becomes mannequin, on which the cycling buttons act. A state per character holds indices into
 * the two tables below, and an idle event from the mannequin marks that its pose has played out.
 * SetConfirming switches between the live picture with its controls and the taken photo with the
 * confirmation controls. Closing relaxes the characters first and forgets who was visible
 * afterwards.
 */
#include "story/social/UISocialMediaPhotoPopup.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "fashion/characters/IMannequin.h"
#include "fashion/photo/SocialMediaPhotoCapture.h"
#include "foundation/values/ValueAssets.h"
#include "story/flow/StoryController.h"
#include "story/social/UISocialMediaCharacterPin.h"
#include "story/staging/MannequinPositionController.h"

namespace zyla {
namespace {

using ZylaCharacter::Expression;
using ZylaCharacter::ID;
using ZylaCharacter::Pose;

// The header's default indices point into these tables: 0 is Neutral here and 1 is Idle_01 among
// the poses, the same pair that Relax applies. Reordering either table means changing the defaults
// with it.
constexpr Expression expressions[] = {Expression::Neutral, Expression::Happy,    Expression::Sad,
                                      Expression::Angry,   Expression::Confused, Expression::Winking};
constexpr Pose poses[] = {Pose::Neutral, Pose::Idle_01,    Pose::Idle_02, Pose::POS_01, Pose::POS_02,
                          Pose::POS_03,  Pose::POS_04,     Pose::POS_05,  Pose::POS_06, Pose::POS_07,
                          Pose::NewTop,  Pose::NewBottoms, Pose::NewShoe};
// The IDs combine as bits, so one value can name several characters. These three get no pin and
// cannot be chosen.
constexpr ID kMallMannequins = ID::MallMannequinA | ID::MallMannequinB | ID::MallMannequinC;

// Steps round the table until an entry is accepted, and stays put when none is.
template <class Entry, int kCount, class Accept>
int StepToAccepted(const Entry (&aTable)[kCount], int aIndex, int aStep, Accept aAccept) {
  for (int i = 0; i < kCount; ++i) {
    // Adding kCount keeps the sum from going negative when stepping back: from 0 by -1 in a table
    // of six, (0 - 1 + 6) % 6 gives 5. This holds for steps down to -kCount.
    aIndex = (aIndex + aStep + kCount) % kCount;
    if (aAccept(aTable[aIndex])) break;
  }
  // After kCount refusals the index has come round to where it started, so the caller can store
  // the result either way.
  return aIndex;
}

// Accepts null because a character in visibleCharacters may no longer be on stage, in which case
// the lookup returns nothing.
void Relax(const Ref<IMannequin>& aMannequin) {
  if (!aMannequin) return;
  aMannequin->SetExpression(Expression::Neutral);
  aMannequin->SetPose(Pose::Idle_01);
}

// Alpha and input go together, so a group that has been faded out does not go on taking taps.
void ShowGroup(Group& aGroup, bool aShown) {
  aGroup.alpha = aShown ? 1 : 0;
  aGroup.blocksInput = aShown;
}

MannequinPositionController& Stage() { return *StoryController::Mannequins(); }

}  // namespace

void UISocialMediaPhotoPopup::Describe(Type<UISocialMediaPhotoPopup> aType) {
  using Self = UISocialMediaPhotoPopup;
  OpenCloseComponentBase::Describe(aType);
  aType.Field("photoCapture", &Self::photoCapture)
      .Field("isSocialMediaPostRequested", &Self::isSocialMediaPostRequested)
      .Field("pinTemplate", &Self::pinTemplate)
      .Field("expressionContainer", &Self::expressionContainer)
      .Field("poseContainer", &Self::poseContainer)
      .Field("photoDisplay", &Self::photoDisplay)
      .Field("gridLinesGroup", &Self::gridLinesGroup)
      .Field("characterControlsGroup", &Self::characterControlsGroup)
      .Field("photoControlsGroup", &Self::photoControlsGroup)
      .Field("confirmationControlsGroup", &Self::confirmationControlsGroup)
      .Field("characterPinContainer", &Self::characterPinContainer)
      .Action("CycleExpression", &Self::CycleExpression)
      .Action("CyclePose", &Self::CyclePose)
      .Action("TakePhoto", &Self::TakePhoto)
      .Action("AnimEvent_HandlePhotoFlashCover", &Self::ShowConfirmationMenu)
      .Action("HideConfirmationMenu", &Self::HideConfirmationMenu)
      .Action("Accept", &Self::Accept);
}

// The flag is consumed by the next PrepareOpen. A plain Open leaves it unset and keeps the
// mannequin already assigned, which the street goal popup relies on.
void UISocialMediaPhotoPopup::OpenWithCharacterPins() {
  shouldInitializePins = true;
  Open();
}

std::string UISocialMediaPhotoPopup::EncodeCurrentPhotoToPNG() const { return photoCapture->EncodeCurrentPhotoToPNG(); }

void UISocialMediaPhotoPopup::OnDisable() {
  // The display lets go of its picture before the capture releases what it holds.
  photoDisplay->sprite = nullptr;
  if (!photoCapture) return;
  photoCapture->Release();
  photoCapture->DisableCamera();
}

void UISocialMediaPhotoPopup::PrepareOpen() {
  OpenCloseComponentBase::PrepareOpen();
  // The camera comes first: HideConfirmationMenu asks the capture for its video texture, and the
  // pins are worked out through the capture's camera.
  StartCamera();
  HideConfirmationMenu();
  // Cleared before the pins are built, since InitializeCharacterPins selects a character and sets
  // this again. Without pins it stays None, and the single mannequin's state is kept under that
  // key.
  currentCharacter = ID::None;
  currentPoseAndExpressionLookup.Clear();
  if (std::exchange(shouldInitializePins, false)) InitializeCharacterPins();
  // With nobody to pose, the expression and pose buttons are hidden.
  expressionContainer->SetActive(static_cast<bool>(mannequin));
  poseContainer->SetActive(static_cast<bool>(mannequin));
  ListenForIdle(true);
  SetExpressionAndPoseToDefault();
}

void UISocialMediaPhotoPopup::PrepareClose() {
  OpenCloseComponentBase::PrepareClose();
  // Listening stops before the pose is reset, so that going idle on the way out is not recorded as
  // a pose that has ended.
  ListenForIdle(false);
  SetExpressionAndPoseToDefault();
}

void UISocialMediaPhotoPopup::FinalizeClose() {
  OpenCloseComponentBase::FinalizeClose();
  HideConfirmationMenu();
  SetActive(false);
  // Cleared only here because PrepareClose still needs the set to relax everyone in it.
  visibleCharacters = ID::None;
}

// Copies the main camera's position and orthographic size, so the photo starts from the framing
// the player already sees.
void UISocialMediaPhotoPopup::StartCamera() const {
  const Camera& lView = *Camera::Main();
  photoCapture->Initialize();
  photoCapture->GetCamera()->GetObject().SetWorldPosition(lView.GetObject().WorldPosition());
  photoCapture->EnableCamera(lView.orthographicSize);
}

void UISocialMediaPhotoPopup::InitializeCharacterPins() {
  const auto lInView = Stage().GetActiveCharactersInCamera(*photoCapture->GetCamera(), kMallMannequins);
  characterPinContainer->DestroyChildren();
  characterPins.clear();
  visibleCharacters = ID::None;
  mannequin = nullptr;
  if (lInView.empty()) return;
  for (const auto& lCharacter : lInView) {
    visibleCharacters = visibleCharacters | lCharacter.id;
    // A lone character gets no pin, as there is nothing to choose between, but is still selected
    // below.
    if (lInView.size() > 1) AddPin(lCharacter.id, lCharacter.viewportPoint);
  }
  // Selection follows the creation of the pins, so that SetCharacter can mark the right one as
  // selected.
  SetCharacter(lInView.front().id);
}

void UISocialMediaPhotoPopup::AddPin(ID aCharacter, Vec2 aViewportPoint) {
  const auto lPin = pinTemplate->Instantiate<UISocialMediaCharacterPin>(characterPinContainer);
  lPin->characterID = aCharacter;
  lPin->OnSelect.Add(this, &UISocialMediaPhotoPopup::SetCharacter);
  Placement& lPlace = lPin->GetObject().GetPlacement();
  // Both anchors take the head's viewport point, a fraction of the view. A head at (0.25, 0.5)
  // puts the pin a quarter of the way across the container and at half its height, so the
  // container has to cover the same area as the picture.
  lPlace.anchorMin = lPlace.anchorMax = aViewportPoint;
  characterPins.push_back(lPin);
}

void UISocialMediaPhotoPopup::SetCharacter(ID aCharacter) {
  // This detaches from the previous mannequin and so must run before the member is replaced.
  // Otherwise the old character's idle event would change the new character's state.
  ListenForIdle(false);
  mannequin = Stage().GetActiveMannequinForCharacterID(aCharacter);
  currentCharacter = aCharacter;
  ListenForIdle(true);
  for (const auto& lPin : characterPins) lPin->UpdateDisplay(lPin->characterID == currentCharacter);
}

void UISocialMediaPhotoPopup::ListenForIdle(bool aListen) {
  if (!mannequin) return;
  // Removing before adding keeps a single subscription even when called twice, as happens when
  // PrepareOpen follows SetCharacter.
  mannequin->OnIdleEnter().Remove(this);
  if (aListen) mannequin->OnIdleEnter().Add(this, &UISocialMediaPhotoPopup::HandleIdleStateEnter);
}

// Keyed by character, so going back to someone continues from the face and pose they were left
// with. The map has to add a default state for a new key, because PrepareOpen empties it.
UISocialMediaPhotoPopup::MannequinState& UISocialMediaPhotoPopup::CurrentState() {
  return currentPoseAndExpressionLookup[currentCharacter];
}

// The mannequin is relaxed apart from the visible set because it need not come from the stage: the
// street goal popup supplies its own. Only the current character's stored state is reset here; the
// others' are dropped by the Clear in PrepareOpen.
void UISocialMediaPhotoPopup::SetExpressionAndPoseToDefault() {
  CurrentState() = {};
  Relax(mannequin);
  for (const ID lCharacter : ZylaCharacter::IterateCharacters(visibleCharacters))
    Relax(Stage().GetActiveMannequinForCharacterID(lCharacter));
}

void UISocialMediaPhotoPopup::CycleExpression(int aStep) {
  if (!mannequin) return;
  int& lIndex = CurrentState().expressionIndex;
  // An expression that the mannequin refuses is passed over, and the index ends on the one it
  // accepted.
  lIndex = StepToAccepted(expressions, lIndex, aStep,
                          [this](Expression aExpression) { return mannequin->SetExpression(aExpression); });
}

void UISocialMediaPhotoPopup::CyclePose(int aStep) {
  if (!mannequin) return;
  MannequinState& lState = CurrentState();
  lState.poseIndex = StepToAccepted(poses, lState.poseIndex, aStep, [&](Pose aPose) {
    // Neutral is skipped, and so is Idle_01 when the character has already fallen back to idle,
    // since the tap would seem to do nothing. Stepping back from Idle_02 (2) in that state refuses
    // 1 and 0 and goes on to NewShoe (12).
    const bool lWouldNotShow = aPose == Pose::Neutral || (aPose == Pose::Idle_01 && lState.isIdleFallback);
    return !lWouldNotShow && mannequin->SetPose(aPose);
  });
  lState.isIdleFallback = false;
}

void UISocialMediaPhotoPopup::HandleIdleStateEnter() {
  // Idle after any pose but Idle_01 means the pose has run out. The index stays on that pose, so
  // the next step continues from there and not from the idle.
  CurrentState().isIdleFallback = poses[CurrentState().poseIndex] != Pose::Idle_01;
}

// The confirmation menu is not opened here. It waits for the AnimEvent_HandlePhotoFlashCover
// action, which Describe binds to ShowConfirmationMenu.
void UISocialMediaPhotoPopup::TakePhoto() const {
  animator->Play("PhotoFlash");
  photoCapture->TakePhoto();
}

void UISocialMediaPhotoPopup::Accept() const { isSocialMediaPostRequested->SetValue(true); }

void UISocialMediaPhotoPopup::SetConfirming(bool aConfirming) const {
  // Confirming shows the still photo, and otherwise the live video. Either texture may be missing,
  // and then the display is left without a sprite.
  const std::shared_ptr<Texture>& lPicture = aConfirming ? photoCapture->PhotoTexture() : photoCapture->VideoTexture();
  photoDisplay->sprite = lPicture ? Sprite::FromTexture(lPicture) : nullptr;
  for (const Ref<Group>& lGroup : {gridLinesGroup, characterControlsGroup, photoControlsGroup})
    ShowGroup(*lGroup, !aConfirming);
  ShowGroup(*confirmationControlsGroup, aConfirming);
  characterPinContainer->SetActive(!aConfirming);
}

}  // namespace zyla
