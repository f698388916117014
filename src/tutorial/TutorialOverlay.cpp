/*
 * Draws a tutorial slide over the game: the speakers with their bubbles, the shade with its hole,
 * the rim and the hand. Show only stores the slide's targets and starts the panels; LateUpdate
 * then measures the targets anew each frame and places everything from them. Places on the screen
 * are turned into this overlay's own units for the rim, hole and sizes, and into world units for
 * the speakers and their bands. Targets on cells need the board that Show was given, and count as
 * absent without it. OnCreate has to run before Reset, which restores the canvas settings stored
 * there.
 */
#include "tutorial/TutorialOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/render/Canvas.h"
#include "engine/render/HitTest.h"
#include "engine/render/Text.h"
#include "foundation/widgets/FXRectTransAnimation.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/grid/Match3Grid.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/MenuTranslator.h"
#include "tutorial/TutorialHandControl.h"
#include "tutorial/TutorialPanel.h"

namespace zyla {
namespace {

// Found by name in the scenes. Its right edge is where the left speaker's room begins.
constexpr std::string_view kLevelPanel = "Left Panel";
// The level's canvas, whose scaling and mode the overlay takes on before a level.
constexpr std::string_view kLevelCanvas = "Overlay Canvas";

}  // namespace

void TutorialOverlay::Describe(Type<TutorialOverlay> aType) {
  using Self = TutorialOverlay;
  aType.Field("thisCanvasScalar", &Self::thisCanvasScalar)
      .Field("thisCanvas", &Self::thisCanvas)
      .Field("menuTranslator", &Self::menuTranslator)
      .Field("leftPanel", &Self::leftPanel)
      .Field("leftPanelAnimator", &Self::leftPanelAnimator)
      .Field("leftPanelBodyTextBox", &Self::leftPanelBodyTextBox)
      .Field("leftCharacterImage", &Self::leftCharacterImage)
      .Field("leftTextBoxAnimator", &Self::leftTextBoxAnimator)
      .Field("leftTextBubbleAnchor", &Self::leftTextBubbleAnchor)
      .Field("rightPanel", &Self::rightPanel)
      .Field("rightPanelAnimator", &Self::rightPanelAnimator)
      .Field("rightPanelBodyTextBox", &Self::rightPanelBodyTextBox)
      .Field("rightCharacterImage", &Self::rightCharacterImage)
      .Field("rightTextBoxAnimator", &Self::rightTextBoxAnimator)
      .Field("rightTextBubbleAnchor", &Self::rightTextBubbleAnchor)
      .Field("spriteNerissa", &Self::spriteNerissa)
      .Field("spriteTavi", &Self::spriteTavi)
      .Field("spriteRennie", &Self::spriteRennie)
      .Field("spriteMirelle", &Self::spriteMirelle)
      .Field("gradientAnimator", &Self::gradientAnimator)
      .Field("gradientImage", &Self::gradientImage)
      .Field("keyholeRectTrans", &Self::keyholeRectTrans)
      .Field("keyholeRectTransControl", &Self::keyholeRectTransControl)
      .Field("rimHighlightRectTrans", &Self::rimHighlightRectTrans)
      .Field("rimHighlightRectTransControl", &Self::rimHighlightRectTransControl)
      .Field("handControl", &Self::handControl)
      .Field("inputBlockerImage", &Self::inputBlockerImage)
      .Field("keyholeBorderOffset", &Self::keyholeBorderOffset)
      .Field("rimHighlightBorderOffset", &Self::rimHighlightBorderOffset)
      .Field("roomMargin", &Self::roomMargin);
}

// The bubbles' default places are where the template puts them.
void TutorialOverlay::OnCreate() {
  leftTextBoxDefaultAnchoredPos = leftTextBubbleAnchor->Position();
  rightTextBoxDefaultAnchoredPos = rightTextBubbleAnchor->Position();
  leftPanel->SetParts({leftPanelAnimator, leftPanelBodyTextBox, leftCharacterImage, leftTextBoxAnimator,
                       leftTextBoxDefaultAnchoredPos, leftTextBubbleAnchor});
  rightPanel->SetParts({rightPanelAnimator, rightPanelBodyTextBox, rightCharacterImage, rightTextBoxAnimator,
                        rightTextBoxDefaultAnchoredPos, rightTextBubbleAnchor});
  // MatchCanvasScalars and MatchCanvasMode overwrite these settings, and Reset puts them back from
  // this copy.
  templateCanvas = CanvasSettings{thisCanvas->mode, thisCanvas->camera, thisCanvas->sortingLayer,
                                  thisCanvasScalar->reference, thisCanvasScalar->scaling};
}

void TutorialOverlay::Reset() {
  Hide();
  ResetLeftTextBosAnchorPos();
  ResetRightTextBosAnchorPos();
  thisCanvas->mode = templateCanvas->mode;
  thisCanvas->camera = templateCanvas->camera;
  thisCanvas->sortingLayer = templateCanvas->sortingLayer;
  thisCanvasScalar->reference = templateCanvas->reference;
  thisCanvasScalar->scaling = templateCanvas->scaling;
}

// The translation's key is the name of the slide's enumerator. A key without a text gives an empty
// bubble, not an error.
std::string TutorialOverlay::TextOf(const TutorialSlideData& aSlide) const {
  return menuTranslator->GetAltText(EnumName(aSlide.slide), LocalizationManager::CurrentLanguageAbbreviation())
      .value_or("");
}

// Applies just the steps that the slide lists, and leaves the stored speakers, keyhole and bubble
// places as they are. The hand goes in any case.
void TutorialOverlay::ShowAtOnce(const TutorialSlideData& aSlide) {
  using enum TutorialCharacterType;
  hand.reset();
  for (const TutorialAtOnce lStep : aSlide.atOnce) {
    switch (lStep) {
      case TutorialAtOnce::Text:
        text = TextOf(aSlide);
        // A panel that is not on the screen is passed over here; ShowSpeakers gives it the text
        // when it comes.
        if (aSlide.left != NONE && leftPanel->IsShown()) leftPanel->Say(text);
        if (aSlide.right != NONE && rightPanel->IsShown()) rightPanel->Say(text);
        break;
      case TutorialAtOnce::Gradient:
        aSlide.gradient ? EnableGradient() : DisableGradient();
        break;
      case TutorialAtOnce::Rim:
        rim.reset();
        break;
      case TutorialAtOnce::Leave:
        // Only a side without a speaker on this slide walks off, so one who goes on speaking
        // stays.
        if (aSlide.left == NONE) AnimateLeftPanel(TutorialPanelAnim::HIDE);
        if (aSlide.right == NONE) AnimateRightPanel(TutorialPanelAnim::HIDE);
        break;
    }
  }
}

void TutorialOverlay::Show(const TutorialSlideData& aSlide, const Ref<Match3GameBoard>& aBoard) {
  const std::string lText = TextOf(aSlide);
  board = aBoard;
  // Has to follow the new board, since the size of a cell is read from it.
  UpdateCanvasPixelToWorldConversion();
  DisableKeyhole();
  rim.reset();
  // An empty object name means that the target is a range of cells. The same holds for the rim and
  // the hand.
  if (const auto& lHole = aSlide.keyhole) {
    EnableKeyhole();
    lHole->object.empty() ? SetKeyholeToGameBoardCoords(lHole->from, lHole->to, lHole->grow)
                          : SetKeyholeToObjectName(lHole->object, lHole->grow);
  }
  if (const auto& lRim = aSlide.rim) {
    // "Shop/Buy" is split at the first slash into the parent "Shop" and the child "Buy".
    const size_t lSlash = lRim->object.find('/');
    if (lRim->object.empty()) {
      SetRimHighlightToGameBoardCoords(lRim->from, lRim->to, lRim->grow);
    } else if (lSlash != std::string::npos) {
      SetHighlightBoxToNestedObj(lRim->object.substr(0, lSlash), lRim->object.substr(lSlash + 1), *lRim);
    } else {
      SetHighlightBoxToObjectName(*lRim);
    }
  }
  WatchForTargets(aSlide);
  if (aSlide.leftBubble) SetLeftTextBoxAnchorPos(*aSlide.leftBubble);
  if (aSlide.rightBubble) SetRightTextBoxAnchorPos(*aSlide.rightBubble);
  hand = aSlide.hand;
  beside = aSlide.beside;
  speakers = {aSlide.left, aSlide.right};
  panelOffset = aSlide.panelOffset;
  text = lText;
  // An offset written in the slide takes precedence: the speaker is fitted beside the level's
  // panel only in a level and with a zero offset.
  followsLevelGap = board && panelOffset == Vec2{};
  // What was measured for the last slide must not place this one. Until PlaceSpeakers measures
  // again, LeftStand falls back on the slide's offset.
  levelGap = pastLevelPanel = std::nullopt;
  // PlaceSpeakers leaves the scale alone on slides that don't follow the gap, so a figure shrunk
  // on an earlier slide would stay small without this.
  leftPanel->ScaleFigure(1);
  // On her way from the left edge she would cross the level's panel, which stands at that edge.
  leftPanel->ComeAndGoInPlace(board != nullptr);
  ShowSpeakers();
  PlaceSpeakers();
  aSlide.gradient ? EnableGradient() : DisableGradient();
}

// A slide whose frame is not on the screen plays without it: the content check refuses what it can tell, and this is
// for the rest. What opens late, such as a popup, has a moment to come. A rim's "Parent/Child" is told as it is looked
// for.
void TutorialOverlay::WatchForTargets(const TutorialSlideData& aSlide) {
  slideShown = aSlide.slide;
  missing.clear();
  missingFor = 0;
  for (const auto& [lField, lTarget] : {std::pair{"keyhole", &aSlide.keyhole}, std::pair{"rim", &aSlide.rim},
                                        std::pair{"hand", &aSlide.hand}, std::pair{"beside", &aSlide.beside}}) {
    // Cells have no object to look for.
    if (!*lTarget || (*lTarget)->object.empty()) continue;
    // SetHighlightBoxToNestedObj has looked for this one already, and has given its own warning.
    if (lTarget == &aSlide.rim && Contains((*lTarget)->object, "/")) continue;
    missing.emplace_back(lField, (*lTarget)->object);
  }
}

// A target found once is struck off and not looked for again, even if it closes later. Those still
// missing when the patience runs out are warned of together.
void TutorialOverlay::WarnOfMissingTargets() {
  if (missing.empty()) return;
  std::erase_if(missing, [](const auto& aTarget) { return static_cast<bool>(Scenes::Find(aTarget.second)); });
  missingFor += Time::Delta();
  if (missingFor < kTargetPatience) return;
  // The exchange empties the list, so each missing target is logged once and not in every later
  // frame.
  for (const auto& [lField, lObject] : std::exchange(missing, {})) {
    Log::Warning("[Tutorial Controller] The slide {} names '{}' for its {}, which is not on the screen.", slideShown,
                 lObject, lField);
  }
}

// Each frame finds these again, so they follow what moves or opens late.
void TutorialOverlay::SetKeyholeToObjectName(const std::string& aName, Vec2 aSizeOffset) {
  keyhole = TutorialTarget{.object = aName, .grow = aSizeOffset};
}

// For cells the growth counts in cells, while for a named object it counts in this overlay's
// units.
void TutorialOverlay::SetKeyholeToGameBoardCoords(Vec2Int aFrom, Vec2Int aTo, Vec2 aSizeAdjustment) {
  keyhole = TutorialTarget{.from = aFrom, .to = aTo, .grow = aSizeAdjustment};
}

// Both go together: PlaceKeyhole asks the flag, while PointedAt and GapBetween look at the target
// itself. The hole on the screen is moved only by PlaceKeyhole.
void TutorialOverlay::DisableKeyhole() {
  isKeyholeEnabled = false;
  keyhole.reset();
}

void TutorialOverlay::SetHighlightBoxToObjectName(const TutorialTarget& aTarget) { rim = aTarget; }

// Looks for the child once, and then stores its path, by which PlaceRim finds it each frame. If
// either object is missing, the rim stays as Show left it, which is empty.
void TutorialOverlay::SetHighlightBoxToNestedObj(const std::string& aParentName, const std::string& aChildName,
                                                 const TutorialTarget& aTarget) {
  const Ref<Object> lParent = Scenes::Find(aParentName);
  if (!lParent) return Log::Warning("[Tutorial Controller] Could not find parent obj: {}", aParentName);
  // A direct child is preferred to one of the same name further down.
  const Ref<Object> lChild = lParent->Child(aChildName) ? lParent->Child(aChildName) : lParent->Descendant(aChildName);
  if (!lChild) return Log::Warning("[Tutorial Controller] Could not find child obj: {}", aChildName);
  rim = aTarget;
  rim->object = lChild->Path();
}

void TutorialOverlay::SetRimHighlightToGameBoardCoords(Vec2Int aFrom, Vec2Int aTo, Vec2 aSizeAdjustment) {
  rim = TutorialTarget{.from = aFrom, .to = aTo, .grow = aSizeAdjustment};
}

void TutorialOverlay::EnableGradient() const {
  gradientImage->SetActive(true);
  gradientAnimator->SetBool("show", true);
}

// The image stays active so that the animator can fade it out. LateUpdate reads the same "show" to
// tell whether the hole may still move.
void TutorialOverlay::DisableGradient() const { gradientAnimator->SetBool("show", false); }

void TutorialOverlay::AnimateLeftPanel(TutorialPanelAnim aAnim) const { leftPanel->AnimatePanel(aAnim); }

void TutorialOverlay::AnimateRightPanel(TutorialPanelAnim aAnim) const { rightPanel->AnimatePanel(aAnim); }

namespace {

// An object without a canvas is treated like a missing one: a warning and null, on which the
// callers keep their present settings.
Ref<Canvas> FindCanvas(const std::string& aName) {
  const Ref<Object> lFound = Scenes::Find(aName);
  const Ref<Canvas> lCanvas = lFound ? lFound->Get<Canvas>() : nullptr;
  if (!lCanvas) Log::Warning("[Tutorial Controller] Could not find canvas scalar : {}", aName);
  return lCanvas;
}

}  // namespace

void TutorialOverlay::MatchCanvasScalars(const std::string& aName) const {
  const Ref<Canvas> lCanvas = FindCanvas(aName);
  if (!lCanvas) return;
  thisCanvasScalar->reference = lCanvas->reference;
  thisCanvasScalar->scaling = lCanvas->scaling;
}

void TutorialOverlay::MatchCanvasMode(const std::string& aName) const {
  const Ref<Canvas> lCanvas = FindCanvas(aName);
  if (!lCanvas) return;
  thisCanvas->mode = lCanvas->mode;
  thisCanvas->camera = lCanvas->camera;
  // A canvas of a camera is drawn among its sprites, by layer: the overlay keeps to the canvas's, and is drawn above it
  // by its order.
  thisCanvas->sortingLayer = lCanvas->sortingLayer;
}

void TutorialOverlay::Match3PreLoadPrep() const {
  MatchCanvasScalars(std::string(kLevelCanvas));
  MatchCanvasMode(std::string(kLevelCanvas));
  // Has to come after MatchCanvasMode, which would set the layer of the level's canvas instead.
  thisCanvas->sortingLayer = SortingLayer::UI;
}

// NONE, or a speaker without a case here, gives a null picture.
Asset<Template> TutorialOverlay::GetCharacterSprite(TutorialCharacterType aSpeaker) const {
  switch (aSpeaker) {
    case TutorialCharacterType::RENNIE:
      return spriteRennie;
    case TutorialCharacterType::NERISSA:
      return spriteNerissa;
    case TutorialCharacterType::TAVI:
      return spriteTavi;
    case TutorialCharacterType::MIRELLE:
      return spriteMirelle;
    case TutorialCharacterType::NONE:
      break;
  }
  return nullptr;
}

void TutorialOverlay::SetLeftCharacterSprite(TutorialCharacterType aSpeaker) const {
  leftPanel->SetCharacterSprite(aSpeaker, GetCharacterSprite(aSpeaker));
}

void TutorialOverlay::SetRightCharacterSprite(TutorialCharacterType aSpeaker) const {
  rightPanel->SetCharacterSprite(aSpeaker, GetCharacterSprite(aSpeaker));
}

void TutorialOverlay::SetLeftTextBoxAnchorPos(Vec2 aAnchoredPos) const { leftPanel->SetTextBoxAnchorPos(aAnchoredPos); }

void TutorialOverlay::SetRightTextBoxAnchorPos(Vec2 aAnchoredPos) const {
  rightPanel->SetTextBoxAnchorPos(aAnchoredPos);
}

void TutorialOverlay::ResetLeftTextBosAnchorPos() const { leftPanel->ResetTextBoxAnchorPos(); }

void TutorialOverlay::ResetRightTextBosAnchorPos() const { rightPanel->ResetTextBoxAnchorPos(); }

// Each speaks from the side the slide gives her. One who takes over from the other side waits for her to walk off.
void TutorialOverlay::ShowSpeakers() const {
  using enum TutorialCharacterType;
  using enum TutorialPanelAnim;
  // Both are worked out before either panel is told to move, since hiding one may change what
  // IsShown answers. With a speaker on the left alone, the left panel away and the right one still
  // up, the left panel gets SYNCED_SHOW.
  const bool lLeftTakesOver =
      speakers.first != NONE && speakers.second == NONE && !leftPanel->IsShown() && rightPanel->IsShown();
  const bool lRightTakesOver =
      speakers.second != NONE && speakers.first == NONE && !rightPanel->IsShown() && leftPanel->IsShown();
  if (speakers.first == NONE) {
    AnimateLeftPanel(HIDE);
  } else {
    SetLeftCharacterSprite(speakers.first);
    leftPanel->Show(text, LeftStand(), lLeftTakesOver ? SYNCED_SHOW : SHOW);
  }
  if (speakers.second == NONE) {
    AnimateRightPanel(HIDE);
  } else {
    SetRightCharacterSprite(speakers.second);
    // The right speaker keeps to the slide's offset; only the left one is fitted beside the
    // level's panel.
    rightPanel->Show(text, panelOffset, lRightTakesOver ? SYNCED_SHOW : SHOW);
  }
}

// Picks the middle of the gap if there is one, then the room past the level's panel, and else the
// slide's own offset.
Vec2 TutorialOverlay::LeftStand() const {
  if (levelGap) return {leftPanel->OffsetToStandAt(levelGap->Center().x), 0};
  if (!pastLevelPanel) return panelOffset;
  // Half the shrunken width, so that the figure's left side meets the room's left side. A reach of
  // 400 at a scale of 0.5 puts her 100 from it.
  const float lHalfWidth = leftPanel->FigureReach().x * FigureScaleFor(*pastLevelPanel) / 2;
  return {leftPanel->OffsetToStandAt(pastLevelPanel->min.x + lHalfWidth), 0};
}

// A window resized while she speaks moves the room beside the level's panel. Where none is left, she stands past the
// panel below what the slide shows, shrunk to fit there.
void TutorialOverlay::PlaceSpeakers() {
  if (!followsLevelGap) return;
  // The second is measured only when the first is empty, so at most one of them has a value.
  // LeftStand and LateUpdate rely on that.
  levelGap = LevelGap();
  pastLevelPanel = levelGap ? std::nullopt : RoomPastLevelPanel();
  leftPanel->ScaleFigure(pastLevelPanel ? FigureScaleFor(*pastLevelPanel) : 1);
  leftPanel->StandAt(LeftStand());
}

// The corner of the screen right of the level's panel and below what is pointed at. With the
// panel's edge at 300, the shown area ending at 500, a margin of 20 and a screen of 1600 by 900,
// it starts at (320, 520) and measures 1280 by 380. There is none if nothing is pointed at, the
// panel is absent or the figure has no width.
std::optional<Rect> TutorialOverlay::RoomPastLevelPanel() const {
  const Rect lShown = PointedAt();
  if (lShown.IsEmpty() || !Scenes::Find(kLevelPanel) || leftPanel->FigureReach().x <= 0) return {};
  const Rect lScreen = GetObject().WorldRect();
  // The margin is set in overlay units, while everything around it is in world units.
  const float lMargin = roomMargin * std::abs(GetObject().WorldScale().x);
  const Vec2 lMin{LevelPanelEdge() + lMargin, lShown.Max().y + lMargin};
  return Rect{lMin, lScreen.Max() - lMin};
}

// Shrinks but never enlarges: a room 380 high gives a figure of 760 a scale of 0.5, and a room of
// 1000 leaves it at 1.
float TutorialOverlay::FigureScaleFor(const Rect& aRoom) const {
  return std::min(1.0F, aRoom.size.y / leftPanel->FigureReach().y);
}

void TutorialOverlay::Hide() {
  AnimateLeftPanel(TutorialPanelAnim::HIDE);
  AnimateRightPanel(TutorialPanelAnim::HIDE);
  DisableGradient();
  // The bubble keeps its shape, and the speaker her place, while she walks off; the next slide gives them theirs.
  DisableKeyhole();
  rim = hand = std::nullopt;
  // PlaceSpeakers now returns at once, so the last gap stays stored and keeps the bubble's band
  // steady while she leaves.
  followsLevelGap = false;
}

void TutorialOverlay::EnableRimHighlight() const { rimHighlightRectTrans->SetActive(true); }

void TutorialOverlay::DisableRimHighlight() const { rimHighlightRectTrans->SetActive(false); }

void TutorialOverlay::EnableCanvas(bool aEnabled) const { thisCanvas->SetEnabled(aEnabled); }

void TutorialOverlay::ShowInputBlocker(bool aShown) const { inputBlockerImage->SetActive(aShown); }

bool TutorialOverlay::IsInputBlockerShown() const { return inputBlockerImage->IsActiveSelf(); }

void TutorialOverlay::ShowTapToContinue(bool aShown) const {
  leftPanel->ShowTapToContinue(aShown);
  rightPanel->ShowTapToContinue(aShown);
}

void TutorialOverlay::LateUpdate() {
  // Comes first, since the sizes of cells and growths below are multiplied by it.
  UpdateCanvasPixelToWorldConversion();
  WarnOfMissingTargets();
  // Placed before the keyhole, which opens inside this area when it has none of its own.
  const std::optional<Rect> lRim = PlaceRim();
  // While the shade fades out, its hole stays where it was.
  if (gradientAnimator->GetBool("show")) PlaceKeyhole(lRim);
  PlaceHand();
  // Renews levelGap and pastLevelPanel, from which the left bubble's band is made below.
  PlaceSpeakers();
  // Between the screen's edge and what the bubble keeps clear of, or else in the room beside the level's panel.
  // In a level she keeps to her side over the board, and her bubble keeps clear of what the slide points at.
  const Rect lScreen = GetObject().WorldRect();
  std::optional<Rect> lLeftBand = levelGap;
  if (pastLevelPanel)
    lLeftBand = Rect{{pastLevelPanel->min.x, lScreen.min.y}, {pastLevelPanel->size.x, lScreen.size.y}};
  std::optional<Rect> lRightBand;
  const std::optional<Rect> lBeside = AreaOf(beside, 0);
  // The slide's own "beside" wins. Without it, what the slide points at is avoided, but only in a
  // level and with a zero offset.
  const Rect lAvoided = lBeside ? ToWorld(*lBeside) : board && panelOffset == Vec2{} ? PointedAt() : Rect();
  if (!lAvoided.IsEmpty()) {
    // On a screen from 0 to 1600 with an avoided area from 600 to 900, the left band runs from 0
    // to 600 and the right one from 900 to 1600. A left band already taken from the level's panel
    // is kept unless the slide names a "beside".
    if (lBeside || !lLeftBand) lLeftBand = Rect{lScreen.min, {lAvoided.min.x - lScreen.min.x, lScreen.size.y}};
    lRightBand = Rect{{lAvoided.Max().x, lScreen.min.y}, {lScreen.Max().x - lAvoided.Max().x, lScreen.size.y}};
  }
  // With a "beside", the bands already end at its sides, so no area is passed on. Otherwise the
  // panel gets the area too, since the left band may run across it.
  leftPanel->KeepWithin(lLeftBand, lBeside ? Rect() : lAvoided);
  rightPanel->KeepWithin(lRightBand, lBeside ? Rect() : lAvoided);
}

// The level's panel, with its goals, stays in view while she speaks: on the left she stands beside it, where a wide
// screen leaves room up to the board, and else over the board's shaded cells, up to what the slide shows.
std::optional<Rect> TutorialOverlay::LevelGap() const {
  const Ref<Object> lLevelPanel = board ? Scenes::Find(kLevelPanel) : nullptr;
  if (!lLevelPanel) return {};
  const float lFrom = LevelPanelEdge();
  // Say the panel ends at 300, the board spans 500 to 1300 and the keyhole 800 to 1000. A speaker
  // who needs 350 doesn't fit between 300 and 500, so the search goes on over the board and finds
  // 300 to 800.
  if (const std::optional<Rect> lBeside = GapBetween(lFrom, BoardOnScreen().min.x)) return lBeside;
  float lTo = BoardOnScreen().Max().x;
  for (const std::optional<TutorialTarget>& lTarget : {keyhole, rim, hand}) {
    const std::optional<Rect> lArea = AreaOf(lTarget, 0);
    // A target that ends left of the panel's edge would leave no room at all, so it is not
    // counted.
    if (lArea && ToWorld(*lArea).Max().x > lFrom) lTo = std::min(lTo, ToWorld(*lArea).min.x);
  }
  return GapBetween(lFrom, lTo);
}

// Needs the level's panel to be there; LevelGap and RoomPastLevelPanel check for it first.
float TutorialOverlay::LevelPanelEdge() const {
  return ToWorld(FromScreen(HitTest::ScreenRect(*Scenes::Find(kLevelPanel)))).Max().x;
}

// That band of the screen, narrowed to keep clear of what the slide shows, if she fits into it.
std::optional<Rect> TutorialOverlay::GapBetween(float aFrom, float aTo) const {
  for (const std::optional<TutorialTarget>& lTarget : {keyhole, rim, hand}) {
    const std::optional<Rect> lArea = AreaOf(lTarget, 0);
    if (!lArea) continue;
    const Rect lShown = ToWorld(*lArea);
    // A target that lies wholly outside the band takes nothing from it.
    if (lShown.Max().x <= aFrom || lShown.min.x >= aTo) continue;
    // The band is cut on the side where the target's middle lies. From 300 to 800, a target from
    // 700 to 900 has its middle at 800, past 550, so the band ends at 700.
    if (lShown.Center().x > (aFrom + aTo) / 2) {
      aTo = std::min(aTo, lShown.min.x);
    } else {
      aFrom = std::max(aFrom, lShown.Max().x);
    }
  }
  const Rect lScreen = GetObject().WorldRect();
  // Tested only after all the cuts, since each of them can make the band too narrow.
  if (aTo - aFrom < leftPanel->NarrowestReach()) return {};
  return Rect{{aFrom, lScreen.min.y}, {aTo - aFrom, lScreen.size.y}};
}

// Needs a board, without which AreaOfCells is empty. LevelGap returns before this when there is
// none.
Rect TutorialOverlay::BoardOnScreen() const { return ToWorld(*AreaOfCells({.to = board->GetGrid().GetGridExtents()})); }

Rect TutorialOverlay::PointedAt() const {
  Rect lUnion;
  const auto lAdd = [&](const std::optional<TutorialTarget>& aTarget) {
    const std::optional<Rect> lArea = AreaOf(aTarget, 0);
    if (!lArea) return;
    const Rect lShown = ToWorld(*lArea);
    const Vec2 lMin{std::min(lUnion.min.x, lShown.min.x), std::min(lUnion.min.y, lShown.min.y)};
    const Vec2 lMax{std::max(lUnion.Max().x, lShown.Max().x), std::max(lUnion.Max().y, lShown.Max().y)};
    // The first area is taken whole. Joined to the empty rectangle, it would be stretched to that
    // one's corner.
    lUnion = lUnion.IsEmpty() ? lShown : Rect{lMin, lMax - lMin};
  };
  lAdd(rim);
  lAdd(hand);
  // The keyhole counts only when neither rim nor hand shows a place, as it may be much wider than
  // they are.
  if (lUnion.IsEmpty()) lAdd(keyhole);
  return lUnion;
}

// Returns where the rim now is, or nothing if its object is not found or its cells have no board;
// the rim is then hidden until a later frame finds them.
std::optional<Rect> TutorialOverlay::PlaceRim() const {
  const Ref<Object> lObject = rim && !rim->object.empty() ? Scenes::Find(rim->object) : nullptr;
  const std::optional<Rect> lCells = rim && rim->object.empty() ? AreaOfCells(*rim) : std::nullopt;
  if (!lObject && !lCells) {
    DisableRimHighlight();
    return {};
  }
  if (lCells) {
    rimHighlightRectTrans->SetPosition(lCells->Center());
    // Cells are framed at their exact size, without the border that objects get.
    rimHighlightRectTransControl->baseSizeDelta = lCells->size;
  } else if (rim->ofAnotherCanvas) {
    SetHighlightBoxToTarget(*lObject, GrowOf(*rim));
  } else {
    // TutorialScript.xml counts y upwards.
    SetHighlightObjectToTarget(*lObject, GrowOf(*rim), {rim->at.x, -rim->at.y}, rim->mode);
  }
  EnableRimHighlight();
  // The position is read back from the rim, because the mode may have shifted it or left it where
  // it was.
  return Rect::Around(rimHighlightRectTrans->Position(), rimHighlightRectTransControl->baseSizeDelta);
}

// Every canvas here is measured through the screen, so the rim takes the place of its target on the screen:
// SCREEN_SPACE then adds the target's offset, and OTHER keeps the rim where it was and takes only the size.
void TutorialOverlay::SetHighlightObjectToTarget(const Object& aTarget, Vec2 aSizeOffset, Vec2 aPositionOffset,
                                                 TutorialPositionMode aMode) const {
  const Rect lTarget = FromScreen(HitTest::ScreenRect(aTarget));
  if (aMode == TutorialPositionMode::WORLD_SPACE) rimHighlightRectTrans->SetPosition(lTarget.Center());
  if (aMode == TutorialPositionMode::SCREEN_SPACE) {
    rimHighlightRectTrans->SetPosition(lTarget.Center() + aPositionOffset);
  }
  // The growth and the border are totals for both sides. A target of 200 by 80 with a growth of 10
  // and a border of 20 gives 230 by 110, which is 15 more on each side.
  rimHighlightRectTransControl->baseSizeDelta = lTarget.size + aSizeOffset + Vec2{1, 1} * rimHighlightBorderOffset;
}

void TutorialOverlay::SetHighlightBoxToTarget(const Object& aTarget, Vec2 aSizeOffset) const {
  // Goes by the target's own position, which need not be the middle of its rectangle, and carries
  // it over the screen because the two canvases may be drawn by different cameras.
  const Vec2 lOnScreen = HitTest::WorldToScreen(aTarget).Apply(aTarget.WorldPosition());
  rimHighlightRectTrans->SetWorldPosition(HitTest::WorldToScreen(*rimHighlightRectTrans).Inverse().Apply(lOnScreen));
  const Rect lTarget = FromScreen(HitTest::ScreenRect(aTarget));
  rimHighlightRectTransControl->baseSizeDelta = lTarget.size + aSizeOffset + Vec2{1, 1} * rimHighlightBorderOffset;
}

// Without a keyhole of its own, the shade opens inside the rim.
void TutorialOverlay::PlaceKeyhole(const std::optional<Rect>& aRim) const {
  const Rect lInsideRim = InsideRim(aRim);
  const std::optional<Rect> lOwn = isKeyholeEnabled ? AreaOf(keyhole, keyholeBorderOffset) : std::nullopt;
  // A keyhole whose object is not found falls back on the rim as well. With neither, the hole is
  // empty.
  const Rect lHole = lOwn.value_or(lInsideRim);
  keyholeRectTrans->SetPosition(lHole.Center());
  keyholeRectTransControl->baseSizeDelta = lHole.size;
}

// On the very cells of a rim on cells, and else a border's width within it.
Rect TutorialOverlay::InsideRim(const std::optional<Rect>& aRim) const {
  // Built anew from the cells alone, so that the rim's growth does not widen the hole.
  if (rim && rim->object.empty()) return AreaOfCells({.from = rim->from, .to = rim->to}).value_or(Rect());
  // A rim of 230 by 110 and a border of 20 leave a hole of 210 by 90.
  return aRim ? Rect::Around(aRim->Center(), aRim->size - Vec2{1, 1} * keyholeBorderOffset) : Rect();
}

// A slide's hand taps an object or a single cell, and otherwise drags from the one cell to the other.
void TutorialOverlay::PlaceHand() const {
  const std::optional<Rect> lArea = AreaOf(hand, 0);
  if (!lArea) {
    // Asked first, so that the hand is put away once and not in each frame without a target.
    if (handControl->IsActive()) handControl->DisableTutorialHand();
    return;
  }
  // AreaOf has given an area, so for cells the board is known to be there.
  if (hand->object.empty() && hand->from != hand->to) {
    return SetTutorialHandToDragGameBoardCoords(hand->from, hand->to);
  }
  if (hand->object.empty()) return SetTutorialHandToTapBoardCoords(hand->from);
  TapWithTheHand(ToScreen(lArea->Center()));
}

void TutorialOverlay::SetTutorialHandToTapBoardCoords(Vec2Int aCell) const {
  TapWithTheHand(board->ScreenPositionOf(aCell));
}

void TutorialOverlay::SetTutorialHandToDragGameBoardCoords(Vec2Int aOrigin, Vec2Int aTarget) const {
  // Enabling fires the animator's triggers, so it is done only when the hand comes up or changes
  // from tapping. DragBetween then sets the mode that this test reads in the next frame, and takes
  // the new ends each time.
  if (!handControl->IsActive() || !handControl->IsGesturingForGameBoardSpaces()) {
    handControl->EnableTutorialHandForDrag();
  }
  handControl->DragBetween(board->ScreenPositionOf(aOrigin), board->ScreenPositionOf(aTarget));
}

void TutorialOverlay::TapWithTheHand(Vec2 aScreenPoint) const {
  // The same guard for the other mode, which TapAt sets.
  if (!handControl->IsActive() || handControl->IsGesturingForGameBoardSpaces()) handControl->EnableTutorialHandForTap();
  handControl->TapAt(aScreenPoint);
}

// The target's place in this overlay's units, or nothing if there is no target, its object is not
// found or its cells have no board. The border is added to objects only.
std::optional<Rect> TutorialOverlay::AreaOf(const std::optional<TutorialTarget>& aTarget, float aBorder) const {
  if (!aTarget) return {};
  if (aTarget->object.empty()) return AreaOfCells(*aTarget);
  const Ref<Object> lObject = Scenes::Find(aTarget->object);
  if (!lObject) return {};
  const Rect lRect = FromScreen(HitTest::ScreenRect(*lObject));
  return Rect::Around(lRect.Center(), lRect.size + GrowOf(*aTarget) + Vec2{aBorder, aBorder});
}

// What an object's frame adds to its size, in this overlay's units.
Vec2 TutorialOverlay::GrowOf(const TutorialTarget& aTarget) const {
  // With cells of 90 units, a growth of (10, 0) and half a cell each way come to (55, 45).
  return aTarget.grow + aTarget.growCells * conversionPixelsPerUnit;
}

// The two cells may be any opposite corners, as the size takes absolute distances. The distance
// runs from centre to centre, so one more cell is added: three cells of 90 in a row are 180 apart
// and measure 270 by 90.
std::optional<Rect> TutorialOverlay::AreaOfCells(const TutorialTarget& aTarget) const {
  if (!board) return {};
  const Vec2 lDiagonal = CenterOf(aTarget.to) - CenterOf(aTarget.from);
  const Vec2 lSize =
      Vec2{std::abs(lDiagonal.x), std::abs(lDiagonal.y)} + (Vec2{1, 1} + aTarget.grow) * conversionPixelsPerUnit;
  return Rect::Around(CenterOf(aTarget.from) + lDiagonal / 2, lSize);
}

Rect TutorialOverlay::FromScreen(const Rect& aScreenRect) const {
  // The way from local to screen, turned round: ToScreen goes the same way forwards for a single
  // point.
  return (HitTest::WorldToScreen(GetObject()) * GetObject().LocalToWorld()).Inverse().Bounds(aScreenRect);
}

Vec2 TutorialOverlay::ToScreen(Vec2 aLocalPoint) const {
  return HitTest::WorldToScreen(GetObject()).Apply(GetObject().ToWorld(aLocalPoint));
}

Rect TutorialOverlay::ToWorld(const Rect& aArea) const { return GetObject().LocalToWorld().Bounds(aArea); }

void TutorialOverlay::UpdateCanvasPixelToWorldConversion() {
  // The two cells lie one apart in x, so the difference is the width of a cell: centres at 190 and
  // 100 give 90. Without a board the last value stays.
  if (board) conversionPixelsPerUnit = CenterOf({1, 0}).x - CenterOf({0, 1}).x;
}

// Needs a board, which both callers check.
Vec2 TutorialOverlay::CenterOf(Vec2Int aCell) const {
  return HitTest::ScreenToLocal(GetObject(), board->ScreenPositionOf(aCell));
}

}  // namespace zyla
