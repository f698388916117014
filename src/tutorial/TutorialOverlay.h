// The look of a slide: the two panels, the shade with its keyhole, the rim and the hand. They find their targets anew
// in every frame, so they stay on a popup that is still opening and survive a change of the window's size.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Canvas.h"
#include "tutorial/TutorialScript.h"

namespace zyla {

class Animator;
class FXRectTransAnimation;
class Match3GameBoard;
class MenuTranslator;
class Template;
class Text;
class TutorialHandControl;
class TutorialPanel;

class TutorialOverlay : public Component {
 public:
  static void Describe(Type<TutorialOverlay> aType);

  // Each tutorial starts with the overlay as the template has it.
  void Reset();
  // The board is absent outside a level.
  void Show(const TutorialSlideData& aSlide, const Ref<Match3GameBoard>& aBoard);
  // While the slide waits: what it changes at once, on the screen that the slide before left.
  void ShowAtOnce(const TutorialSlideData& aSlide);
  void PointHandAt(std::optional<TutorialTarget> aTarget) { hand = std::move(aTarget); }
  void Hide();
  // The shade, with its keyhole.
  void EnableGradient() const;
  void DisableGradient() const;
  void AnimateLeftPanel(TutorialPanelAnim aAnim) const;
  void AnimateRightPanel(TutorialPanelAnim aAnim) const;
  // Takes the layout's reference size and scaling from that canvas of the screen being explained.
  void MatchCanvasScalars(const std::string& aName) const;
  // Joins that canvas of the screen: drawn as it is, by its camera.
  void MatchCanvasMode(const std::string& aName) const;
  // A level's canvas, for the layout and the drawing both.
  void Match3PreLoadPrep() const;
  // The width of one board column in the overlay's units, measured anew in every frame too.
  void UpdateCanvasPixelToWorldConversion();

  // Off, it neither shows nor blocks anything, and keeps all as it was.
  void EnableCanvas(bool aEnabled) const;
  void ShowInputBlocker(bool aShown) const;
  bool IsInputBlockerShown() const;
  void ShowTapToContinue(bool aShown) const;
  const TutorialHandControl& Hand() const { return *handControl; }

 private:
  void WatchForTargets(const TutorialSlideData& aSlide);
  void WarnOfMissingTargets();
  void OnCreate() override;
  void LateUpdate() override;
  std::string TextOf(const TutorialSlideData& aSlide) const;
  // Where the left panel stands: in the room beside the level's panel, or where the slide says.
  Vec2 LeftStand() const;
  void ShowSpeakers() const;
  Asset<Template> GetCharacterSprite(TutorialCharacterType aSpeaker) const;
  void SetLeftCharacterSprite(TutorialCharacterType aSpeaker) const;
  void SetRightCharacterSprite(TutorialCharacterType aSpeaker) const;
  void SetLeftTextBoxAnchorPos(Vec2 aAnchoredPos) const;
  void SetRightTextBoxAnchorPos(Vec2 aAnchoredPos) const;
  void ResetLeftTextBosAnchorPos() const;
  void ResetRightTextBosAnchorPos() const;
  void PlaceSpeakers();
  std::optional<Rect> LevelGap() const;
  float LevelPanelEdge() const;
  // Below what the slide shows, from the level's panel to the screen's edge: where she stands, shrunk, when no room is
  // left beside the panel.
  std::optional<Rect> RoomPastLevelPanel() const;
  float FigureScaleFor(const Rect& aRoom) const;
  std::optional<Rect> GapBetween(float aFrom, float aTo) const;
  Rect BoardOnScreen() const;
  // In a level, what the slide points at: the rim and the hand, or else the keyhole. In world units; empty without.
  Rect PointedAt() const;
  void EnableKeyhole() { isKeyholeEnabled = true; }
  void DisableKeyhole();
  void SetKeyholeToObjectName(const std::string& aName, Vec2 aSizeOffset);
  void SetKeyholeToGameBoardCoords(Vec2Int aFrom, Vec2Int aTo, Vec2 aSizeAdjustment);
  void SetHighlightBoxToObjectName(const TutorialTarget& aTarget);
  // A child, by name or path, of the object of that name.
  void SetHighlightBoxToNestedObj(const std::string& aParentName, const std::string& aChildName,
                                  const TutorialTarget& aTarget);
  void SetRimHighlightToGameBoardCoords(Vec2Int aFrom, Vec2Int aTo, Vec2 aSizeAdjustment);
  void PlaceKeyhole(const std::optional<Rect>& aRim) const;
  Rect InsideRim(const std::optional<Rect>& aRim) const;
  // Where the rim is now, in the overlay's space; empty when it is off.
  std::optional<Rect> PlaceRim() const;
  void SetHighlightObjectToTarget(const Object& aTarget, Vec2 aSizeOffset, Vec2 aPositionOffset,
                                  TutorialPositionMode aMode) const;
  // On an object of another canvas, through its camera and then the overlay's.
  void SetHighlightBoxToTarget(const Object& aTarget, Vec2 aSizeOffset) const;
  void EnableRimHighlight() const;
  void DisableRimHighlight() const;
  void PlaceHand() const;
  void SetTutorialHandToTapBoardCoords(Vec2Int aCell) const;
  void SetTutorialHandToDragGameBoardCoords(Vec2Int aOrigin, Vec2Int aTarget) const;
  void TapWithTheHand(Vec2 aScreenPoint) const;
  // In the overlay's own space, with aBorder round an object. Empty when the target is not there.
  std::optional<Rect> AreaOf(const std::optional<TutorialTarget>& aTarget, float aBorder) const;
  Vec2 GrowOf(const TutorialTarget& aTarget) const;
  std::optional<Rect> AreaOfCells(const TutorialTarget& aTarget) const;
  // The overlay's space and the screen's, which differ while it is drawn by a level's camera.
  Rect FromScreen(const Rect& aScreenRect) const;
  Vec2 ToScreen(Vec2 aLocalPoint) const;
  Rect ToWorld(const Rect& aArea) const;
  Vec2 CenterOf(Vec2Int aCell) const;

  Ref<Canvas> thisCanvas;        // draws it all
  Ref<Canvas> thisCanvasScalar;  // the layout: reference size and scaling
  // Both as the template has them.
  struct CanvasSettings {
    Canvas::Mode mode;
    Ref<Camera> camera;
    SortingLayer sortingLayer;
    Vec2 reference;
    Canvas::Scaling scaling;
  };
  std::optional<CanvasSettings> templateCanvas;
  Ref<MenuTranslator> menuTranslator;
  Ref<TutorialPanel> leftPanel;
  Ref<Animator> leftPanelAnimator;
  Ref<Text> leftPanelBodyTextBox;
  Ref<Object> leftCharacterImage;
  Ref<Animator> leftTextBoxAnimator;
  Vec2 leftTextBoxDefaultAnchoredPos;
  Ref<Object> leftTextBubbleAnchor;
  Ref<TutorialPanel> rightPanel;
  Ref<Animator> rightPanelAnimator;
  Ref<Text> rightPanelBodyTextBox;
  Ref<Object> rightCharacterImage;
  Ref<Animator> rightTextBoxAnimator;
  Vec2 rightTextBoxDefaultAnchoredPos;
  Ref<Object> rightTextBubbleAnchor;
  Asset<Template> spriteNerissa;
  Asset<Template> spriteTavi;
  Asset<Template> spriteRennie;
  Asset<Template> spriteMirelle;
  Ref<Animator> gradientAnimator;
  Ref<Object> gradientImage;
  Ref<Object> keyholeRectTrans;
  Ref<FXRectTransAnimation> keyholeRectTransControl;
  Ref<Object> rimHighlightRectTrans;
  Ref<FXRectTransAnimation> rimHighlightRectTransControl;
  Ref<TutorialHandControl> handControl;
  Ref<Object> inputBlockerImage;
  float keyholeBorderOffset = 40;
  float rimHighlightBorderOffset = 60;
  // What a shrunk speaker keeps between her and the level's panel, or what the slide shows.
  float roomMargin = 12;
  float conversionPixelsPerUnit = 0;

  Ref<Match3GameBoard> board;
  bool isKeyholeEnabled = false;
  std::optional<TutorialTarget> keyhole;
  std::optional<TutorialTarget> rim;
  std::optional<TutorialTarget> hand;
  std::optional<TutorialTarget> beside;
  // The slide's targets that were not on the screen yet, by field, and for how long.
  static constexpr float kTargetPatience = 2;
  TutorialSlide slideShown = TutorialSlide::NONE;
  std::vector<std::pair<std::string, std::string>> missing;
  float missingFor = 0;
  // The slide's speakers, left and right, before either crosses over, and what they say.
  std::pair<TutorialCharacterType, TutorialCharacterType> speakers;
  Vec2 panelOffset;
  std::string text;
  // Whether the left speaker is placed anew as the screen changes.
  bool followsLevelGap = false;
  std::optional<Rect> levelGap;
  std::optional<Rect> pastLevelPanel;
};

}  // namespace zyla
