// Goes on a sideways scroll view inside an upright one, and hands the outer one the drag steps that are mostly
// vertical.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace zyla {

class ScrollView;

class NestedScrollView : public Component, public IDragHandler {
 public:
  static void Describe(Type<NestedScrollView> aType);

  void OnFingerDown(const PointerEvent& aEvent) override;
  void OnBeginDrag(const PointerEvent& aEvent) override;
  void OnDrag(const PointerEvent& aEvent) override;
  void OnEndDrag(const PointerEvent& aEvent) override;

 private:
  // The authored one, or else the nearest above, for a row that was copied from a template.
  Ref<ScrollView> Outer() const;

  Ref<ScrollView> parentScrollRect;
};

}  // namespace zyla
