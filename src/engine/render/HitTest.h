// Where things are on the screen, and what the pointer meets there.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace zyla {

class Graphic;
class Object;

namespace HitTest {

// The topmost graphic that blocks the pointer, honouring sorting, masks and groups; null when there is none.
Ref<Graphic> GraphicAt(Vec2 aScreenPoint);

// From the object's world to the screen: through its canvas's camera or, outside any canvas, the main one.
Matrix WorldToScreen(const Object& aObject);
// A screen point in the object's own space.
Vec2 ScreenToLocal(const Object& aObject, Vec2 aScreenPoint);
Rect ScreenRect(const Object& aObject);
// What masks and the screen's edges leave of that. Empty when the object is inactive, under a disabled canvas or faded
// out by groups.
Rect VisibleRect(const Object& aObject);

}  // namespace HitTest
}  // namespace zyla
