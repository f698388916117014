// The look of a slide: the two panels, the shade with its keyhole, the rim and the hand. They find their targets anew
// in every frame, so they stay on a popup that is still opening and survive a change of the window's size.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "tutorial/TutorialScript.h"

namespace zyla {

class Animator;
class Canvas;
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
  void AnimateLeftPanel(TutorialPanelAnim aAnim) const;
  void AnimateRightPanel(TutorialPanelAnim aAnim) const;
  // Takes the layout's reference size and scaling from that canvas of the screen being explained.
  void MatchCanvasScalars(const std::string& aName) const;

  void ShowInputBlocker(bool aShown) const;
  void ShowTapToContinue(bool aShown) const;
  const TutorialHandControl& Hand() const { return *handControl; }

 private:
  void LateUpdate() override;
  // Where the left panel stands: in the room beside the level's panel, or where the slide says.
  Vec2 LeftStand() const;
  void ShowSpeakers() const;
  void SetLeftCharacterSprite(TutorialCharacterType aSpeaker) const;
  void SetRightCharacterSprite(TutorialCharacterType aSpeaker) const;
  void PlaceSpeakers();
  std::optional<Rect> LevelGap() const;
  Rect BoardOnScreen() const;
  // In a level, what the slide points at: the rim and the hand, or else the keyhole. In world units; empty without.
  Rect PointedAt() const;
  void SetKeyholeToObjectName(const std::string& aName, Vec2 aSizeOffset);
  void SetKeyholeToGameBoardCoords(Vec2Int aFrom, Vec2Int aTo, Vec2 aSizeAdjustment);
  void DisableKeyhole() { keyhole.reset(); }
  void SetHighlightBoxToObjectName(const std::string& aName, Vec2 aSizeOffset);
  // A child, by name or path, of the object of that name.
  void SetHighlightBoxToNestedObj(const std::string& aParentName, const std::string& aChildName, Vec2 aSizeOffset);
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
  // The width of one board column in the overlay's units, measured anew in every frame.
  void UpdateCanvasPixelToWorldConversion();

  Ref<Canvas> thisCanvas;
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
  float conversionPixelsPerUnit = 0;

  Ref<Match3GameBoard> board;
  std::optional<TutorialTarget> keyhole;
  std::optional<TutorialTarget> rim;
  std::optional<TutorialTarget> hand;
  std::optional<TutorialTarget> beside;
  // The slide's speakers, left and right, before either crosses over, and what they say.
  std::pair<TutorialCharacterType, TutorialCharacterType> speakers;
  Vec2 panelOffset;
  std::string text;
  // Whether the left speaker is placed anew as the screen changes.
  bool followsLevelGap = false;
  std::optional<Rect> levelGap;
};

}  // namespace zyla
