#include "tutorial/TutorialOverlay.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/HitTest.h"
#include "engine/render/Screen.h"
#include "foundation/widgets/FXRectTransAnimation.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/grid/Match3Grid.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/MenuTranslator.h"
#include "tutorial/TutorialHandControl.h"
#include "tutorial/TutorialPanel.h"

namespace zyla {
namespace {

constexpr std::string_view kLevelPanel = "Left Panel";

}  // namespace

void TutorialOverlay::Describe(Type<TutorialOverlay> aType) {
  using Self = TutorialOverlay;
  aType.Field("menuTranslator", &Self::menuTranslator)
      .Field("leftPanel", &Self::leftPanel)
      .Field("rightPanel", &Self::rightPanel)
      .Field("gradientAnimator", &Self::gradientAnimator)
      .Field("keyholeRectTrans", &Self::keyholeRectTrans)
      .Field("rimHighlightRectTransControl", &Self::rimHighlightRectTransControl)
      .Field("handControl", &Self::handControl)
      .Field("inputBlockerImage", &Self::inputBlockerImage)
      .Field("keyholeBorderOffset", &Self::keyholeBorderOffset)
      .Field("rimHighlightBorderOffset", &Self::rimHighlightBorderOffset);
}

void TutorialOverlay::Show(const TutorialSlideData& aSlide, const Ref<Match3GameBoard>& aBoard) {
  const std::string lText =
      menuTranslator->GetAltText(EnumName(aSlide.slide), LocalizationManager::CurrentLanguageAbbreviation())
          .value_or("");
  board = aBoard;
  keyhole = rim = std::nullopt;
  if (const auto& lHole = aSlide.keyhole) {
    lHole->object.empty() ? SetKeyholeToGameBoardCoords(lHole->from, lHole->to, lHole->grow)
                          : SetKeyholeToObjectName(lHole->object, lHole->grow);
  }
  if (const auto& lRim = aSlide.rim) {
    lRim->object.empty() ? SetRimHighlightToGameBoardCoords(lRim->from, lRim->to, lRim->grow)
                         : SetHighlightBoxToObjectName(lRim->object, lRim->grow);
  }
  hand = aSlide.hand;
  beside = aSlide.beside;
  speakers = {aSlide.left, aSlide.right};
  panelOffset = aSlide.panelOffset;
  text = lText;
  followsLevelGap = board && panelOffset == Vec2{};
  levelGap = followsLevelGap ? LevelGap() : std::nullopt;
  placedFor = Screen::Size();
  crosses = CrossesOver();
  ShowSpeakers();
  aSlide.gradient ? EnableGradient() : DisableGradient();
}

// Each frame finds these again, so they follow what moves or opens late.
void TutorialOverlay::SetKeyholeToObjectName(const std::string& aName, Vec2 aSizeOffset) {
  keyhole = TutorialTarget{.object = aName, .grow = aSizeOffset};
}

void TutorialOverlay::SetKeyholeToGameBoardCoords(Vec2Int aFrom, Vec2Int aTo, Vec2 aSizeAdjustment) {
  keyhole = TutorialTarget{.from = aFrom, .to = aTo, .grow = aSizeAdjustment};
}

void TutorialOverlay::SetHighlightBoxToObjectName(const std::string& aName, Vec2 aSizeOffset) {
  rim = TutorialTarget{.object = aName, .grow = aSizeOffset};
}

void TutorialOverlay::SetRimHighlightToGameBoardCoords(Vec2Int aFrom, Vec2Int aTo, Vec2 aSizeAdjustment) {
  rim = TutorialTarget{.from = aFrom, .to = aTo, .grow = aSizeAdjustment};
}

void TutorialOverlay::EnableGradient() const { gradientAnimator->SetBool("show", true); }

void TutorialOverlay::DisableGradient() const { gradientAnimator->SetBool("show", false); }

void TutorialOverlay::ShowSpeakers() const {
  leftPanel->Show(crosses ? speakers.second : speakers.first, text, LeftStand());
  rightPanel->Show(crosses ? speakers.first : speakers.second, text, panelOffset);
}

Vec2 TutorialOverlay::LeftStand() const {
  return levelGap ? Vec2{leftPanel->OffsetToStandAt(levelGap->Center().x), 0} : panelOffset;
}

// A window resized while she speaks may call for the other side, and moves the room beside the level's panel.
void TutorialOverlay::PlaceSpeakers() {
  if (!followsLevelGap) return;
  levelGap = LevelGap();
  if (placedFor != Screen::Size()) {
    placedFor = Screen::Size();
    if (const bool lCrosses = CrossesOver(); lCrosses != crosses) {
      crosses = lCrosses;
      ShowSpeakers();
    }
  }
  leftPanel->StandAt(LeftStand());
}

void TutorialOverlay::Hide() {
  leftPanel->Hide();
  rightPanel->Hide();
  DisableGradient();
  // The bubble keeps its shape, and the speaker her place, while she walks off; the next slide gives them theirs.
  keyhole = rim = hand = std::nullopt;
  followsLevelGap = false;
}

void TutorialOverlay::EnableRimHighlight() const { rimHighlightRectTransControl->SetActive(true); }

void TutorialOverlay::DisableRimHighlight() const { rimHighlightRectTransControl->SetActive(false); }

void TutorialOverlay::ShowInputBlocker(bool aShown) const { inputBlockerImage->SetActive(aShown); }

void TutorialOverlay::ShowTapToContinue(bool aShown) const {
  leftPanel->ShowTapToContinue(aShown);
  rightPanel->ShowTapToContinue(aShown);
}

void TutorialOverlay::LateUpdate() {
  const std::optional<Rect> lRim = AreaOf(rim, rimHighlightBorderOffset);
  lRim ? EnableRimHighlight() : DisableRimHighlight();
  if (lRim) {
    rimHighlightRectTransControl->GetObject().SetPosition(lRim->Center());
    rimHighlightRectTransControl->baseSizeDelta = lRim->size;
  }
  // While the shade fades out, its hole stays where it was.
  if (gradientAnimator->GetBool("show")) PlaceKeyhole(lRim);
  PlaceHand();
  PlaceSpeakers();
  // Between the screen's edge and what the bubble keeps clear of, or else in the room beside the level's panel.
  const Rect lScreen = GetObject().WorldRect();
  std::optional<Rect> lLeftBand = levelGap;
  std::optional<Rect> lRightBand;
  if (const std::optional<Rect> lBeside = AreaOf(beside, 0)) {
    const Rect lAvoided = ToWorld(*lBeside);
    lLeftBand = Rect{lScreen.min, {lAvoided.min.x - lScreen.min.x, lScreen.size.y}};
    lRightBand = Rect{{lAvoided.Max().x, lScreen.min.y}, {lScreen.Max().x - lAvoided.Max().x, lScreen.size.y}};
  }
  leftPanel->KeepWithin(lLeftBand);
  rightPanel->KeepWithin(lRightBand);
}

// On a narrow screen the board leaves room for a speaker on one side only, mostly over the level's panel, which
// waits while she speaks. A speaker who would stand over the board goes there, unless she would hide what the slide
// shows. A slide that sets where she stands keeps her there.
bool TutorialOverlay::CrossesOver() const {
  using enum TutorialCharacterType;
  const bool lOnLeft = speakers.first != NONE;
  if (!board || lOnLeft == (speakers.second != NONE) || panelOffset != Vec2{}) return false;
  const auto lOverlaps = [](const Rect& aOne, const Rect& aOther) { return !aOne.Intersection(aOther).IsEmpty(); };
  const Rect lBoard = BoardOnScreen();
  const Rect lHere = (lOnLeft ? leftPanel : rightPanel)->ReachAt({});
  const Rect lThere = (lOnLeft ? rightPanel : leftPanel)->ReachAt({});
  return lOverlaps(lHere, lBoard) && !lOverlaps(lThere, lBoard) && !HidesWhatItShows(lThere);
}

// A level's panel waits while she speaks, but a wide screen leaves room beside it for a speaker on the left, up to
// the board and to what the slide shows.
std::optional<Rect> TutorialOverlay::LevelGap() const {
  const Ref<Object> lLevelPanel = board ? Scenes::Find(kLevelPanel) : nullptr;
  if (!lLevelPanel) return {};
  float lFrom = HitTest::ScreenRect(*lLevelPanel).Max().x;
  float lTo = BoardOnScreen().min.x;
  for (const std::optional<TutorialTarget>& lTarget : {keyhole, rim, hand}) {
    const std::optional<Rect> lArea = AreaOf(lTarget, 0);
    if (!lArea) continue;
    const Rect lShown = ToWorld(*lArea);
    if (lShown.Max().x <= lFrom || lShown.min.x >= lTo) continue;
    if (lShown.Center().x > (lFrom + lTo) / 2) {
      lTo = std::min(lTo, lShown.min.x);
    } else {
      lFrom = std::max(lFrom, lShown.Max().x);
    }
  }
  const Rect lScreen = GetObject().WorldRect();
  if (lTo - lFrom < leftPanel->NarrowestReach()) return {};
  return Rect{{lFrom, lScreen.min.y}, {lTo - lFrom, lScreen.size.y}};
}

Rect TutorialOverlay::BoardOnScreen() const { return ToWorld(*AreaOfCells({.to = board->GetGrid().GetGridExtents()})); }

bool TutorialOverlay::HidesWhatItShows(const Rect& aReach) const {
  return std::ranges::any_of(std::array{keyhole, rim, hand}, [&](const std::optional<TutorialTarget>& aTarget) {
    const std::optional<Rect> lArea = AreaOf(aTarget, 0);
    return lArea && !ToWorld(*lArea).Intersection(aReach).IsEmpty();
  });
}

// Without a keyhole of its own, the shade opens inside the rim.
void TutorialOverlay::PlaceKeyhole(const std::optional<Rect>& aRim) const {
  const Rect lInsideRim = aRim ? Rect::Around(aRim->Center(), aRim->size - Vec2{1, 1} * keyholeBorderOffset) : Rect();
  const Rect lHole = AreaOf(keyhole, keyholeBorderOffset).value_or(lInsideRim);
  keyholeRectTrans->SetPosition(lHole.Center());
  keyholeRectTrans->SetSize(lHole.size);
}

// A slide's hand taps an object or a single cell, and otherwise drags from the one cell to the other.
void TutorialOverlay::PlaceHand() const {
  const std::optional<Rect> lArea = AreaOf(hand, 0);
  if (!lArea) {
    if (handControl->IsActive()) handControl->DisableTutorialHand();
    return;
  }
  if (hand->object.empty() && hand->from != hand->to) {
    return SetTutorialHandToDragGameBoardCoords(hand->from, hand->to);
  }
  if (hand->object.empty()) return SetTutorialHandToTapBoardCoords(hand->from);
  TapWithTheHand(GetObject().ToWorld(lArea->Center()));
}

void TutorialOverlay::SetTutorialHandToTapBoardCoords(Vec2Int aCell) const {
  TapWithTheHand(board->ScreenPositionOf(aCell));
}

void TutorialOverlay::SetTutorialHandToDragGameBoardCoords(Vec2Int aOrigin, Vec2Int aTarget) const {
  if (!handControl->IsActive() || !handControl->IsGesturingForGameBoardSpaces()) {
    handControl->EnableTutorialHandForDrag();
  }
  handControl->DragBetween(board->ScreenPositionOf(aOrigin), board->ScreenPositionOf(aTarget));
}

void TutorialOverlay::TapWithTheHand(Vec2 aPoint) const {
  if (!handControl->IsActive() || handControl->IsGesturingForGameBoardSpaces()) handControl->EnableTutorialHandForTap();
  handControl->TapAt(aPoint);
}

std::optional<Rect> TutorialOverlay::AreaOf(const std::optional<TutorialTarget>& aTarget, float aBorder) const {
  if (!aTarget) return {};
  if (aTarget->object.empty()) return AreaOfCells(*aTarget);
  const Ref<Object> lObject = Scenes::Find(aTarget->object);
  if (!lObject) return {};
  const Rect lRect = GetObject().LocalToWorld().Inverse().Bounds(HitTest::ScreenRect(*lObject));
  return Rect::Around(lRect.Center(), lRect.size + aTarget->grow + Vec2{aBorder, aBorder});
}

std::optional<Rect> TutorialOverlay::AreaOfCells(const TutorialTarget& aTarget) const {
  if (!board) return {};
  const float lCellWidth = CenterOf({1, 0}).x - CenterOf({0, 0}).x;
  const Vec2 lDiagonal = CenterOf(aTarget.to) - CenterOf(aTarget.from);
  const Vec2 lSize = Vec2{std::abs(lDiagonal.x), std::abs(lDiagonal.y)} + (Vec2{1, 1} + aTarget.grow) * lCellWidth;
  return Rect::Around(CenterOf(aTarget.from) + lDiagonal / 2, lSize);
}

Rect TutorialOverlay::ToWorld(const Rect& aArea) const { return GetObject().LocalToWorld().Bounds(aArea); }

Vec2 TutorialOverlay::CenterOf(Vec2Int aCell) const { return GetObject().ToLocal(board->ScreenPositionOf(aCell)); }

}  // namespace zyla
