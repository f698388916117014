// The bases of everything that is drawn. In the world, things draw by sorting layer, then by order, then in tree order.
// Under a canvas they draw in tree order alone.
#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

namespace zyla {

struct Painter;

// From back to front.
NAMED_ENUM(SortingLayer, Background, Default, Characters, Foreground, Effects, UI, Overlay);

class Sorted : public Component {
 public:
  static void Describe(Type<Sorted> aType);

  SortingLayer sortingLayer = SortingLayer::Default;
  int order = 0;

 protected:
  using Component::Component;
};

class Drawable : public Sorted {
 public:
  static void Describe(Type<Drawable> aType);

  // Runs no game code and changes nothing in the tree.
  virtual void Draw(const Painter& aPainter) = 0;

  Color color;
  bool additive = false;

 protected:
  using Sorted::Sorted;
};

}  // namespace zyla
