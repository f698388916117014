// The parts of the dialogue display, each of which opens and closes by itself.
#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "foundation/motion/Lerper.h"
#include "foundation/values/VariableReference.h"
#include "shell/panels/OpenCloseComponentBase.h"
#include "state/records/Characters.h"
#include "story/data/StoryTerms.h"

namespace zyla {

class Image;
class Text;
class TopicItemSpriteLocatorSO;

// Fills in [PLAYERNAME] and the pronoun variables. Anything else in brackets stays as written.
std::string FillTextVariables(std::string_view aText, const std::string& aPlayerName, PronounType aPronouns);

class UIDialogueCharacter : public OpenCloseComponentBase {
 public:
  static void Describe(Type<UIDialogueCharacter> aType);

  Ref<Object> displayContainer;
};

// Writes a line letter by letter, once it has opened.
class UIDialogueTextBox : public OpenCloseComponentBase {
 public:
  static void Describe(Type<UIDialogueTextBox> aType);

  virtual void Next(ZylaCharacter::ID aCharacter, const std::string& aTextString);
  // With the player's name and pronouns in place of the variables.
  void SetDialogueText(const std::string& aStringWithVariables);
  bool IsRevealingText() const { return reveal.IsRunning(); }
  void RevealAllText();

  Event<> OnTextRevealComplete;

 protected:
  void OnCreate() override;

 private:
  void StartTextReveal();
  Routine Reveal();

  IntReference revealedCharactersPerSecond{50};
  Ref<Text> nameField;
  Ref<Text> textField;
  RoutineHandle reveal;
};

// Shows its arrow only while the whole line can be read.
class UIDialogueNarratorTextBox : public UIDialogueTextBox {
 public:
  static void Describe(Type<UIDialogueNarratorTextBox> aType);

  void Next(ZylaCharacter::ID aCharacter, const std::string& aTextString) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void HandleTextRevealComplete();
  void FadeNextArrow(float aAlpha, float aDuration);
  Routine FadeArrow(float aAlpha, float aDuration);

  Ref<Image> imageNextArrow;
  AnimationCurveReference fadeEasingCurve;
  Lerper<float> fadeLerper{true};  // a new fade starts from wherever the last one got to
  RoutineHandle fade;
};

class UIDialogueTopicBox : public OpenCloseComponentBase {
 public:
  static void Describe(Type<UIDialogueTopicBox> aType);

  void SetTopic(StoryItem::ID aTopicId) const;

  // Raised when it has closed and put itself away, so that a listener may open it again.
  Event<> OnPutAway;

 private:
  void FinalizeClose() override;

  Asset<TopicItemSpriteLocatorSO> spriteLocator;
  Ref<Image> iconImage;
};

}  // namespace zyla
