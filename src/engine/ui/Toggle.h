// A control that is on or off: a switch, a checkbox or, in a group, a tab or a radio button. It shows its state by
// activating the objects listed in whenOn or whenOff, and by sliding its knob.
#pragma once

#include <vector>

#include "engine/ui/Control.h"

namespace zyla {

class Toggle;

// Keeps at most one of its toggles on. A toggle that names no group belongs to its parent's, if there is one.
class ToggleGroup : public Component {
 public:
  static void Describe(Type<ToggleGroup> aType);

  Ref<Toggle> Selected() const;

  // Whether a click may turn the selected toggle off.
  bool allowSwitchOff = false;

 private:
  friend class Toggle;
  std::vector<Ref<Toggle>> members;
};

class Toggle : public Control {
 public:
  static void Describe(Type<Toggle> aType);

  bool IsOn() const { return isOn; }
  void SetOn(bool aOn) { Change(aOn, true); }
  void SetOnWithoutNotify(bool aOn) { Change(aOn, false); }
  void SetGroup(Ref<ToggleGroup> aGroup);

  Event<bool> onValueChanged;
  // Raised after onValueChanged when it was turned on.
  Event<> onSelected;

 protected:
  void OnCreate() override;
  void Use() override;
  void Present() override;

 private:
  void Change(bool aOn, bool aNotify);
  void SwitchOthersOff(bool aNotify);
  void ShowState();
  void SlideKnob(float aShare);

  bool isOn = false;
  Ref<ToggleGroup> group;
  std::vector<Ref<Object>> whenOn;
  std::vector<Ref<Object>> whenOff;
  Ref<Object> page;  // one more for whenOn, which a template for tabs can leave to its user
  Ref<Object> knob;
  float knobTravel = 24;  // to either side of its anchor
};

}  // namespace zyla
