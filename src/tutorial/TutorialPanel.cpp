#include "tutorial/TutorialPanel.h"

#include "engine/Engine.h"
#include "engine/render/Text.h"

namespace zyla {

void TutorialPanel::Describe(Type<TutorialPanel> aType) {
  using Self = TutorialPanel;
  aType.Field("panelAnimator", &Self::panelAnimator)
      .Field("textBoxAnimator", &Self::textBoxAnimator)
      .Field("bodyTextBox", &Self::bodyTextBox)
      .Field("nameText", &Self::nameText)
      .Field("tapToContinueText", &Self::tapToContinueText)
      .Field("characterHolder", &Self::characterHolder)
      .Field("characters", &Self::characters);
}

void TutorialPanel::Show(TutorialCharacterType aSpeaker, const std::string& aText, Vec2 aOffset) {
  if (aSpeaker == TutorialCharacterType::NONE) return Hide();
  SetCharacter(aSpeaker);
  GetObject().SetPosition(aOffset);
  bodyTextBox->SetText(aText);
  panelAnimator->SetBool("show", true);
  textBoxAnimator->SetTrigger("pop");
}

void TutorialPanel::Hide() const { panelAnimator->SetBool("show", false); }

void TutorialPanel::ShowTapToContinue(bool aShown) const { tapToContinueText->SetActive(aShown); }

void TutorialPanel::SetCharacter(TutorialCharacterType aSpeaker) {
  if (std::exchange(speaker, aSpeaker) == aSpeaker) return;
  const Asset<Template>& lFigure = characters.At(aSpeaker);
  characterHolder->DestroyChildren();
  lFigure->Instantiate(characterHolder);
  nameText->SetText(lFigure->ShortName());
}

}  // namespace zyla
