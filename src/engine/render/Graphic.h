// What fills a rectangle of the interface, and what fades and clips it. An object draws only one Graphic. Outside any
// canvas a graphic is sorted like a sprite, and the pointer does not find it.
#pragma once

#include "engine/render/Drawable.h"

namespace zyla {

class Graphic : public Drawable {
 public:
  static constexpr Role kRole = Role::Graphic;
  static constexpr float kUnlimited = 1e9F;
  static void Describe(Type<Graphic> aType);

  // The size it would like when it may be at most aWidth wide.
  virtual Vec2 PreferredSize(float /*aWidth*/ = kUnlimited) { return {}; }

  bool blocksInput = true;  // however transparent it is
  Edges hitPadding;         // widens the area that blocks the pointer
  Color stateTint;          // multiplies the colour; it is for the control that the graphic belongs to

 protected:
  Graphic() : Drawable(kRole) {}
};

// Acts on its object and everything below.
class Group : public Component {
 public:
  static constexpr Role kRole = Role::Group;
  static void Describe(Type<Group> aType);
  Group() : Component(kRole) {}

  // Whether every group on and above the object is interactable.
  static bool AllowsInteraction(const Object& aObject);

  float alpha = 1;
  Color tint;
  bool blocksInput = true;  // when false the pointer passes through
  bool interactable = true;
};

// Shows what is below its object only inside the object's rectangle, or, when shaped, only where the object's graphic
// is. An inverse mask cuts that out instead. For the pointer a mask is always its rectangle.
class Mask : public Component {
 public:
  static constexpr Role kRole = Role::Mask;
  static void Describe(Type<Mask> aType);
  Mask() : Component(kRole) {}

  bool shaped = false;
  bool inverse = false;
  bool showGraphic = true;  // an inverse mask never does
  // A child that moves as one inside it, as a list's content does: its ScrollView names it. While the mask is plain
  // and upright, what it shows is then kept as a picture of its own, drawn again only where it changes, and moved by
  // whole pixels with that child.
  Ref<Object> moving;
};

}  // namespace zyla
