/*
 * Fills in the variables of a line and runs the boxes that show it. Next on a text box hides the
 * letters, sets the new text and then either starts the reveal or opens the box, whose
 * OnOpenComplete starts it. A reveal that runs out and one that is cut short both raise
 * OnTextRevealComplete, on which the narrator's box fades in its arrow. Handles to the running
 * reveal and fade let a later call stop them before they write over its values.
 */
#include "story/dialogue/DialogueParts.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "foundation/motion/Lerper.h"
#include "state/PersistentGameData.h"
#include "story/text/StoryLocalizationManager.h"

namespace zyla {
namespace {

constexpr float kArrowFadeSeconds = 0.5F;

constexpr char VAR_START_DELIMETER = '[';
constexpr char VAR_END_DELIMETER = ']';

// What a text variable becomes: the player's name, or a word that follows the player's pronouns.
struct TextVariableReplacement {
  std::string_view female;
  std::string_view nonBinary;
  std::string_view male;

  std::string GetTextForPronoun(PronounType aPronouns, const std::string& aPlayerName) const;
};

std::string GetPlayerNameWithColor(const std::string& aName) {
  // The color tags stay outside noparse, or they would be shown as letters instead of coloring the
  // name.
  return fmt::format("<color=#F13690><noparse>{}</noparse></color>", aName);
}

// The name has no words of its own.
std::string TextVariableReplacement::GetTextForPronoun(PronounType aPronouns, const std::string& aPlayerName) const {
  // An entry without a female form is taken for the player's name, so every pronoun entry must
  // have one. It is also the form used for any choice other than NonBinary and Male.
  if (female.empty()) return GetPlayerNameWithColor(aPlayerName);
  if (aPronouns == PronounType::NonBinary) return std::string(nonBinary);
  return std::string(aPronouns == PronounType::Male ? male : female);
}

// Names are matched whole and by case. The forms stand in the order of the struct's fields:
// female, non-binary, male.
constexpr std::pair<std::string_view, TextVariableReplacement> textVarReplacementLookup[] = {
    {"PLAYERNAME", {}},
    {"P_SUBJECT", {"she", "they", "he"}},
    {"P_SUBJECT-IS-ARE", {"she's", "they're", "he's"}},
    {"P_OBJECT", {"her", "them", "him"}},
    {"P_POSSESSIVE", {"hers", "theirs", "his"}},
    {"P_POSSESSIVE_PREP", {"her", "their", "his"}},
    {"P_REFLEXIVE", {"herself", "themself", "himself"}},
};

const TextVariableReplacement* FindTextVariable(std::string_view aName) {
  for (const auto& [lName, lReplacement] : textVarReplacementLookup) {
    if (lName == aName) return &lReplacement;
  }
  return nullptr;
}

}  // namespace

// One pass from the start: what a variable is replaced by is never read again, so brackets in a name stay as they are.
// A bracketed word that is no variable, and a bracket that is never closed, are left as written.
std::string FillTextVariables(std::string_view aText, const std::string& aPlayerName, PronounType aPronouns) {
  std::string lText;
  size_t p = 0;
  while (p < aText.size()) {
    const size_t lStart = aText.find(VAR_START_DELIMETER, p);
    const size_t lEnd = lStart == std::string_view::npos ? lStart : aText.find(VAR_END_DELIMETER, lStart + 1);
    // With no closing bracket after this one there is none for a later one either, so the rest is
    // copied as it stands below the loop.
    if (lEnd == std::string_view::npos) break;
    lText.append(aText.substr(p, lStart - p));
    // In "Hi [P_OBJECT]!" the brackets are at 3 and 12, so the name is the 8 characters from 4 on.
    // Reading goes on at 13, with the "!".
    const TextVariableReplacement* lVariable = FindTextVariable(aText.substr(lStart + 1, lEnd - lStart - 1));
    if (!lVariable) {
      lText.push_back(VAR_START_DELIMETER);
      // Steps over the one bracket only, so that a variable inside is still found: "[[PLAYERNAME]"
      // keeps its first bracket, and the second one starts the variable.
      p = lStart + 1;
      continue;
    }
    lText.append(lVariable->GetTextForPronoun(aPronouns, aPlayerName));
    p = lEnd + 1;
  }
  if (p < aText.size()) lText.append(aText.substr(p));
  return lText;
}

void UIDialogueCharacter::Describe(Type<UIDialogueCharacter> aType) {
  OpenCloseComponentBase::Describe(aType);
  aType.Field("displayContainer", &UIDialogueCharacter::displayContainer);
}

void UIDialogueTextBox::Describe(Type<UIDialogueTextBox> aType) {
  OpenCloseComponentBase::Describe(aType);
  aType.Field("revealedCharactersPerSecond", &UIDialogueTextBox::revealedCharactersPerSecond)
      .Field("nameField", &UIDialogueTextBox::nameField)
      .Field("textField", &UIDialogueTextBox::textField);
}

void UIDialogueTextBox::OnCreate() {
  OpenCloseComponentBase::OnCreate();
  OnOpenComplete.Add(this, &UIDialogueTextBox::StartTextReveal);
}

void UIDialogueTextBox::Next(ZylaCharacter::ID aCharacter, const std::string& aTextString) {
  const PersistentGameData& lPlayer = *PersistentGameData::Instance();
  // The old reveal has to stop first, or it would go on raising visibleCharacters for the new
  // text. Zero letters keep the line hidden while the box opens.
  reveal.Stop();
  textField->visibleCharacters = 0;
  // A character without a display name of its own is shown under the player's name. A box may do
  // without a name field.
  if (nameField) nameField->SetText(ZylaCharacter::DisplayName(aCharacter).value_or(lPlayer.playerName));
  SetDialogueText(aTextString);
  if (IsOpen()) {
    StartTextReveal();
  } else {
    Open();
  }
}

void UIDialogueTextBox::SetDialogueText(const std::string& aStringWithVariables) {
  const PersistentGameData& lPlayer = *PersistentGameData::Instance();
  textField->SetText(FillTextVariables(aStringWithVariables, lPlayer.playerName, lPlayer.pronounChoice));
}

void UIDialogueTextBox::StartTextReveal() {
  // Does nothing while a reveal runs or when all letters are out. An empty text has no letters to
  // reveal, so it raises no completion from here.
  if (textField->visibleCharacters < textField->CharacterCount() && !IsRevealingText()) reveal = StartRoutine(Reveal());
}

Routine UIDialogueTextBox::Reveal() {
  const int lCount = textField->CharacterCount();
  const double lStart = Time::Now();
  while (textField->visibleCharacters < lCount) {
    // Goes by the time elapsed, so the speed does not depend on the frame rate. At 50 a second,
    // 0.25 seconds give 12.5, rounded up to 13. The result may pass lCount, which ends the loop
    // just as well.
    textField->visibleCharacters =
        static_cast<int>(std::ceil((Time::Now() - lStart) * revealedCharactersPerSecond.Value()));
    co_await NextFrame();
  }
  // Cleared before the event, so that listeners see IsRevealingText as false and one that calls
  // Next has no running reveal to stop.
  reveal = {};
  OnTextRevealComplete.Raise();
}

void UIDialogueTextBox::RevealAllText() {
  // Stopping comes first, so the cut-off reveal cannot raise the completion a second time.
  reveal.Stop();
  textField->visibleCharacters = textField->CharacterCount();
  OnTextRevealComplete.Raise();
}

void UIDialogueNarratorTextBox::Describe(Type<UIDialogueNarratorTextBox> aType) {
  UIDialogueTextBox::Describe(aType);
  aType.Field("imageNextArrow", &UIDialogueNarratorTextBox::imageNextArrow)
      .Field("fadeEasingCurve", &UIDialogueNarratorTextBox::fadeEasingCurve);
}

void UIDialogueNarratorTextBox::OnCreate() {
  UIDialogueTextBox::OnCreate();
  OnTextRevealComplete.Add(this, &UIDialogueNarratorTextBox::HandleTextRevealComplete);
}

void UIDialogueNarratorTextBox::OnEnable() { imageNextArrow->color.a = 0; }

void UIDialogueNarratorTextBox::Next(ZylaCharacter::ID aCharacter, const std::string& aTextString) {
  UIDialogueTextBox::Next(aCharacter, aTextString);
  if (imageNextArrow->color.a > 0) FadeNextArrow(0, kArrowFadeSeconds);
}

void UIDialogueNarratorTextBox::HandleTextRevealComplete() { FadeNextArrow(1, kArrowFadeSeconds); }

void UIDialogueNarratorTextBox::FadeNextArrow(float aAlpha, float aDuration) {
  fade.Stop();
  fade = StartRoutine(FadeArrow(aAlpha, aDuration));
}

Routine UIDialogueNarratorTextBox::FadeArrow(float aAlpha, float aDuration) {
  // Starts from the alpha of the moment: an arrow caught at 0.4 on its way in fades from 0.4
  // without a jump.
  fadeLerper.BeginLerp(Lerper<float>::Eased(fadeEasingCurve.Value()), imageNextArrow->color.a, aAlpha, aDuration);
  while (fadeLerper.Lerping()) {
    co_await NextFrame();
    fadeLerper.UpdateLerp();
    imageNextArrow->color.a = fadeLerper.Current();
  }
  // Lands on the exact target even if the curve ends elsewhere or the loop never ran.
  imageNextArrow->color.a = aAlpha;
  fade = {};
}

void UIDialogueTopicBox::Describe(Type<UIDialogueTopicBox> aType) {
  OpenCloseComponentBase::Describe(aType);
  aType.Field("spriteLocator", &UIDialogueTopicBox::spriteLocator).Field("iconImage", &UIDialogueTopicBox::iconImage);
}

void UIDialogueTopicBox::SetTopic(StoryItem::ID aTopicId) const {
  iconImage->sprite = (*spriteLocator)[aTopicId];
  // A topic without a sprite turns the image off, so that no blank picture is drawn; the next
  // topic that has one turns it on again.
  iconImage->SetEnabled(iconImage->sprite != nullptr);
}

void UIDialogueTopicBox::FinalizeClose() {
  OpenCloseComponentBase::FinalizeClose();
  SetActive(false);
  // Must stay last: if SetActive(false) came after it, a box that a listener had just opened again
  // would be hidden.
  OnPutAway.Raise();
}

}  // namespace zyla
