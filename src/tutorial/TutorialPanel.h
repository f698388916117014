// One side of the overlay: a friend who slides in from the edge of the screen, and their speech bubble. The overlay
// names its parts, side by side with those of the other.
#pragma once

#include <optional>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/scene/Object.h"
#include "tutorial/TutorialScript.h"

namespace zyla {

class Animator;
class Template;
class Text;

class TutorialPanel : public Component {
 public:
  struct Parts {
    Ref<Animator> panelAnimator;  // "show", "hide", "syncshow", "idle"
    Ref<Text> panelBodyTextBox;
    Ref<Object> characterImage;      // holds the speaker's figure
    Ref<Animator> textBoxAnimator;   // "pop"
    Vec2 textBoxDefaultAnchoredPos;  // where the bubble is when nothing has moved it
    Ref<Object> textBubbleAnchor;    // the bubble
  };

  static void Describe(Type<TutorialPanel> aType);
  void SetParts(const Parts& aParts);

  // Its speaker says that, standing at that offset from her corner.
  void Show(const std::string& aText, Vec2 aOffset, TutorialPanelAnim aEntrance);
  // Her bubble takes those words, and pops when they are new.
  void Say(const std::string& aText);
  void Hide() const { AnimatePanel(TutorialPanelAnim::HIDE); }
  void AnimatePanel(TutorialPanelAnim aAnim) const;
  // Whether she comes and goes where she stands, fading, rather than walking to and from the edge of the screen.
  void ComeAndGoInPlace(bool aInPlace) const;
  bool IsShown() const;
  // The figure that speaks from this side; none for nobody.
  void SetCharacterSprite(TutorialCharacterType aSpeaker, const Asset<Template>& aFigure);
  // Moves the bubble off the place that the panel gives it, before it keeps clear of anything: in the layout's units,
  // x towards the middle of the screen and y upwards, as TutorialScript.xml counts.
  void SetTextBoxAnchorPos(Vec2 aOffset) {
    bubbleAnchoredPos = parts.textBoxDefaultAnchoredPos + Vec2{IsLeft() ? aOffset.x : -aOffset.x, -aOffset.y};
  }
  void ResetTextBoxAnchorPos() { bubbleAnchoredPos = parts.textBoxDefaultAnchoredPos; }
  // Moves her to that offset from her corner.
  void StandAt(Vec2 aOffset) { GetObject().SetPosition(aOffset); }
  void ShowTapToContinue(bool aShown) const;
  // Fits the bubble across that band of the screen, in world units, narrower and taller if need be; or gives it back
  // its own size. Where the band is too narrow for it, the bubble keeps its size and goes above or below aClearOf.
  void KeepWithin(const std::optional<Rect>& aBand, const Rect& aClearOf = {});
  // The band of the screen, as tall as the screen and in world units, that the speaker and her bubble cover when she
  // stands at that offset from her corner.
  Rect ReachAt(Vec2 aOffset);
  // The width of the narrowest band that she and her bubble fit into.
  float NarrowestReach() const;
  // The offset from her corner at which she stands at that world x.
  float OffsetToStandAt(float aWorldX) const;
  // Shrinks her figure towards her feet, below the screen's edge; 1 gives it back its own size.
  void ScaleFigure(float aScale);
  // How wide her figure is and how far up the screen it reaches at its own size, in world units.
  Vec2 FigureReach() const;

 private:
  void RememberBubble();
  void PlaceBubble(Vec2 aSize, Vec2 aAt);
  // The bubble's rectangle, reaching down to the tip of its tail.
  Rect WithTail(const Rect& aBubble) const;
  bool IsLeft() const { return GetObject().GetPlacement().anchorMin.x < 0.5F; }
  // World units to the layout's.
  float ScreenScale() const;
  // In the layout's units, from the edge that the panel is anchored to.
  float StandFromEdge(Vec2 aOffset) const;

  Parts parts;
  Ref<Text> nameText;
  Ref<Object> tapToContinueText;
  TutorialCharacterType speaker = TutorialCharacterType::NONE;
  Vec2 bubbleAnchoredPos;
  // The bubble as the template has it, and the room round its text.
  std::optional<Placement> bubblePlacement;
  Vec2 textMargins;
  // The figure's holder as the template has it, and how much it is shrunk.
  std::optional<Placement> figurePlacement;
  float figureScale = 1;
};

}  // namespace zyla
