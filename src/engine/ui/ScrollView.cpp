/*
 * Scrolls by moving the content's placement and reads the offset back from it, so no second copy
 * can disagree. The offset is the distance from the content's resting start, from zero to Range on
 * each axis, and passes those ends only while stretched or springing. Input handlers set the
 * offset, a glide target or the finger that holds the content. Advance then measures the velocity
 * under a finger, or else glides or coasts, and last updates the bar and raises the change event.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/data/Type.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Roster.h"
#include "engine/ui/Easing.h"
#include "engine/ui/Interface.h"

namespace zyla {
namespace {

constexpr Axis kBothAxes[] = {Axis::Horizontal, Axis::Vertical};
constexpr float kWheelStep = 110;
constexpr float kGlideRate = 16;
constexpr float kSpringRate = 14;
constexpr float kFriction = 2.6F;
constexpr float kFrictionPastEnd = 30;
constexpr float kVelocityRate = 25;
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.3F;
// The limit that Stretch nears but does not reach; a finger 320 past the end gets half of it, 80.
constexpr float kLongestStretch = 160;
constexpr float kShortestThumb = 40;

// How far the content follows a finger that has gone aExcess past an end.
float Stretch(float aExcess) { return aExcess * kLongestStretch / (std::abs(aExcess) + 2 * kLongestStretch); }

}  // namespace

void ScrollBar::Describe(Type<ScrollBar> aType) { aType.Field("thumb", &ScrollBar::thumb); }

void ScrollBar::Show(ScrollView& aView, Axis aAxis, float aVisibleShare) {
  view = &aView;
  axis = aAxis;
  SetActive(aVisibleShare < 1);
  const float lTrack = Along(GetObject().Size(), axis);
  if (!thumb || lTrack <= 0) return;
  // Keeps the thumb long enough to grab: on a track of 200, a visible share of 0.1 becomes 40 /
  // 200 = 0.2. A track shorter than the thumb's minimum is filled whole.
  const float lShare = Clamp01(std::max(aVisibleShare, kShortestThumb / lTrack));
  // The thumb's start runs over what the thumb leaves free: at position 0.5 with a share of 0.2 it
  // spans 0.4 to 0.6. The clamp holds it in the track while the content is stretched past an end.
  const float lStart = Clamp01(Along(aView.NormalizedPosition(), axis)) * (1 - lShare);
  Along(thumb->GetPlacement().anchorMin, axis) = lStart;
  Along(thumb->GetPlacement().anchorMax, axis) = lStart + lShare;
}

void ScrollBar::OnDrag(const PointerEvent& aEvent) {
  if (!view || !thumb) return;
  const Rect lTrack = GetObject().LocalRect();
  const float lThumb = Along(thumb->Size(), axis);
  const float lTravel = Along(lTrack.size, axis) - lThumb;
  if (lTravel <= 0) return;
  const float lPointer = Along(Interface::ScreenToLocal(GetObject(), aEvent.position) - lTrack.min, axis);
  Vec2 lPosition = view->NormalizedPosition();
  // Centres the thumb on the pointer: with a track of 200, a thumb of 40 and the pointer at 100,
  // (100 - 20) / 160 = 0.5. Values outside 0 to 1 are clamped by the view.
  Along(lPosition, axis) = (lPointer - lThumb / 2) / lTravel;
  view->SetNormalizedPosition(lPosition);
}

void ScrollView::Describe(Type<ScrollView> aType) {
  aType.Field("content", &ScrollView::content)
      .Field("bar", &ScrollView::bar)
      .Field("direction", &ScrollView::direction)
      .Field("inertia", &ScrollView::inertia)
      .Field("elastic", &ScrollView::elastic)
      .Field("onValueChanged", &ScrollView::onValueChanged);
}

void ScrollView::Validate() const {
  if (!content || !content->Parent()) throw Error("A ScrollView needs content inside a viewport");
}

void ScrollView::OnCreate() {
  Roster<ScrollView>::Join(this);
  // Its viewport keeps what it shows as a picture, which a scroll only moves.
  if (Mask* lMask = content && content->Parent() ? content->Parent()->WithRole<Mask>() : nullptr)
    lMask->moving = content;
}

void ScrollView::OnDisable() {
  // A finger left here would make OnBeginDrag and OnWheel refuse input once the view is enabled
  // again.
  finger.reset();
  StopMovement();
}

Rect ScrollView::Viewport() const { return content->Parent()->LocalRect(); }

Rect ScrollView::ContentRect() const {
  return content->GetPlacement().MatrixIn(Viewport()).Bounds(content->LocalRect());
}

Vec2 ScrollView::Range() const {
  const Vec2 lExcess = ContentRect().size - Viewport().size;
  return {std::max(lExcess.x, 0.0F), std::max(lExcess.y, 0.0F)};
}

// Content that is smaller than the viewport rests where its pivot says: at the start, in the middle or at the end.
Vec2 ScrollView::Offset() const {
  const Rect lViewport = Viewport();
  const Rect lContent = ContentRect();
  // Zero on an axis where the content overflows. A content of 100 in a viewport of 300 has 200 to
  // spare, so with a pivot of 0.5 its offset is zero when it starts 100 into the viewport.
  const Vec2 lSpare = lViewport.size - lContent.size + Range();
  const Vec2 lOffset = lViewport.min + lSpare * content->GetPlacement().pivot - lContent.min;
  return {Includes(direction, Axis::Horizontal) ? lOffset.x : 0, Includes(direction, Axis::Vertical) ? lOffset.y : 0};
}

void ScrollView::SetOffset(Vec2 aOffset) {
  // Moves by a difference, which spares it from knowing the anchors; a growing offset moves the
  // content towards negative coordinates.
  const Vec2 lStep = Offset() - aOffset;
  for (const Axis lAxis : kBothAxes) {
    if (Includes(direction, lAxis)) Along(content->GetPlacement().position, lAxis) += Along(lStep, lAxis);
  }
}

Vec2 ScrollView::Clamped(Vec2 aOffset) const {
  const Vec2 lRange = Range();
  return {std::clamp(aOffset.x, 0.0F, lRange.x), std::clamp(aOffset.y, 0.0F, lRange.y)};
}

Vec2 ScrollView::NormalizedPosition() const {
  const Vec2 lRange = Range();
  const Vec2 lOffset = Offset();
  return {lRange.x > 0 ? lOffset.x / lRange.x : 0, lRange.y > 0 ? lOffset.y / lRange.y : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 aPosition) {
  // Range depends on the laid out sizes, so the layout must come before the conversion to an
  // offset.
  Interface::RebuildLayout(GetObject());
  StopMovement();
  SetOffset(Clamped(aPosition * Range()));
}

void ScrollView::ScrollTo(const Object& aChild, bool aGlide) {
  Interface::RebuildLayout(GetObject());
  StopMovement();
  // Climbs by hand, since world space is flat while an opening popup has a scale of zero.
  Vec2 lCenter = aChild.LocalRect().Center();
  // The object must be the content or lie below it, since the climb ends only on reaching the
  // viewport.
  for (const Object* lStep = &aChild; lStep != content->Parent().Get(); lStep = lStep->Parent().Get()) {
    lCenter = lStep->GetPlacement().MatrixIn(lStep->Parent()->LocalRect()).Apply(lCenter);
  }
  const Vec2 lTarget = Clamped(Offset() + lCenter - Viewport().Center());
  if (aGlide) {
    glideTarget = lTarget;
  } else {
    SetOffset(lTarget);
  }
}

void ScrollView::StopMovement() {
  velocity = {};
  glideTarget.reset();
}

void ScrollView::OnFingerDown(const PointerEvent& /*aEvent*/) {
  // A second finger must not wipe the velocity that the first one is building up.
  if (!finger) StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& aEvent) {
  if (finger) return;
  finger = aEvent.finger;
  StopMovement();
  // OnDrag adds up from here, so content caught in mid-movement does not jump.
  dragOffset = Offset();
}

void ScrollView::OnDrag(const PointerEvent& aEvent) {
  if (finger != aEvent.finger) return;
  const Object& lViewport = *content->Parent();
  // Both points are converted before subtracting, as the event's delta is in screen pixels and the
  // offset in the viewport's units.
  dragOffset -= Interface::ScreenToLocal(lViewport, aEvent.position) -
                Interface::ScreenToLocal(lViewport, aEvent.position - aEvent.delta);
  const Vec2 lInside = Clamped(dragOffset);
  const Vec2 lExcess = elastic ? dragOffset - lInside : Vec2{};
  // dragOffset itself stays unstretched, so a finger coming back retraces its way. With a range of
  // 200 and a dragOffset of 360, the excess of 160 shows as about 53, an offset of 253.
  SetOffset(lInside + Vec2{Stretch(lExcess.x), Stretch(lExcess.y)});
}

void ScrollView::OnEndDrag(const PointerEvent& aEvent) {
  if (finger == aEvent.finger) finger.reset();
}

void ScrollView::OnWheel(float aNotches) {
  if (finger) return;
  const float lStep = -aNotches * kWheelStep;
  velocity = {};
  // Builds on a glide still under way, so quick notches add up: two downward ones from the top aim
  // at 220, not at 110 past wherever the content has got to.
  glideTarget =
      Clamped(glideTarget.value_or(Offset()) + (direction == Axes::Horizontal ? Vec2{lStep, 0} : Vec2{0, lStep}));
}

void ScrollView::Advance(float aSeconds) {
  if (!content || aSeconds <= 0) return;
  if (finger) {
    // lastOffset dates from the previous ShowPosition. A finger that rests before lifting lets the
    // velocity fade, so nothing is flung.
    velocity = Lerp(velocity, (Offset() - lastOffset) / aSeconds, EaseShare(kVelocityRate, aSeconds));
  } else if (glideTarget) {
    Glide(aSeconds);
  } else {
    Coast(aSeconds);
  }
  ShowPosition();
}

void ScrollView::Glide(float aSeconds) {
  const Vec2 lBefore = Offset();
  // Clamped again each frame, because the content or viewport may have changed size since the
  // target was set.
  const Vec2 lTarget = Clamped(*glideTarget);
  SetOffset(Lerp(lBefore, lTarget, EaseShare(kGlideRate, aSeconds)));
  // Measures the step really taken, so the glide also ends when the content cannot move. Easing
  // alone would creep towards the target without arriving.
  if ((Offset() - lBefore).Length() > kRestSpeed * aSeconds) return;
  SetOffset(lTarget);
  glideTarget.reset();
}

void ScrollView::Coast(float aSeconds) {
  if (!inertia || velocity.Length() < kRestSpeed) velocity = {};
  const Vec2 lOffset = Offset() + velocity * aSeconds;
  const Vec2 lInside = Clamped(lOffset);
  const float lExcess = (lOffset - lInside).Length();
  const bool lSprings = elastic && lExcess > kRestDistance;
  // Past an end the content springs back, even without inertia; within the rest distance, or when
  // not elastic, it is put exactly on the end.
  SetOffset(lSprings ? Lerp(lOffset, lInside, EaseShare(kSpringRate, aSeconds)) : lInside);
  velocity = Lerp(velocity, {}, EaseShare(lExcess > 0 ? kFrictionPastEnd : kFriction, aSeconds));
}

void ScrollView::ShowPosition() {
  if (bar) {
    const Axis lAxis = direction == Axes::Horizontal ? Axis::Horizontal : Axis::Vertical;
    const float lRange = Along(Range(), lAxis);
    // A range of 200 in a content of 500 shows 1 - 200 / 500 = 0.6. An overflow of one unit or
    // less counts as fitting, which hides the bar.
    bar->Show(*this, lAxis, lRange > 1 ? 1 - lRange / Along(ContentRect().size, lAxis) : 1);
  }
  const Vec2 lOffset = Offset();
  // lastOffset is replaced even when the step is too small to report, as the next velocity is
  // measured from it.
  if ((lOffset - std::exchange(lastOffset, lOffset)).Length() > 0.01F) onValueChanged.Raise(NormalizedPosition());
}

}  // namespace zyla
