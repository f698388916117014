/*
 * Brings a speaker and her bubble on and off the screen, and fits the bubble into the room it is
 * given. SetParts has to come first, since the parts are used without a check. Whether she is
 * shown is kept only in the animator's "show" flag. Fitting and shrinking start from placements
 * remembered once from the template, not from the last result, so they can be repeated without
 * drifting. World y grows downwards here, and ScreenScale converts between world units and the
 * layout's.
 */
#include "tutorial/TutorialPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"

namespace zyla {

void TutorialPanel::Describe(Type<TutorialPanel> aType) {
  using Self = TutorialPanel;
  aType.Field("nameText", &Self::nameText).Field("tapToContinueText", &Self::tapToContinueText);
}

void TutorialPanel::SetParts(const Parts& aParts) {
  parts = aParts;
  ResetTextBoxAnchorPos();
}

void TutorialPanel::Show(const std::string& aText, Vec2 aOffset, TutorialPanelAnim aEntrance) {
  StandAt(aOffset);
  // Emptied while she is still hidden, so that Say finds a difference and pops even for the words
  // she said last time. It has to come before AnimatePanel, which sets the flag that IsShown
  // reads.
  if (!IsShown()) parts.panelBodyTextBox->SetText("");
  Say(aText);
  AnimatePanel(aEntrance);
}

void TutorialPanel::Say(const std::string& aText) {
  if (parts.panelBodyTextBox->GetText() == aText) return;
  parts.panelBodyTextBox->SetText(aText);
  parts.textBoxAnimator->SetTrigger("pop");
}

void TutorialPanel::AnimatePanel(TutorialPanelAnim aAnim) const {
  parts.panelAnimator->SetBool("show", aAnim != TutorialPanelAnim::HIDE);
  if (aAnim == TutorialPanelAnim::SYNCED_SHOW) {
    parts.panelAnimator->SetTrigger("syncshow");
  } else {
    // A "syncshow" still pending from an earlier call must not fire on a plain entrance or on
    // hiding.
    parts.panelAnimator->ResetTrigger("syncshow");
  }
}

void TutorialPanel::ComeAndGoInPlace(bool aInPlace) const { parts.panelAnimator->SetBool("inPlace", aInPlace); }

// Turns with the call to AnimatePanel, not with the end of the movement: she counts as hidden
// while she is still leaving.
bool TutorialPanel::IsShown() const { return parts.panelAnimator->GetBool("show"); }

void TutorialPanel::ShowTapToContinue(bool aShown) const { tapToContinueText->SetActive(aShown); }

namespace {

constexpr float kMargin = 12;
constexpr float kNarrowest = 200;
constexpr std::string_view kTail = "Tail";

}  // namespace

void TutorialPanel::KeepWithin(const std::optional<Rect>& aBand, const Rect& aClearOf) {
  RememberBubble();
  Object& lBubble = *parts.textBubbleAnchor;
  const Vec2 lTemplateSize = bubblePlacement->RectIn(lBubble.Parent()->LocalRect()).size;
  const float lScale = ScreenScale();
  Vec2 lSize = lTemplateSize;
  Vec2 lAt = bubbleAnchoredPos;
  bool lIsTooNarrow = false;
  if (aBand) {
    // At scale 2, a band 600 wide leaves 600 / 2 - 24 = 276 units for the bubble. A band of 400
    // leaves 176, which is raised to 200; its centre then needs 224 world units on either side,
    // and the band is too narrow. The template's bubble must be at least kNarrowest wide, as clamp
    // needs ordered bounds.
    lSize.x = std::clamp(aBand->size.x / lScale - 2 * kMargin, kNarrowest, lTemplateSize.x);
    // Too narrow a band, and the bubble keeps to the screen's edge that the speaker comes from.
    const float lLeast = (kMargin + lSize.x / 2) * lScale;
    const float lLow = aBand->min.x + lLeast;
    const float lHigh = aBand->Max().x - lLeast;
    // Half a unit is rounding, of a band measured on the screen and brought back.
    lIsTooNarrow = lLow > lHigh + lScale / 2;
    // Where the bubble is, as the slide may have moved it off her.
    const float lStand =
        ReachAt(GetObject().Position()).Center().x + (bubbleAnchoredPos.x - parts.textBoxDefaultAnchoredPos.x) * lScale;
    const float lCenter = !lIsTooNarrow ? std::clamp(lStand, lLow, std::max(lLow, lHigh)) : IsLeft() ? lLow : lHigh;
    lAt.x += (lCenter - lStand) / lScale;
    lSize.y = std::max(lSize.y, parts.panelBodyTextBox->PreferredSize(lSize.x - textMargins.x).y + textMargins.y);
  }
  if (lIsTooNarrow && !aClearOf.IsEmpty()) {
    lSize = lTemplateSize;
    lAt = bubbleAnchoredPos;
  }
  // Placed before measuring, because WithTail below reads where the bubble and its tail now are in
  // the world.
  PlaceBubble(lSize, lAt);
  if (aClearOf.IsEmpty()) return;
  // Above what it keeps clear of, its tail too, or else below it.
  const Rect lNow = WithTail(lBubble.WorldRect());
  if (lNow.Intersection(aClearOf).IsEmpty()) return;
  // At scale 1, a bubble from y 300 to 460 over something that starts at 400 moves by 400 - 12 -
  // 460 = -72, up to 228. Had it started at 50, that would end above the screen's top at 0, so it
  // goes below instead.
  const float lUp = aClearOf.min.y - kMargin * lScale - lNow.Max().y;
  const float lDown = aClearOf.Max().y + kMargin * lScale - lNow.min.y;
  const bool lFitsAbove = lNow.min.y + lUp >= GetObject().Parent()->WorldRect().min.y;
  lAt.y += (lFitsAbove ? lUp : lDown) / lScale;
  PlaceBubble(lSize, lAt);
}

Rect TutorialPanel::WithTail(const Rect& aBubble) const {
  const Ref<Object> lTail = parts.textBubbleAnchor->Child(std::string(kTail));
  if (!lTail) return aBubble;
  return {aBubble.min, {aBubble.size.x, std::max(aBubble.Max().y, lTail->WorldRect().Max().y) - aBubble.min.y}};
}

void TutorialPanel::PlaceBubble(Vec2 aSize, Vec2 aAt) {
  Object& lBubble = *parts.textBubbleAnchor;
  lBubble.SetSize(aSize);
  lBubble.SetPosition(aAt);
}

Rect TutorialPanel::ReachAt(Vec2 aOffset) {
  RememberBubble();
  const Rect lScreenRect = GetObject().Parent()->WorldRect();
  const float lScale = ScreenScale();
  const Object& lBubble = *parts.textBubbleAnchor;
  const float lHalfWidth = bubblePlacement->RectIn(lBubble.Parent()->LocalRect()).size.x / 2;
  const float lStand = StandFromEdge(aOffset);
  const float lFromEdge = (IsLeft() ? lStand - lHalfWidth : -lStand - lHalfWidth) * lScale;
  const float lMinX = (IsLeft() ? lScreenRect.min.x : lScreenRect.Max().x) + lFromEdge;
  return {{lMinX, lScreenRect.min.y}, {2 * lHalfWidth * lScale, lScreenRect.size.y}};
}

float TutorialPanel::NarrowestReach() const { return (kNarrowest + 2 * kMargin) * ScreenScale(); }

float TutorialPanel::OffsetToStandAt(float aWorldX) const {
  const Rect lScreenRect = GetObject().Parent()->WorldRect();
  const float lFromEdge = (IsLeft() ? aWorldX - lScreenRect.min.x : lScreenRect.Max().x - aWorldX) / ScreenScale();
  // The inverse of ReachAt's centre. At scale 2 with the bubble's parent 150 from the edge, a
  // point 400 world units in from the edge is 200 units away: offset 50 on the left, -50 on the
  // right.
  return (lFromEdge - StandFromEdge({})) * (IsLeft() ? 1.0F : -1.0F);
}

void TutorialPanel::ScaleFigure(float aScale) {
  Object& lFigure = *parts.characterImage;
  // Remembered once, before the first change: 0.5 set twice is still half, not a quarter. The
  // scale must not be 0, as FigureReach divides by it.
  if (!figurePlacement) figurePlacement = lFigure.GetPlacement();
  figureScale = aScale;
  lFigure.SetScale(figurePlacement->scale * aScale);
  lFigure.SetPosition(figurePlacement->position * aScale);
}

Vec2 TutorialPanel::FigureReach() const {
  Rect lUnion;
  for (const Ref<Renderer>& lPart : parts.characterImage->GetAllInChildren<Renderer>()) {
    const std::optional<Rect> lBounds = lPart->LocalBounds();
    if (!lBounds) continue;
    const Rect lShown = lPart->GetObject().LocalToWorld().Bounds(*lBounds);
    const Vec2 lMin{std::min(lUnion.min.x, lShown.min.x), std::min(lUnion.min.y, lShown.min.y)};
    const Vec2 lMax{std::max(lUnion.Max().x, lShown.Max().x), std::max(lUnion.Max().y, lShown.Max().y)};
    // The first part replaces the empty rectangle, which would otherwise stretch the union to the
    // world's origin.
    lUnion = lUnion.IsEmpty() ? lShown : Rect{lMin, lMax - lMin};
  }
  const float lBottom = GetObject().Parent()->WorldRect().Max().y;
  return Vec2{lUnion.size.x, lBottom - lUnion.min.y} / figureScale;
}

void TutorialPanel::RememberBubble() {
  // The first call must come before PlaceBubble resizes anything, or a narrowed bubble would pass
  // for the template's.
  if (bubblePlacement) return;
  const Object& lBubble = *parts.textBubbleAnchor;
  bubblePlacement = lBubble.GetPlacement();
  textMargins = lBubble.Size() - parts.panelBodyTextBox->GetObject().Size();
}

float TutorialPanel::ScreenScale() const { return std::abs(GetObject().Parent()->WorldScale().x); }

float TutorialPanel::StandFromEdge(Vec2 aOffset) const {
  return std::abs(parts.textBubbleAnchor->Parent()->Position().x) + (IsLeft() ? aOffset.x : -aOffset.x);
}

void TutorialPanel::SetCharacterSprite(TutorialCharacterType aSpeaker, const Asset<Template>& aFigure) {
  // The same speaker keeps her figure as it stands, even if aFigure differs.
  if (std::exchange(speaker, aSpeaker) == aSpeaker) return;
  parts.characterImage->DestroyChildren();
  if (!aFigure) return nameText->SetText("");
  aFigure->Instantiate(parts.characterImage);
  nameText->SetText(aFigure->ShortName());
}

}  // namespace zyla
