// Shows the lines of a dialogue: a portrait and a text box on each side, the narrator's box and the topic's icon.
// Between two lines it closes just the parts that change, and opens the next line when the first of them has closed.
// Whoever has a portrait is drawn as a silhouette in the room.
#pragma once

#include <optional>
#include <vector>

#include "fashion/characters/ZylaCharacterDisplayData.h"
#include "shell/panels/OpenCloseComponentBase.h"
#include "story/data/StoryEvents.h"

namespace zyla {

class UIDialogueCharacter;
class UIDialogueTextBox;
class UIDialogueTopicBox;

class UIDialogueHandler : public OpenCloseComponentBase {
 public:
  static void Describe(Type<UIDialogueHandler> aType);

  // aDialogueLine is one of aSequence's own lines, not a copy.
  void UpdateDisplay(const Asset<DialogueSequenceEventDataSO>& aSequence, const LineData& aDialogueLine);
  // Completes the line that is being written, or waits for one that is still on its way. False when the line is whole.
  bool TryFinishTextReveal();
  bool CheckIsTransitioning() const;
  void CleanUpOpenCloseStates();

 private:
  using Parts = std::vector<OpenCloseComponentBase*>;

  static constexpr float silhouetteDuration = 0.4F;

  void Update() override;
  void PrepareClose() override;
  void FinalizeClose() override;

  Parts AllParts() const;
  Parts PartsThatChange(const LineData& aLine) const;
  void CloseThenOpenLine(const Parts& aParts);
  void OpenPendingLine();
  void ShowText(const LineData& aLine) const;
  void ShowPortraits(const LineData& aLine);
  ZylaCharacterDisplayData* ShowPortrait(UIDialogueCharacter& aFrame, ZylaCharacterDisplayData* aShown,
                                         ZylaCharacter::ID aId);
  static void SetExpressionAndPose(IMannequin& aMannequin, const ZylaCharacterInfo& aCurrentCharacterInfo,
                                   const ZylaCharacterInfo* aPreviousCharacterInfo);
  void ShowSilhouettes(const LineData& aLine) const;

  Ref<UIDialogueCharacter> characterLeft;
  Ref<UIDialogueTextBox> textBoxLeft;
  Ref<UIDialogueCharacter> characterRight;
  Ref<UIDialogueTextBox> textBoxRight;
  Ref<UIDialogueTextBox> textBoxNarrator;
  Ref<UIDialogueTopicBox> topicBox;
  std::vector<ZylaCharacterDisplayData> characterDisplayLookup;
  Ref<Object> inactiveCharacterRendererContainer;
  Ref<Object> inputBlocker;

  Asset<DialogueSequenceEventDataSO> currentSequence;
  const LineData* pendingLine = nullptr;  // of currentSequence, while the last line's parts close
  std::optional<LineData> previousLine;
  ZylaCharacterDisplayData* currentCharacterDisplayLeft = nullptr;
  ZylaCharacterDisplayData* currentCharacterDisplayRight = nullptr;
};

}  // namespace zyla
