#include "tutorial/TutorialPanel.h"

#include <algorithm>
#include <cmath>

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

void TutorialPanel::KeepClearOf(const std::optional<Rect>& aAvoided) {
  constexpr float kMargin = 12;
  constexpr float kNarrowest = 200;
  Object& lBubble = textBoxAnimator->GetObject();
  if (!bubblePlacement) {
    bubblePlacement = lBubble.GetPlacement();
    textMargins = lBubble.Size() - bodyTextBox->GetObject().Size();
  }
  const Vec2 lTemplateSize = bubblePlacement->RectIn(lBubble.Parent()->LocalRect()).size;
  Vec2 lSize = lTemplateSize;
  Vec2 lAt = bubblePlacement->position;
  const Ref<Object> lScreen = GetObject().Parent();
  if (aAvoided && lScreen) {
    // In the layout's units, from the edge that the panel is anchored to.
    const Rect lScreenRect = lScreen->WorldRect();
    const float lScale = std::abs(lScreen->WorldScale().x);
    const bool lIsLeft = GetObject().GetPlacement().anchorMin.x < 0.5F;
    const float lRoom =
        (lIsLeft ? aAvoided->min.x - lScreenRect.min.x : lScreenRect.Max().x - aAvoided->Max().x) / lScale;
    const float lStandFromEdge =
        std::abs(lBubble.Parent()->Position().x) + (lIsLeft ? GetObject().Position().x : -GetObject().Position().x);
    lSize.x = std::clamp(lRoom - 2 * kMargin, kNarrowest, lTemplateSize.x);
    const float lLeast = kMargin + lSize.x / 2;
    const float lCenter = std::clamp(lStandFromEdge, lLeast, std::max(lLeast, lRoom - lLeast));
    lAt.x += (lCenter - lStandFromEdge) * (lIsLeft ? 1.0F : -1.0F);
    lSize.y = std::max(lSize.y, bodyTextBox->PreferredSize(lSize.x - textMargins.x).y + textMargins.y);
  }
  lBubble.SetSize(lSize);
  lBubble.SetPosition(lAt);
}

void TutorialPanel::SetCharacter(TutorialCharacterType aSpeaker) {
  if (std::exchange(speaker, aSpeaker) == aSpeaker) return;
  const Asset<Template>& lFigure = characters.At(aSpeaker);
  characterHolder->DestroyChildren();
  lFigure->Instantiate(characterHolder);
  nameText->SetText(lFigure->ShortName());
}

}  // namespace zyla
