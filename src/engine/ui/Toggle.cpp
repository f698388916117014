/*
 * Switches a state on or off and keeps the toggles of a group exclusive. Clicks arrive in Use, and
 * both they and the setters go through Change, which turns the others off, shows the state and
 * then raises the events. The group only holds the list of members; the toggles enter and maintain
 * it themselves. Present slides the knob towards its side.
 */
#include "engine/ui/Toggle.h"

#include "engine/data/Type.h"
#include "engine/scene/Time.h"
#include "engine/ui/Easing.h"

namespace zyla {
namespace {

constexpr float kKnobRate = 22;

void SetAllActive(const std::vector<Ref<Object>>& aObjects, bool aActive) {
  for (const Ref<Object>& lObject : aObjects) {
    if (lObject) lObject->SetActive(aActive);
  }
}

}  // namespace

void ToggleGroup::Describe(Type<ToggleGroup> aType) { aType.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

Ref<Toggle> ToggleGroup::Selected() const {
  for (const Ref<Toggle>& lMember : members) {
    // Entries may be empty once a toggle is gone; SetGroup sweeps them out later.
    if (lMember && lMember->IsOn()) return lMember;
  }
  return {};
}

void Toggle::Describe(Type<Toggle> aType) {
  Control::Describe(aType);
  aType.Field("isOn", &Toggle::isOn)
      .Field("group", &Toggle::group)
      .Field("whenOn", &Toggle::whenOn)
      .Field("whenOff", &Toggle::whenOff)
      .Field("page", &Toggle::page)
      .Field("knob", &Toggle::knob)
      .Field("knobTravel", &Toggle::knobTravel)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Field("onSelected", &Toggle::onSelected)
      .Action("SetOn", &Toggle::SetOn);
}

void Toggle::OnCreate() {
  Control::OnCreate();
  const Ref<Object> lParent = GetObject().Parent();
  SetGroup(group || !lParent ? group : lParent->Get<ToggleGroup>());
  ShowState();
  SlideKnob(1);
}

void Toggle::SetGroup(Ref<ToggleGroup> aGroup) {
  // Leaving first also keeps a toggle from being listed twice when it is given the same group
  // again.
  if (group) std::erase_if(group->members, [this](const Ref<Toggle>& a) { return !a || a == this; });
  group = std::move(aGroup);
  if (!group) return;
  group->members.emplace_back(this);
  // Of several toggles authored as on, the last to join stays on, and no events are raised.
  if (isOn) SwitchOthersOff(false);
}

void Toggle::Use() {
  PlaySound();
  if (isOn && group && !group->allowSwitchOff) return;
  SetOn(!isOn);
}

void Toggle::Change(bool aOn, bool aNotify) {
  if (aOn == isOn) return;
  // Set before anything is raised, so a handler that asks for the same state again returns at
  // once.
  isOn = aOn;
  if (aOn) SwitchOthersOff(aNotify);
  ShowState();
  if (!IsLive()) SlideKnob(1);
  if (!aNotify) return;
  onValueChanged.Raise(aOn);
  if (aOn) onSelected.Raise();
}

void Toggle::SwitchOthersOff(bool aNotify) {
  if (!group) return;
  // Walks a copy, since handlers raised by Change may add or remove members.
  for (const Ref<Toggle>& lMember : std::vector(group->members)) {
    if (lMember && lMember != this) lMember->Change(false, aNotify);
  }
}

void Toggle::ShowState() {
  SetAllActive(whenOff, !isOn);
  // Comes second, so an object in both lists follows whenOn.
  SetAllActive(whenOn, isOn);
  if (page) page->SetActive(isOn);
}

void Toggle::Present() { SlideKnob(EaseShare(kKnobRate, Time::RealDelta())); }

void Toggle::SlideKnob(float aShare) {
  if (!knob) return;
  float& lX = knob->GetPlacement().position.x;
  // With a travel of 24 and a share of 0.25, a knob at -24 moves to -12 when switched on.
  lX = Lerp(lX, isOn ? knobTravel : -knobTravel, aShare);
}

}  // namespace zyla
