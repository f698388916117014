/*
 * Opens a list of toggles under the root canvas on a click, and takes the picked index as the
 * value. The list handle doubles as the open state: Show does nothing while it is set, and Hide
 * empties it. All changes of value pass through SetValueWithoutNotify, which keeps the index in
 * range and the label in step.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/data/Type.h"
#include "engine/render/Canvas.h"
#include "engine/render/Text.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"

namespace zyla {

void Dropdown::Describe(Type<Dropdown> aType) {
  Control::Describe(aType);
  aType.Field("options", &Dropdown::options)
      .Field("value", &Dropdown::value)
      .Field("label", &Dropdown::label)
      .Field("listTemplate", &Dropdown::listTemplate)
      .Field("itemTemplate", &Dropdown::itemTemplate)
      .Field("onValueChanged", &Dropdown::onValueChanged);
}

void Dropdown::OnCreate() {
  Control::OnCreate();
  // The authored value may be out of range, and the label does not show it yet.
  SetValueWithoutNotify(value);
}

void Dropdown::OnDisable() {
  Control::OnDisable();
  Hide();
}

void Dropdown::SetOptions(std::vector<std::string> aOptions) {
  // The open items carry indexes into the old options, so the list closes before those change.
  Hide();
  options = std::move(aOptions);
  SetValueWithoutNotify(value);
}

void Dropdown::SetValue(int aIndex) {
  const int lBefore = value;
  SetValueWithoutNotify(aIndex);
  // Compared after clamping: with three options and value 2, asking for 9 raises nothing.
  if (value != lBefore) onValueChanged.Raise(value);
}

void Dropdown::SetValueWithoutNotify(int aIndex) {
  // The outer max matters when there are no options: the upper limit is then -1, and the value
  // still becomes 0.
  value = std::max(0, std::min(aIndex, static_cast<int>(options.size()) - 1));
  if (label) label->SetText(options.empty() ? "" : options[value]);
}

void Dropdown::Use() {
  PlaySound();
  Show();
}

void Dropdown::Show() {
  const Canvas* lCanvas = Canvas::RootOf(GetObject());
  if (list || options.empty() || !lCanvas || !IsLive()) return;
  list = listTemplate->Instantiate(&lCanvas->GetObject());
  list->Get<Button>()->onClick.Add(this, &Dropdown::Hide);
  const Ref<ScrollView> lView = list->GetInChildren<ScrollView>();
  for (size_t i = 0; i < options.size(); ++i) AddItem(lView->Content(), static_cast<int>(i));
  PlaceList(*lView);
  // Items are found by option index, so the template's content must have no children ahead of
  // them.
  lView->ScrollTo(*lView->Content()->Children().at(value));
}

void Dropdown::Hide() {
  // The handle is emptied before the destruction, so a second call finds nothing to do.
  if (const Ref<Object> lList = std::exchange(list, {})) lList->Destroy();
}

void Dropdown::AddItem(const Ref<Object>& aParent, int aIndex) {
  const Ref<Toggle> lItem = itemTemplate->Instantiate<Toggle>(aParent);
  lItem->GetObject().SetName(fmt::format("Item {}: {}", aIndex, options[aIndex]));
  lItem->GetObject().GetInChildren<Text>()->SetText(options[aIndex]);
  // Set before the handler is added, or marking the current item could close the list at once.
  lItem->SetOn(aIndex == value);
  lItem->onValueChanged.Add(this, [this, aIndex] {
    Hide();
    SetValue(aIndex);
  });
}

// As wide as the dropdown and no higher than authored; below it, or above when it would not fit there.
void Dropdown::PlaceList(ScrollView& aView) const {
  Object& lPanel = aView.GetObject();
  Interface::RebuildLayout(lPanel);
  // Height that the items leave free. A view of 300 with 120 of content gives 180, so a panel of
  // 320 shrinks to 140.
  const float lUnused = std::max(0.0F, aView.Content()->Parent()->Size().y - aView.Content()->Size().y);
  const Rect lBox = list->LocalToWorld().Inverse().Bounds(GetObject().WorldRect());
  const Rect lRoom = list->LocalRect();
  const float lHeight = lPanel.Size().y - lUnused;
  const bool lFitsBelow = lBox.Max().y + lHeight <= lRoom.Max().y;
  // y grows downwards. In a room of 0 to 600, a box from 500 to 540 has no space below for 140, so
  // the top goes to 500 - 140 = 360. The outer max keeps the top inside the room.
  const float lTop = std::max(lFitsBelow ? lBox.Max().y : lBox.min.y - lHeight, lRoom.min.y);
  lPanel.SetSize({lBox.size.x, lHeight});
  // Comes after the resize, which can shift the rect's corner relative to the pivot.
  lPanel.SetWorldPosition(list->ToWorld(Vec2{lBox.min.x, lTop} - lPanel.LocalRect().min));
}

}  // namespace zyla
