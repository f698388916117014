/*
 * Drives the interface through a frame and answers questions about what lies on the screen.
 * DispatchInput hands out keys and then pointers; LayOut arranges the layouts, advances the scroll
 * views and lets the controls take their look, each step building on the one before. ControlAt and
 * IsTappable ask PointerRouter for the press target, so that their answers follow the input path.
 */
#include "engine/ui/Interface.h"

#include "engine/data/Type.h"
#include "engine/render/Graphic.h"
#include "engine/render/HitTest.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TranslatableText.h"

namespace zyla {

void RegisterUiTypes() {
  Types::Register<Button, Toggle, ToggleGroup, Slider, ProgressBar, ScrollView, ScrollBar, Dropdown, InputField>();
  Types::Register<Row, Column, Grid, LayoutItem, FitToText, Backdrop>();
  Types::Register<TranslatableText, TranslatableRichText>();
}

namespace Interface {
namespace {

struct Sounds {
  Event<const std::string&> onSound;
  Event<const Control&> onUsed;
};

void Arrange(Object& aObject, Axis aAxis) {
  // The parent goes first, since it may set the sizes that its children's layouts work within. A
  // disabled layout is skipped, but the tree below it is still visited.
  if (auto* lLayout = aObject.WithRole<Layout>(); lLayout && lLayout->IsEnabled()) lLayout->Apply(aAxis);
  for (const auto& lChild : aObject.ChildList()) {
    if (Layout::IsShown(*lChild)) Arrange(*lChild, aAxis);
  }
}

void ArrangeLayoutsIn(Object& aObject) {
  if (!aObject.IsActive()) return;
  // RebuildLayout covers the whole tree below, so the search stops at the first layout on each
  // branch.
  if (aObject.WithRole<Layout>()) return RebuildLayout(aObject);
  for (const auto& lChild : aObject.ChildList()) ArrangeLayoutsIn(*lChild);
}

}  // namespace

void DispatchInput() {
  Roster<Control>::ForEachLive([](Control& aControl) { aControl.DropSquash(); });
  // Keys come before pointers, so a press outside an edited field ends its editing before that
  // press reaches another control.
  InputField::DispatchKeys();
  RunState<PointerRouter>().Dispatch();
}

void LayOut() {
  for (const auto& lRoot : Scenes::RootList()) ArrangeLayoutsIn(*lRoot);
  Roster<ScrollView>::ForEachLive([](ScrollView& aView) { aView.Advance(Time::RealDelta()); });
  const Object* lHovered = RunState<PointerRouter>().Hovered().Get();
  Roster<Control>::ForEachLive([&](Control& aControl) { aControl.TakeLook(&aControl.GetObject() == lHovered); });
}

void RebuildLayout(Object& aRoot) {
  // The whole tree gets its widths first, because the height of a wrapped text depends on its
  // width.
  Arrange(aRoot, Axis::Horizontal);
  Arrange(aRoot, Axis::Vertical);
}

Ref<Object> ObjectAt(Vec2 aScreenPoint) {
  const Ref<Graphic> lGraphic = HitTest::GraphicAt(aScreenPoint);
  // This may be an object without any control; ControlAt looks for the press target instead.
  return lGraphic ? &lGraphic->GetObject() : nullptr;
}

Rect ScreenRectOf(const Object& aObject) { return HitTest::ScreenRect(aObject); }

Vec2 ScreenToLocal(const Object& aObject, Vec2 aScreenPoint) { return HitTest::ScreenToLocal(aObject, aScreenPoint); }

Ref<Control> ControlAt(Vec2 aScreenPoint) {
  const Ref<Object> lTarget = PointerRouter::PressTargetAt(aScreenPoint);
  const Ref<Control> lControl = lTarget ? lTarget->Get<Control>() : nullptr;
  return lControl && lControl->AcceptsInput() ? lControl : nullptr;
}

// Only the centre counts: a control covered at one edge passes, one covered just in the middle
// does not.
bool IsTappable(const Control& aControl) { return ControlAt(ScreenRectOf(aControl.GetObject()).Center()) == &aControl; }

Event<const std::string&>& OnSound() { return RunState<Sounds>().onSound; }

Event<const Control&>& OnUsed() { return RunState<Sounds>().onUsed; }

}  // namespace Interface
}  // namespace zyla
