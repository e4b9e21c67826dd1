/*
 * Keeps an on/off value, shows the object that belongs to it and reports changes; taps and setter
 * calls meet in Set, which ignores a value already held.
 */
#include "platform/ui/Toggle.h"

namespace tarsel {

TARSEL_COMPONENT(Toggle);

void Toggle::Bind(Fields& fields) {
  Control::Bind(fields);
  fields.Bind("isOn", isOn_);
  // Only when named: a neighbour's objects must not be taken for this toggle's.
  if (fields.Has("whenOn")) fields.Bind("whenOn", whenOn_);
  if (fields.Has("whenOff")) fields.Bind("whenOff", whenOff_);
  if (fields.Has("group")) fields.Bind("group", group_);
  if (!whenOn_) whenOn_ = Object()->FindDescendant("whenOn");
  if (!whenOff_) whenOff_ = Object()->FindDescendant("whenOff");
}

void Toggle::OnPointerClick(const PointerEvent&) {
  // In a group a tap asks for on whatever the value, so tapping the toggle that is on changes
  // nothing.
  if (AcceptsInput()) SetIsOn(group_ || !isOn_);
}

void Toggle::Set(bool on, bool notify) {
  if (std::exchange(isOn_, on) == on) return;
  if (on && group_) {
    for (Toggle* other : group_->GetComponentsInChildren<Toggle>(true)) {
      // The others get false, which skips this branch, so the calls go one level deep. Their
      // events come before this toggle's.
      if (other != this && other->group_.Get() == group_.Get()) other->Set(false, notify);
    }
  }
  ShowState();
  if (notify) onValueChanged.Raise(on);
}

void Toggle::ShowState() {
  if (whenOn_) whenOn_->SetActive(isOn_);
  if (whenOff_) whenOff_->SetActive(!isOn_);
}

}  // namespace tarsel
