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
  RememberBubble();
  Object& lBubble = textBoxAnimator->GetObject();
  const Vec2 lTemplateSize = bubblePlacement->RectIn(lBubble.Parent()->LocalRect()).size;
  Vec2 lSize = lTemplateSize;
  Vec2 lAt = bubblePlacement->position;
  const Ref<Object> lScreen = GetObject().Parent();
  if (aAvoided && lScreen) {
    const Rect lScreenRect = lScreen->WorldRect();
    const float lScale = std::abs(lScreen->WorldScale().x);
    const bool lIsLeft = IsLeft();
    const float lRoom =
        (lIsLeft ? aAvoided->min.x - lScreenRect.min.x : lScreenRect.Max().x - aAvoided->Max().x) / lScale;
    const float lStandFromEdge = StandFromEdge(GetObject().Position());
    lSize.x = std::clamp(lRoom - 2 * kMargin, kNarrowest, lTemplateSize.x);
    const float lLeast = kMargin + lSize.x / 2;
    const float lCenter = std::clamp(lStandFromEdge, lLeast, std::max(lLeast, lRoom - lLeast));
    lAt.x += (lCenter - lStandFromEdge) * (lIsLeft ? 1.0F : -1.0F);
    lSize.y = std::max(lSize.y, bodyTextBox->PreferredSize(lSize.x - textMargins.x).y + textMargins.y);
  }
  lBubble.SetSize(lSize);
  lBubble.SetPosition(lAt);
}

Rect TutorialPanel::ReachAt(Vec2 aOffset) {
  RememberBubble();
  const Rect lScreenRect = GetObject().Parent()->WorldRect();
  const float lScale = std::abs(GetObject().Parent()->WorldScale().x);
  const Object& lBubble = textBoxAnimator->GetObject();
  const float lHalfWidth = bubblePlacement->RectIn(lBubble.Parent()->LocalRect()).size.x / 2;
  const float lStand = StandFromEdge(aOffset);
  const float lFromEdge = (IsLeft() ? lStand - lHalfWidth : -lStand - lHalfWidth) * lScale;
  const float lMinX = (IsLeft() ? lScreenRect.min.x : lScreenRect.Max().x) + lFromEdge;
  return {{lMinX, lScreenRect.min.y}, {2 * lHalfWidth * lScale, lScreenRect.size.y}};
}

void TutorialPanel::RememberBubble() {
  if (bubblePlacement) return;
  const Object& lBubble = textBoxAnimator->GetObject();
  bubblePlacement = lBubble.GetPlacement();
  textMargins = lBubble.Size() - bodyTextBox->GetObject().Size();
}

float TutorialPanel::StandFromEdge(Vec2 aOffset) const {
  return std::abs(textBoxAnimator->GetObject().Parent()->Position().x) + (IsLeft() ? aOffset.x : -aOffset.x);
}

void TutorialPanel::SetCharacter(TutorialCharacterType aSpeaker) {
  if (std::exchange(speaker, aSpeaker) == aSpeaker) return;
  const Asset<Template>& lFigure = characters.At(aSpeaker);
  characterHolder->DestroyChildren();
  lFigure->Instantiate(characterHolder);
  nameText->SetText(lFigure->ShortName());
}

}  // namespace zyla
