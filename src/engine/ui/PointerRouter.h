// Turns the frame's touches and wheel into the events of engine/ui/Pointer.h. Handlers may destroy or deactivate
// anything, themselves included.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/ui/Pointer.h"

namespace zyla {

class Object;
struct Touch;

class PointerRouter {
 public:
  // The object whose handlers a press there would reach.
  static Ref<Object> PressTargetAt(Vec2 aScreenPoint);

  void Dispatch();
  // The object whose press handlers the mouse is over.
  const Ref<Object>& Hovered() const { return hovered; }

 private:
  struct Gesture {
    PointerEvent event;
    Ref<Object> pressed;
    Ref<Object> dragged;
    bool dragging = false;
  };

  void Route(const Touch& aTouch);
  void Hover();
  static void Begin(Gesture& aGesture, const Ref<Object>& aHit);
  static void Move(Gesture& aGesture);
  static void End(Gesture& aGesture, const Ref<Object>& aHit, bool aCancelled);
  static void Release(Gesture& aGesture);

  std::vector<Gesture> gestures;
  Ref<Object> hovered;
};

}  // namespace zyla
