/*
 * Plays one dialogue line at a time. UpdateDisplay remembers the incoming line as pending and
 * closes the parts that differ from the line before; the close callback then runs OpenPendingLine,
 * which writes the text, opens the topic, places the portraits and lights the silhouettes. The
 * line last shown is kept as a copy and decides what closes, whose portrait is replaced and whose
 * silhouette goes out. Without one, the next line counts as the first of a fresh display. Closing
 * the display drops the pending line and that copy.
 */
#include "story/dialogue/UIDialogueHandler.h"

#include <algorithm>

#include "engine/Engine.h"
#include "fashion/characters/IMannequin.h"
#include "story/dialogue/DialogueParts.h"
#include "story/flow/StoryController.h"
#include "story/staging/MannequinPositionController.h"
#include "story/text/StoryLocalizationManager.h"

namespace zyla {
namespace {

using ZylaCharacter::ID;

// None is an empty side and the narrator speaks without a picture, so neither opens a frame or
// needs one closed.
bool HasPortrait(ID aCharacter) { return aCharacter != ID::None && aCharacter != ID::Narrator; }

bool IsNarrated(const LineData& aLine) { return aLine.SpeakerId() == ID::Narrator; }

void SetSilhouette(ID aCharacter, bool aIsSilhouette, float aDuration) {
  // Mannequins() reads from the instance, so this check has to come first.
  if (!StoryController::Instance()) return;
  MannequinPositionController& lStage = *StoryController::Mannequins();
  if (aIsSilhouette) {
    lStage.ActivateSilhouette(aCharacter, aDuration);
  } else {
    lStage.DeactivateSilhouette(aCharacter, aDuration);
  }
}

}  // namespace

void UIDialogueHandler::Describe(Type<UIDialogueHandler> aType) {
  using Self = UIDialogueHandler;
  OpenCloseComponentBase::Describe(aType);
  // Only the parts and containers are named here; the state of the running dialogue, such as
  // pendingLine and previousLine, is left out.
  aType.Field("characterLeft", &Self::characterLeft)
      .Field("textBoxLeft", &Self::textBoxLeft)
      .Field("characterRight", &Self::characterRight)
      .Field("textBoxRight", &Self::textBoxRight)
      .Field("textBoxNarrator", &Self::textBoxNarrator)
      .Field("topicBox", &Self::topicBox)
      .Field("characterDisplayLookup", &Self::characterDisplayLookup)
      .Field("inactiveCharacterRendererContainer", &Self::inactiveCharacterRendererContainer)
      .Field("inputBlocker", &Self::inputBlocker);
}

void UIDialogueHandler::UpdateDisplay(const Asset<DialogueSequenceEventDataSO>& aSequence,
                                      const LineData& aDialogueLine) {
  // Has to come before pendingLine is set below, since the clean-up clears it.
  if (!previousLine) CleanUpOpenCloseStates();
  // Holding the asset keeps alive the lines that pendingLine points into.
  currentSequence = aSequence;
  pendingLine = &aDialogueLine;
  CloseThenOpenLine(previousLine ? PartsThatChange(aDialogueLine) : Parts());
}

bool UIDialogueHandler::TryFinishTextReveal() {
  // The next line is still waiting for parts to close. Answering true uses up the tap, so the
  // caller does not step past a line nobody has seen.
  if (pendingLine) return true;
  for (const Ref<UIDialogueTextBox>& lBox : {textBoxLeft, textBoxRight, textBoxNarrator}) {
    if (!lBox->IsRevealingText()) continue;
    lBox->RevealAllText();
    return true;
  }
  return false;
}

bool UIDialogueHandler::CheckIsTransitioning() const {
  return std::ranges::any_of(AllParts(), &OpenCloseComponentBase::IsTransitioning);
}

void UIDialogueHandler::CleanUpOpenCloseStates() {
  pendingLine = nullptr;
  for (OpenCloseComponentBase* lPart : AllParts()) lPart->CloseImmediate();
}

// Worked out afresh from the parts on each update, so no opening or closing has to switch the
// blocker itself.
void UIDialogueHandler::Update() { inputBlocker->SetActive(CheckIsTransitioning()); }

void UIDialogueHandler::PrepareClose() {
  OpenCloseComponentBase::PrepareClose();
  // A part closed for the next line may still have OpenPendingLine waiting on it. With no pending
  // line that callback does nothing, and the display does not reopen while it closes.
  pendingLine = nullptr;
  for (OpenCloseComponentBase* lPart : AllParts()) lPart->Close();
  if (previousLine) {
    SetSilhouette(previousLine->characterRight.id, false, silhouetteDuration);
    SetSilhouette(previousLine->characterLeft.id, false, silhouetteDuration);
  }
  // Cleared only after the silhouettes above have used it. The next UpdateDisplay then starts from
  // closed parts.
  previousLine.reset();
}

void UIDialogueHandler::FinalizeClose() {
  OpenCloseComponentBase::FinalizeClose();
  // Pointers to the members, so that the exchange empties the members themselves and no display is
  // put away twice.
  for (ZylaCharacterDisplayData** lShown : {&currentCharacterDisplayLeft, &currentCharacterDisplayRight}) {
    if (*lShown) std::exchange(*lShown, nullptr)->RemoveDisplay(inactiveCharacterRendererContainer);
  }
  SetActive(false);
}

UIDialogueHandler::Parts UIDialogueHandler::AllParts() const {
  return {&*characterLeft, &*characterRight, &*textBoxLeft, &*textBoxRight, &*textBoxNarrator, &*topicBox};
}

// Lists what must close before aLine can open; needs a previousLine. The order matters, because
// CloseThenOpenLine waits for the first entry only. If the left speaker gives way to the right one
// and both portraits stay, the result is just textBoxLeft. Two narrated lines with the same
// portraits and topic give an empty list, and the new line opens at once.
UIDialogueHandler::Parts UIDialogueHandler::PartsThatChange(const LineData& aLine) const {
  const LineData& lLast = *previousLine;
  const bool lSameSpeaker = lLast.speaker == aLine.speaker && lLast.SpeakerId() == aLine.SpeakerId();
  // A side closes only if it showed somebody who is now gone or replaced: A to B and A to None
  // close it, None to A does not.
  const auto lLeaves = [](ID aBefore, ID aNow) { return HasPortrait(aBefore) && aBefore != aNow; };
  Parts lParts;
  if (!IsNarrated(lLast) && !lSameSpeaker)
    lParts.push_back(lLast.speaker == Speaker::Right ? &*textBoxRight : &*textBoxLeft);
  if (lLast.topicItemId != StoryItem::ID::None && lLast.topicItemId != aLine.topicItemId) lParts.push_back(&*topicBox);
  if (lLeaves(lLast.characterLeft.id, aLine.characterLeft.id)) lParts.push_back(&*characterLeft);
  if (lLeaves(lLast.characterRight.id, aLine.characterRight.id)) lParts.push_back(&*characterRight);
  if (IsNarrated(lLast) && !IsNarrated(aLine)) lParts.push_back(&*textBoxNarrator);
  return lParts;
}

// The closes are forced, so that the line is not lost to a part whose opening has yet to play.
void UIDialogueHandler::CloseThenOpenLine(const Parts& aParts) {
  if (aParts.empty()) return OpenPendingLine();
  for (OpenCloseComponentBase* lPart : aParts) lPart->Close({}, {}, true);
  // The topic box comes first only when no side text box closes, and it is waited for through its
  // own event.
  if (aParts.front() == &*topicBox) {
    topicBox->OnPutAway.AddOnce(this, &UIDialogueHandler::OpenPendingLine);
  } else {
    aParts.front()->OnCloseComplete.AddOnce(this, &UIDialogueHandler::OpenPendingLine);
  }
}

void UIDialogueHandler::OpenPendingLine() {
  // Two lines asked for in quick succession can leave two callbacks behind. The first opens the
  // newest line and the second finds nothing.
  if (!pendingLine) return;
  const LineData& lLine = *std::exchange(pendingLine, nullptr);
  ShowText(lLine);
  if (lLine.topicItemId != StoryItem::ID::None) {
    topicBox->SetTopic(lLine.topicItemId);
    topicBox->Open();
  }
  ShowPortraits(lLine);
  ShowSilhouettes(lLine);
  // Comes last, because ShowPortraits and ShowSilhouettes compare the new line with the old one.
  previousLine = lLine;
}

void UIDialogueHandler::ShowText(const LineData& aLine) const {
  const std::string lKey = Loc_Dialogue::GetLineKey(*currentSequence, aLine);
  const Ref<UIDialogueTextBox>& lSideBox = aLine.speaker == Speaker::Right ? textBoxRight : textBoxLeft;
  (IsNarrated(aLine) ? textBoxNarrator : lSideBox)
      ->Next(aLine.SpeakerId(), StoryLocalizationManager::GetTextForStoryModuleField(*currentSequence, lKey));
}

void UIDialogueHandler::ShowPortraits(const LineData& aLine) {
  const ZylaCharacterInfo* lLastLeft = previousLine ? &previousLine->characterLeft : nullptr;
  const ZylaCharacterInfo* lLastRight = previousLine ? &previousLine->characterRight : nullptr;
  ZylaCharacterDisplayData*& lLeft = currentCharacterDisplayLeft;
  ZylaCharacterDisplayData*& lRight = currentCharacterDisplayRight;
  // A newcomer takes the line's face and pose even when the last one on that side had the same.
  if (!lLastLeft || lLastLeft->id != aLine.characterLeft.id) {
    lLeft = ShowPortrait(*characterLeft, lLeft, aLine.characterLeft.id);
    lLastLeft = nullptr;
  }
  // Somebody who moved from right to left is now held by both pointers. With A on the right
  // before, and A left and B right now, the right side would otherwise put away the A that was
  // just placed on the left.
  if (lRight == lLeft) lRight = nullptr;
  if (!lLastRight || lLastRight->id != aLine.characterRight.id) {
    lRight = ShowPortrait(*characterRight, lRight, aLine.characterRight.id);
    lLastRight = nullptr;
  }
  if (lLeft && lLeft->Mannequin()) SetExpressionAndPose(*lLeft->Mannequin(), aLine.characterLeft, lLastLeft);
  if (lRight && lRight->Mannequin()) SetExpressionAndPose(*lRight->Mannequin(), aLine.characterRight, lLastRight);
}

// Puts away what the side showed, then shows aId in the frame. The result points into
// characterDisplayLookup, so that vector must not be resized while a side holds it. Null means the
// lookup has no entry for aId, though the frame may have opened.
ZylaCharacterDisplayData* UIDialogueHandler::ShowPortrait(UIDialogueCharacter& aFrame, ZylaCharacterDisplayData* aShown,
                                                          ID aId) {
  if (aShown) aShown->RemoveDisplay(inactiveCharacterRendererContainer);
  if (HasPortrait(aId)) aFrame.Open();
  const auto lFound = std::ranges::find(characterDisplayLookup, aId, &ZylaCharacterDisplayData::characterId);
  if (lFound == characterDisplayLookup.end()) return nullptr;
  lFound->SetDisplay(aFrame.displayContainer);
  return &*lFound;
}

void UIDialogueHandler::SetExpressionAndPose(IMannequin& aMannequin, const ZylaCharacterInfo& aCurrentCharacterInfo,
                                             const ZylaCharacterInfo* aPreviousCharacterInfo) {
  const ZylaCharacterInfo& lNow = aCurrentCharacterInfo;
  // Face and pose are compared separately, so a line that changes only the face does not restart
  // the pose. An override wins over the plain value.
  if (!lNow.CheckExpressionMatches(aPreviousCharacterInfo)) {
    lNow.HasExpressionOverride() ? aMannequin.SetExpression(lNow.expressionOverride)
                                 : aMannequin.SetExpression(lNow.expression);
  }
  if (!lNow.CheckPoseMatches(aPreviousCharacterInfo)) {
    lNow.HasPoseOverride() ? aMannequin.SetPose(lNow.poseOverride) : aMannequin.SetPose(lNow.pose);
  }
}

void UIDialogueHandler::ShowSilhouettes(const LineData& aLine) const {
  if (previousLine) {
    for (const ID lCharacter : {previousLine->characterLeft.id, previousLine->characterRight.id}) {
      // Ids combine as bits, so one test covers both sides. After A and B, a line with B alone
      // puts out A, while B stays lit even if it changed sides.
      const bool lStays = ZylaCharacter::Includes(aLine.characterLeft.id | aLine.characterRight.id, lCharacter);
      if (!lStays) SetSilhouette(lCharacter, false, silhouetteDuration);
    }
  }
  SetSilhouette(aLine.characterLeft.id, true, silhouetteDuration);
  SetSilhouette(aLine.characterRight.id, true, silhouetteDuration);
}

}  // namespace zyla
