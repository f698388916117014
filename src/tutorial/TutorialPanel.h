// One side of the overlay: a friend who slides in from the edge of the screen, and their speech bubble.
#pragma once

#include <optional>
#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/scene/Object.h"
#include "tutorial/TutorialScript.h"

namespace zyla {

class Animator;
class Template;
class Text;

class TutorialPanel : public Component {
 public:
  static void Describe(Type<TutorialPanel> aType);

  // Its speaker says that, standing at that offset from her corner.
  void Show(const std::string& aText, Vec2 aOffset, TutorialPanelAnim aEntrance);
  void Hide() const { AnimatePanel(TutorialPanelAnim::HIDE); }
  void AnimatePanel(TutorialPanelAnim aAnim) const;
  bool IsShown() const;
  // The figure that speaks from this side.
  void SetCharacterSprite(TutorialCharacterType aSpeaker);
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

 private:
  void RememberBubble();
  void SetTextBoxAnchorPos(Vec2 aSize, Vec2 aAt);
  bool IsLeft() const { return GetObject().GetPlacement().anchorMin.x < 0.5F; }
  // World units to the layout's.
  float ScreenScale() const;
  // In the layout's units, from the edge that the panel is anchored to.
  float StandFromEdge(Vec2 aOffset) const;

  Ref<Animator> panelAnimator;
  Ref<Animator> textBoxAnimator;
  Ref<Text> bodyTextBox;
  Ref<Text> nameText;
  Ref<Object> tapToContinueText;
  Ref<Object> characterHolder;
  OrderedMap<TutorialCharacterType, Asset<Template>> characters;
  TutorialCharacterType speaker = TutorialCharacterType::NONE;
  // The bubble as the template has it, and the room round its text.
  std::optional<Placement> bubblePlacement;
  Vec2 textMargins;
};

}  // namespace zyla
