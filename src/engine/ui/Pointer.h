// What a component implements to hear the pointer. An event starts at the topmost graphic under the pointer and climbs
// to the nearest object with a live handler of its kind; every such handler on that object gets it.
#pragma once

#include "engine/base/Math.h"

namespace zyla {

// In screen pixels; Interface::ScreenToLocal converts.
struct PointerEvent {
  int finger = 0;
  Vec2 position;
  Vec2 delta;
  Vec2 pressPosition;
};

// Every press is followed by one release, wherever the finger is by then. A click follows the release when the finger
// was lifted over the same object and no drag began.
class IPressHandler {
 public:
  virtual ~IPressHandler() = default;
  virtual void OnPress(const PointerEvent& /*aEvent*/) {}
  virtual void OnRelease(const PointerEvent& /*aEvent*/) {}
  virtual void OnClick(const PointerEvent& /*aEvent*/) {}
};

// A drag begins once the finger has moved a little. It releases a press that another object holds.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  // The finger came down on it, before any press handler hears of it; a drag may or may not follow.
  virtual void OnFingerDown(const PointerEvent& /*aEvent*/) {}
  virtual void OnBeginDrag(const PointerEvent& /*aEvent*/) {}
  virtual void OnDrag(const PointerEvent& aEvent) = 0;
  virtual void OnEndDrag(const PointerEvent& /*aEvent*/) {}
};

class IWheelHandler {
 public:
  virtual ~IWheelHandler() = default;
  virtual void OnWheel(float aNotches) = 0;
};

}  // namespace zyla
