// Components that size and place an object's active children, and can size the object to them. They run at the end of
// every frame, widths before heights, and allocate nothing. What a layout places can't also be moved by an animator:
// animate an object inside it, or its scale.
//
// A child keeps its own size, except that a text gets the size of its words, a child anchored to fill takes the room
// there is, and a LayoutItem has the last word.
#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Object.h"

namespace zyla {

class Text;

NAMED_ENUM(Axis, Horizontal, Vertical);
NAMED_ENUM(Axes, None, Horizontal, Vertical, Both);
NAMED_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

constexpr float& Along(Vec2& aVector, Axis aAxis) { return aAxis == Axis::Horizontal ? aVector.x : aVector.y; }
constexpr float Along(const Vec2& aVector, Axis aAxis) { return aAxis == Axis::Horizontal ? aVector.x : aVector.y; }
constexpr bool Includes(Axes aAxes, Axis aAxis) {
  return (static_cast<int>(aAxes) >> static_cast<int>(aAxis) & 1) != 0;
}

// How its object wants to be treated by the parent's layout.
class LayoutItem : public Component {
 public:
  static constexpr Role kRole = Role::LayoutItem;
  static void Describe(Type<LayoutItem> aType);
  LayoutItem() : Component(kRole) {}

  bool ignore = false;
  // A negative number leaves that axis as it would be.
  Vec2 preferred{-1, -1};
  // Its share of the room left over along a row or column.
  float flexible = 0;
};

class Layout : public Component {
 public:
  static constexpr Role kRole = Role::Layout;
  static void Describe(Type<Layout> aType);
  Layout() : Component(kRole) {}

  // The size that would just hold the content. A height is for the present width.
  float PreferredSize(Axis aAxis) const;
  void Apply(Axis aAxis);
  // Whether a child takes part. A tree can be arranged before its root is activated.
  static bool IsShown(const Object& aChild) {
    return aChild.IsActiveSelf() && aChild.IsFoundBy(Search::IncludeInactive);
  }

  Edges padding;
  Alignment align = Alignment::Center;
  // The axes on which the object takes its preferred size.
  Axes fit = Axes::None;
  Vec2 minSize;

 protected:
  // Without the padding.
  virtual float MeasureContent(Axis aAxis) const = 0;
  virtual void PlaceChildren(Axis aAxis) = 0;

  template <class Visit>
  void ForEachChild(Visit aVisit) const {
    for (const auto& lChild : GetObject().ChildList()) {
      if (IsArranged(*lChild)) aVisit(*lChild);
    }
  }
  int ChildCount() const;
  // The object's rectangle less the padding.
  Rect Inner() const;
  // The share of spare room that goes before the content: 0, 0.5 or 1 on each axis.
  Vec2 AlignmentShare() const;
  // Sets a child's extent on one axis and leaves its anchors alone. aOwn is the rectangle of the layout's object.
  static void Place(Object& aChild, const Rect& aOwn, Axis aAxis, float aStart, float aLength);

 private:
  static bool IsArranged(const Object& aChild);
};

// What rows and columns share.
class LineLayout : public Layout {
 public:
  static void Describe(Type<LineLayout> aType);

  float spacing = 0;
  // Makes every child as wide as a column or as high as a row.
  bool stretch = false;
  bool reverse = false;

 protected:
  explicit LineLayout(Axis aAxis) : axis(aAxis) {}

 private:
  struct Demand {
    float length = 0;
    float textLength = 0;
    float flexible = 0;
  };

  float MeasureContent(Axis aAxis) const override;
  void PlaceChildren(Axis aAxis) override;
  Demand TotalDemand() const;
  float LengthOf(const Object& aChild) const;
  void PlaceAlong();
  void PlaceAcross(Axis aAxis);

  Axis axis;
};

class Row : public LineLayout {
 public:
  Row() : LineLayout(Axis::Horizontal) {}
};

class Column : public LineLayout {
 public:
  Column() : LineLayout(Axis::Vertical) {}
};

// Equal cells, filled line by line. With neither a column nor a row count, a line holds as many as fit.
class Grid : public Layout {
 public:
  NESTED_ENUM(Corner, TopLeft, TopRight, BottomLeft, BottomRight);
  static void Describe(Type<Grid> aType);

  Vec2 cellSize{100, 100};
  Vec2 spacing;
  int columns = 0;
  int rows = 0;
  Corner startCorner = Corner::TopLeft;
  Axis startAxis = Axis::Horizontal;

 protected:
  // The top left of the block of cells that child aIndex of aCount is placed in; aCells is the columns and rows in use.
  virtual Vec2 BlockOrigin(int aIndex, int aCount, Vec2Int aCells) const;
  // Where a block of that many columns and rows starts, once aligned.
  Vec2 AlignedOrigin(Vec2Int aCells) const;

 private:
  float MeasureContent(Axis aAxis) const override;
  void PlaceChildren(Axis aAxis) override;
  int CellsPerLine(int aCount) const;
  Vec2Int CellsFor(int aCount) const;
  Vec2 Extent(Vec2Int aCells) const;
  Vec2Int CellOf(int aIndex, Vec2Int aCells) const;
};

// Sizes its object, a speech bubble say, to a text on it or inside it.
class FitToText : public Layout {
 public:
  static void Describe(Type<FitToText> aType);
  FitToText() { fit = Axes::Both; }

 private:
  float MeasureContent(Axis aAxis) const override;
  void PlaceChildren(Axis aAxis) override;
  Text* Subject() const;

  Ref<Text> text;
  // Of the words, which wrap there; 0 is no limit.
  float maxWidth = 0;
};

// Scales its object up, evenly and only as far as needed, to cover its parent.
class Backdrop : public Layout {
 private:
  float MeasureContent(Axis aAxis) const override;
  void PlaceChildren(Axis aAxis) override;
};

}  // namespace zyla
