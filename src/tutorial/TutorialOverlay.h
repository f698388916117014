// The look of a slide: the two panels, the shade with its keyhole, the rim and the hand. They find their targets anew
// in every frame, so they stay on a popup that is still opening and survive a change of the window's size.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "tutorial/TutorialScript.h"

namespace zyla {

class Animator;
class FXRectTransAnimation;
class Match3GameBoard;
class MenuTranslator;
class TutorialHandControl;
class TutorialPanel;

class TutorialOverlay : public Component {
 public:
  static void Describe(Type<TutorialOverlay> aType);

  // The board is absent outside a level.
  void Show(const TutorialSlideData& aSlide, const Ref<Match3GameBoard>& aBoard);
  void PointHandAt(std::optional<TutorialTarget> aTarget) { hand = std::move(aTarget); }
  void Hide();
  // The shade, with its keyhole.
  void EnableGradient() const;
  void DisableGradient() const;

  void ShowInputBlocker(bool aShown) const;
  void ShowTapToContinue(bool aShown) const;
  const TutorialHandControl& Hand() const { return *handControl; }

 private:
  void LateUpdate() override;
  // Whether a lone speaker in a level stands on the other side from the one the slide gives her.
  bool CrossesOver() const;
  // Where the left panel stands: in the room beside the level's panel, or where the slide says.
  Vec2 LeftStand() const;
  void ShowSpeakers() const;
  void PlaceSpeakers();
  std::optional<Rect> LevelGap() const;
  Rect BoardOnScreen() const;
  bool HidesWhatItShows(const Rect& aReach) const;
  void SetKeyholeToObjectName(const std::string& aName, Vec2 aSizeOffset);
  void SetKeyholeToGameBoardCoords(Vec2Int aFrom, Vec2Int aTo, Vec2 aSizeAdjustment);
  void SetHighlightBoxToObjectName(const std::string& aName, Vec2 aSizeOffset);
  void SetRimHighlightToGameBoardCoords(Vec2Int aFrom, Vec2Int aTo, Vec2 aSizeAdjustment);
  void PlaceKeyhole(const std::optional<Rect>& aRim) const;
  void EnableRimHighlight() const;
  void DisableRimHighlight() const;
  void PlaceHand() const;
  void SetTutorialHandToTapBoardCoords(Vec2Int aCell) const;
  void SetTutorialHandToDragGameBoardCoords(Vec2Int aOrigin, Vec2Int aTarget) const;
  void TapWithTheHand(Vec2 aPoint) const;
  // In the overlay's own space, with aBorder round an object. Empty when the target is not there.
  std::optional<Rect> AreaOf(const std::optional<TutorialTarget>& aTarget, float aBorder) const;
  std::optional<Rect> AreaOfCells(const TutorialTarget& aTarget) const;
  Rect ToWorld(const Rect& aArea) const;
  Vec2 CenterOf(Vec2Int aCell) const;

  Ref<MenuTranslator> menuTranslator;
  Ref<TutorialPanel> leftPanel;
  Ref<TutorialPanel> rightPanel;
  Ref<Animator> gradientAnimator;
  Ref<Object> keyholeRectTrans;
  Ref<FXRectTransAnimation> rimHighlightRectTransControl;
  Ref<TutorialHandControl> handControl;
  Ref<Object> inputBlockerImage;
  float keyholeBorderOffset = 40;
  float rimHighlightBorderOffset = 60;

  Ref<Match3GameBoard> board;
  std::optional<TutorialTarget> keyhole;
  std::optional<TutorialTarget> rim;
  std::optional<TutorialTarget> hand;
  std::optional<TutorialTarget> beside;
  // The slide's speakers, left and right, before either crosses over, and what they say.
  std::pair<TutorialCharacterType, TutorialCharacterType> speakers;
  Vec2 panelOffset;
  std::string text;
  // Whether the speakers are placed anew as the screen changes, and the screen that they were placed for.
  bool followsLevelGap = false;
  Vec2Int placedFor;
  bool crosses = false;
  std::optional<Rect> levelGap;
};

}  // namespace zyla
