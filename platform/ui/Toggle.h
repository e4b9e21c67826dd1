#pragma once

#include "platform/ui/Control.h"

namespace tarsel {

/// A switch. Fields: isOn; whenOn and whenOff, objects shown in that state; group, an object below
/// which only one toggle of the group is on, and a tap never switches it off.
class Toggle : public Control {
 public:
  /// Raised when the value changes, by a tap or by `SetIsOn`.
  Event<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override { ShowState(); }

 private:
  void Set(bool on, bool notify);
  void ShowState();

  bool isOn_ = false;
  Ref<SceneObject> whenOn_;
  Ref<SceneObject> whenOff_;
  Ref<SceneObject> group_;
};

}  // namespace tarsel
