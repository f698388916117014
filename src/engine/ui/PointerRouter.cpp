/*
 * Turns touches and the wheel into handler calls. Dispatch refreshes the hover and sends the
 * wheel, then routes each touch to the Gesture with its finger number, which lasts from press to
 * release. Begin picks the press and drag targets once, Move may turn the press into a drag, and
 * End settles whether it was a click. All events leave through Send, which copes with handlers
 * that change the scene.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Interface.h"

namespace zyla {
namespace {

constexpr float kDragThreshold = 10;

template <class Handler>
Handler* LiveHandler(Component& aComponent) {
  return aComponent.IsLive() ? dynamic_cast<Handler*>(&aComponent) : nullptr;
}

// Starts with the object itself and gives an empty Ref when no ancestor has a live handler.
template <class Handler>
Ref<Object> NearestWith(Ref<Object> aObject) {
  for (; aObject; aObject = aObject->Parent()) {
    if (std::ranges::any_of(aObject->ComponentList(), [](const auto& a) { return LiveHandler<Handler>(*a); })) break;
  }
  return aObject;
}

template <class Handler, class Parameter, class Argument>
void Send(const Ref<Object>& aTarget, void (Handler::*aMethod)(Parameter), const Argument& aArgument) {
  // The target and the list's size are tested again each round, since a handler may destroy the
  // object or change its components.
  for (size_t i = 0; aTarget && i < aTarget->ComponentList().size(); ++i) {
    try {
      if (auto* lHandler = LiveHandler<Handler>(*aTarget->ComponentList()[i])) (lHandler->*aMethod)(aArgument);
    } catch (...) {
      // Caught per component, so one that throws does not keep the event from the rest.
      LogCurrentError(aTarget->Path());
    }
  }
}

}  // namespace

Ref<Object> PointerRouter::PressTargetAt(Vec2 aScreenPoint) {
  return NearestWith<IPressHandler>(Interface::ObjectAt(aScreenPoint));
}

void PointerRouter::Dispatch() {
  Hover();
  for (const Touch& lTouch : Input::Touches()) Route(lTouch);
}

void PointerRouter::Hover() {
  const Ref<Object> lHit = Interface::ObjectAt(Input::PointerPosition());
  if (lHit) Input::MarkOverInterface(0);
  hovered = NearestWith<IPressHandler>(lHit);
  if (Input::Wheel() != 0) Send(NearestWith<IWheelHandler>(lHit), &IWheelHandler::OnWheel, Input::Wheel());
}

void PointerRouter::Route(const Touch& aTouch) {
  const Ref<Object> lHit = Interface::ObjectAt(aTouch.position);
  if (lHit) Input::MarkOverInterface(aTouch.finger);
  // Added before the search below, so a touch pressed and released in one frame still runs through
  // Begin and End.
  if (aTouch.pressed) gestures.push_back({.event = {.finger = aTouch.finger, .pressPosition = aTouch.position}});

  const auto lGesture = std::ranges::find(gestures, aTouch.finger, [](const Gesture& a) { return a.event.finger; });
  if (lGesture == gestures.end()) return;
  lGesture->event.position = aTouch.position;
  lGesture->event.delta = aTouch.delta;
  if (aTouch.pressed) Begin(*lGesture, lHit);
  if (aTouch.delta != Vec2{}) Move(*lGesture);
  if (!aTouch.released) return;
  End(*lGesture, lHit, aTouch.cancelled);
  gestures.erase(lGesture);
}

void PointerRouter::Begin(Gesture& aGesture, const Ref<Object>& aHit) {
  aGesture.pressed = NearestWith<IPressHandler>(aHit);
  aGesture.dragged = NearestWith<IDragHandler>(aHit);
  Send(aGesture.dragged, &IDragHandler::OnFingerDown, aGesture.event);
  Send(aGesture.pressed, &IPressHandler::OnPress, aGesture.event);
}

void PointerRouter::Move(Gesture& aGesture) {
  PointerEvent& lEvent = aGesture.event;
  if (!aGesture.dragging) {
    if (!aGesture.dragged || (lEvent.position - lEvent.pressPosition).Length() < kDragThreshold) return;
    aGesture.dragging = true;
    // The first delta covers the whole way from the press, so the threshold costs no movement:
    // pressed at (100, 100) and now at (106, 108), the length is 10 and the delta (6, 8).
    lEvent.delta = lEvent.position - lEvent.pressPosition;
    if (aGesture.pressed != aGesture.dragged) Release(aGesture);
    Send(aGesture.dragged, &IDragHandler::OnBeginDrag, lEvent);
  }
  Send(aGesture.dragged, &IDragHandler::OnDrag, lEvent);
}

void PointerRouter::End(Gesture& aGesture, const Ref<Object>& aHit, bool aCancelled) {
  // Kept aside because Release empties the gesture's own Ref before the click is sent.
  const Ref<Object> lPressed = aGesture.pressed;
  const bool lClicked = !aCancelled && !aGesture.dragging && NearestWith<IPressHandler>(aHit) == lPressed;
  Release(aGesture);
  if (lClicked) Send(lPressed, &IPressHandler::OnClick, aGesture.event);
  if (aGesture.dragging) Send(aGesture.dragged, &IDragHandler::OnEndDrag, aGesture.event);
}

void PointerRouter::Release(Gesture& aGesture) {
  // Emptied before the call, so a press that Move has released is not released again by End.
  Send(std::exchange(aGesture.pressed, {}), &IPressHandler::OnRelease, aGesture.event);
}

}  // namespace zyla
