/*
 * Sizes and places children one axis at a time. Apply first fits the object to its content, if
 * asked, and then has the subclass place the children in the resulting rectangle. What a child
 * needs is found by the helpers at the top, which measuring and placing share. Results go straight
 * into the children's Placement and no measurement is kept, so the widths of a tree must be
 * settled before its heights are asked for.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Type.h"
#include "engine/render/Text.h"

namespace zyla {
namespace {

// Null when the object has no graphic, or one that is not a text.
Text* TextOn(const Object& aObject) { return dynamic_cast<Text*>(aObject.WithRole<Graphic>()); }

// Rounded up, so that the words never wrap for want of a fraction of a pixel.
float MeasureText(Text& aText, Axis aAxis, float aWidth) {
  // aWidth matters only for a height; a width is measured as if the text had endless room.
  return std::ceil(Along(aText.PreferredSize(aAxis == Axis::Horizontal ? Graphic::kUnlimited : aWidth), aAxis));
}

const LayoutItem* ItemOn(const Object& aObject) {
  const auto* lItem = aObject.WithRole<LayoutItem>();
  return lItem && lItem->IsEnabled() ? lItem : nullptr;
}

bool Fills(const Object& aObject, Axis aAxis) {
  // Anchors that lie apart on an axis make the child stretch with its parent.
  return Along(aObject.GetPlacement().anchorMax, aAxis) > Along(aObject.GetPlacement().anchorMin, aAxis);
}

float FlexibilityOf(const Object& aChild, Axis aAxis) {
  const LayoutItem* lItem = ItemOn(aChild);
  if (lItem && lItem->flexible > 0) return lItem->flexible;
  // A filling child counts as flexible with a share of 1, even if its LayoutItem leaves flexible
  // at 0.
  return Fills(aChild, aAxis) ? 1 : 0;
}

bool HasPreferred(const Object& aChild, Axis aAxis) {
  const LayoutItem* lItem = ItemOn(aChild);
  return lItem && Along(lItem->preferred, aAxis) >= 0;
}

// The size that a child asks for, if it is not simply as large as it was made.
std::optional<float> AskedSize(const Object& aChild, Axis aAxis) {
  if (HasPreferred(aChild, aAxis)) return Along(ItemOn(aChild)->preferred, aAxis);
  const auto* lLayout = aChild.WithRole<Layout>();
  // Asks down the tree, so a parent knows the size of a nested layout before that layout has
  // itself been applied.
  if (lLayout && lLayout->IsEnabled() && Includes(lLayout->fit, aAxis)) return lLayout->PreferredSize(aAxis);
  if (Text* lText = TextOn(aChild)) return MeasureText(*lText, aAxis, aChild.Size().x);
  return std::nullopt;
}

float WantedSize(const Object& aChild, Axis aAxis) {
  if (const std::optional<float> lAsked = AskedSize(aChild, aAxis)) return *lAsked;
  // For a filling child, the placement's size is a difference from the span of its anchors and not
  // a length, so it can't be used here.
  return Fills(aChild, aAxis) ? 0 : Along(aChild.GetPlacement().size, aAxis);
}

bool IsSizedByWords(const Object& aChild, Axis aAxis) { return TextOn(aChild) && !HasPreferred(aChild, aAxis); }

}  // namespace

void LayoutItem::Describe(Type<LayoutItem> aType) {
  aType.Field("ignore", &LayoutItem::ignore)
      .Field("preferred", &LayoutItem::preferred)
      .Field("flexible", &LayoutItem::flexible);
}

void Layout::Describe(Type<Layout> aType) {
  aType.Field("padding", &Layout::padding)
      .Field("align", &Layout::align)
      .Field("fit", &Layout::fit)
      .Field("minSize", &Layout::minSize);
}

float Layout::PreferredSize(Axis aAxis) const {
  // The minimum includes the padding: content of 80 with 20 of padding and a minimum of 120 gives
  // 120.
  return std::max(MeasureContent(aAxis) + Along(padding.Total(), aAxis), Along(minSize, aAxis));
}

void Layout::Apply(Axis aAxis) {
  Object& lObject = GetObject();
  // The placement's size is relative to the anchors, so the difference is added instead of the
  // size being set: an object 300 wide with a size of -20 that prefers 340 gets 20. This comes
  // before PlaceChildren, which reads the new rectangle.
  if (Includes(fit, aAxis))
    Along(lObject.GetPlacement().size, aAxis) += PreferredSize(aAxis) - Along(lObject.Size(), aAxis);
  PlaceChildren(aAxis);
}

bool Layout::IsArranged(const Object& aChild) {
  const LayoutItem* lItem = ItemOn(aChild);
  return IsShown(aChild) && !(lItem && lItem->ignore);
}

int Layout::ChildCount() const {
  int lCount = 0;
  ForEachChild([&](const Object&) { ++lCount; });
  return lCount;
}

Rect Layout::Inner() const {
  const Rect lOwn = GetObject().LocalRect();
  return {lOwn.min + Vec2{padding.left, padding.top}, lOwn.size - padding.Total()};
}

Vec2 Layout::AlignmentShare() const {
  const int lIndex = static_cast<int>(align);
  // Relies on the order of Alignment, three to a row: Right is 5, which gives column 2 and row 1,
  // so shares of 1 and 0.5.
  return Vec2Int{lIndex % 3, lIndex / 3}.ToVec2() / 2;
}

void Layout::Place(Object& aChild, const Rect& aOwn, Axis aAxis, float aStart, float aLength) {
  Placement& lPlacement = aChild.GetPlacement();
  // Subtracts what the anchors already span: in a parent of 200, a filling child that is to be 150
  // long gets a size of -50.
  Along(lPlacement.size, aAxis) = aLength - Along(aOwn.size * (lPlacement.anchorMax - lPlacement.anchorMin), aAxis);
  // The position runs from the anchor point to the child's pivot: a start of 10, a length of 100,
  // a pivot of 0.5 and an anchor point at 100 give -40.
  Along(lPlacement.position, aAxis) =
      aStart + aLength * Along(lPlacement.pivot, aAxis) - Along(lPlacement.AnchorPointIn(aOwn), aAxis);
}

void LineLayout::Describe(Type<LineLayout> aType) {
  Layout::Describe(aType);
  aType.Field("spacing", &LineLayout::spacing)
      .Field("stretch", &LineLayout::stretch)
      .Field("reverse", &LineLayout::reverse);
}

// A flexible child's own size is the result of the last frame, so it does not count.
float LineLayout::LengthOf(const Object& aChild) const {
  return FlexibilityOf(aChild, axis) > 0 ? AskedSize(aChild, axis).value_or(0) : WantedSize(aChild, axis);
}

LineLayout::Demand LineLayout::TotalDemand() const {
  // One gap fewer than there are children, and none for an empty line.
  Demand lDemand{.length = spacing * static_cast<float>(std::max(ChildCount() - 1, 0))};
  ForEachChild([&](const Object& aChild) {
    const float lLength = LengthOf(aChild);
    lDemand.length += lLength;
    lDemand.flexible += FlexibilityOf(aChild, axis);
    if (IsSizedByWords(aChild, axis)) lDemand.textLength += lLength;
  });
  return lDemand;
}

float LineLayout::MeasureContent(Axis aAxis) const {
  if (aAxis == axis) return TotalDemand().length;
  float lLargest = 0;
  ForEachChild([&](const Object& aChild) { lLargest = std::max(lLargest, WantedSize(aChild, aAxis)); });
  return lLargest;
}

void LineLayout::PlaceChildren(Axis aAxis) { aAxis == axis ? PlaceAlong() : PlaceAcross(aAxis); }

// Spare room goes to the flexible children. When room is short, the texts give way, and wrap or shrink.
void LineLayout::PlaceAlong() {
  const Rect lOwn = GetObject().LocalRect();
  const Rect lInner = Inner();
  const Demand lDemand = TotalDemand();
  const float lSpare = Along(lInner.size, axis) - lDemand.length;
  // With 300 of room and a demand of 240, flexible shares of 1 and 2 get 20 and 40. Without
  // flexible children, the 60 is left for the alignment.
  const float lGiven = lDemand.flexible > 0 ? std::max(lSpare, 0.0F) : 0;
  // With 200 of room and a demand of 250, of which texts make 100, the texts give 50 and so each
  // is halved. If they make only 30, the line still overflows by 20, split by the alignment. The
  // tolerance keeps rounding errors from squeezing a text.
  const float lTaken = lSpare < -0.01F ? std::min(-lSpare, lDemand.textLength) : 0;
  const float lFirst = Along(lInner.min, axis) + (lSpare - lGiven + lTaken) * Along(AlignmentShare(), axis);
  const float lLast = lFirst + lDemand.length + lGiven - lTaken;
  float lDone = 0;
  ForEachChild([&](Object& aChild) {
    float lLength = LengthOf(aChild);
    if (lGiven > 0) lLength += lGiven * FlexibilityOf(aChild, axis) / lDemand.flexible;
    if (lTaken > 0 && IsSizedByWords(aChild, axis)) lLength *= 1 - lTaken / lDemand.textLength;
    // In reverse, the first child ends at the far end and the others follow towards the start.
    Place(aChild, lOwn, axis, reverse ? lLast - lDone - lLength : lFirst + lDone, lLength);
    lDone += lLength + spacing;
  });
}

void LineLayout::PlaceAcross(Axis aAxis) {
  const Rect lOwn = GetObject().LocalRect();
  const Rect lInner = Inner();
  const float lRoom = Along(lInner.size, aAxis);
  ForEachChild([&](Object& aChild) {
    // A text takes the whole room so that it can wrap in it, but where there is no room it keeps
    // the size of its words. A preferred size overrules even stretch.
    const bool lTakesRoom = stretch || Fills(aChild, aAxis) || (TextOn(aChild) && lRoom > 0);
    const float lLength = lTakesRoom && !HasPreferred(aChild, aAxis) ? lRoom : WantedSize(aChild, aAxis);
    Place(aChild, lOwn, aAxis, Along(lInner.min, aAxis) + (lRoom - lLength) * Along(AlignmentShare(), aAxis), lLength);
  });
}

void FitToText::Describe(Type<FitToText> aType) {
  Layout::Describe(aType);
  aType.Field("text", &FitToText::text).Field("maxWidth", &FitToText::maxWidth);
}

Text* FitToText::Subject() const { return text ? text.Get() : TextOn(GetObject()); }

float FitToText::MeasureContent(Axis aAxis) const {
  Text* lText = Subject();
  if (!lText) return 0;
  // The height is measured at the inner width that the horizontal pass has set: words 500 wide
  // with a maxWidth of 300 and 20 of padding make the object 320 wide, and the height is then that
  // of the words wrapped at 300.
  const float lSize = MeasureText(*lText, aAxis, Inner().size.x);
  return aAxis == Axis::Horizontal && maxWidth > 0 ? std::min(lSize, maxWidth) : lSize;
}

void FitToText::PlaceChildren(Axis aAxis) {
  // Place works in the rectangle of the child's direct parent, so a text deeper down is left where
  // it is. A text on the object itself needs no placing.
  if (!text || text->GetObject().Parent() != &GetObject()) return;
  const Rect lInner = Inner();
  Place(text->GetObject(), GetObject().LocalRect(), aAxis, Along(lInner.min, aAxis), Along(lInner.size, aAxis));
}

float Backdrop::MeasureContent(Axis aAxis) const { return Along(GetObject().Size(), aAxis); }

void Backdrop::PlaceChildren(Axis /*aAxis*/) {
  Object& lObject = GetObject();
  // An empty rectangle would lead to a division by zero below.
  if (!lObject.Parent() || lObject.LocalRect().IsEmpty()) return;
  const Vec2 lNeeded = lObject.Parent()->Size() / lObject.Size();
  // The larger ratio covers both axes: a parent of 1920 by 1200 over an object of 1600 by 900
  // needs 1.2 and 1.33, so the scale is 1.33. It never goes below 1.
  lObject.SetScale(std::max({1.0F, lNeeded.x, lNeeded.y}));
}

}  // namespace zyla
