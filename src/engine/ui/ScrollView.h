// Moves its content inside the content's parent, the viewport, by drag, fling and wheel, with elastic ends. Where the
// content stands is the only record of the scroll position, so code may also move the content itself.
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"

namespace zyla {

class ScrollView;

// The track of a scroll view's bar. It is hidden while everything fits, and can be dragged.
class ScrollBar : public Component, public IPressHandler, public IDragHandler {
 public:
  static void Describe(Type<ScrollBar> aType);

  void OnPress(const PointerEvent& aEvent) override { OnDrag(aEvent); }
  void OnDrag(const PointerEvent& aEvent) override;

 private:
  friend class ScrollView;
  void Show(ScrollView& aView, Axis aAxis, float aVisibleShare);

  Ref<Object> thumb;
  Ref<ScrollView> view;
  Axis axis = Axis::Vertical;
};

class ScrollView : public Component, public IDragHandler, public IWheelHandler {
 public:
  static void Describe(Type<ScrollView> aType);

  const Ref<Object>& Content() const { return content; }

  // From (0, 0), where the content's top left shows, to (1, 1). The setters lay the content out first.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 aPosition);
  // Brings an object inside the content as near to the middle as the ends allow.
  void ScrollTo(const Object& aChild, bool aGlide = false);
  void StopMovement();
  bool IsDragging() const { return finger.has_value(); }

  // A finger that lands on a coasting or gliding list stops it, so that a tap picks what it was aimed at.
  void OnFingerDown(const PointerEvent& aEvent) override;
  void OnBeginDrag(const PointerEvent& aEvent) override;
  void OnDrag(const PointerEvent& aEvent) override;
  void OnEndDrag(const PointerEvent& aEvent) override;
  void OnWheel(float aNotches) override;

  // The interface calls it each frame, after layout.
  void Advance(float aSeconds);
  void Validate() const override;

  Event<Vec2> onValueChanged;
  Axes direction = Axes::Vertical;
  bool inertia = true;
  bool elastic = true;

 private:
  void OnCreate() override;
  void OnDisable() override;

  Rect Viewport() const;
  Rect ContentRect() const;
  Vec2 Range() const;
  Vec2 Offset() const;
  void SetOffset(Vec2 aOffset);
  Vec2 Clamped(Vec2 aOffset) const;
  void Glide(float aSeconds);
  void Coast(float aSeconds);
  void ShowPosition();

  Ref<Object> content;
  Ref<ScrollBar> bar;
  std::optional<int> finger;
  std::optional<Vec2> glideTarget;
  Vec2 dragOffset;  // where the finger would have it, were there no ends
  Vec2 velocity;
  Vec2 lastOffset;
};

}  // namespace zyla
