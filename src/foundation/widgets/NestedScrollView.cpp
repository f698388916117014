/*
 * Passes drag events up to an outer scroll view. The finger going down, the beginning and the end
 * go through whatever the direction; only the steps between are sorted.
 */
#include "foundation/widgets/NestedScrollView.h"

#include <cmath>

#include "engine/data/Type.h"
#include "engine/ui/ScrollView.h"

namespace zyla {

void NestedScrollView::Describe(Type<NestedScrollView> aType) {
  aType.Field("parentScrollRect", &NestedScrollView::parentScrollRect);
}

void NestedScrollView::OnFingerDown(const PointerEvent& aEvent) { Outer()->OnFingerDown(aEvent); }

void NestedScrollView::OnBeginDrag(const PointerEvent& aEvent) { Outer()->OnBeginDrag(aEvent); }

void NestedScrollView::OnDrag(const PointerEvent& aEvent) {
  if (std::abs(aEvent.delta.y) >= std::abs(aEvent.delta.x)) Outer()->OnDrag(aEvent);
}

void NestedScrollView::OnEndDrag(const PointerEvent& aEvent) { Outer()->OnEndDrag(aEvent); }

Ref<ScrollView> NestedScrollView::Outer() const {
  // Starts at the parent, because a search from here could find this object's own view.
  return parentScrollRect ? parentScrollRect : GetObject().Parent()->GetInParent<ScrollView>();
}

}  // namespace zyla
