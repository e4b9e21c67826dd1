#pragma once

#include "platform/ui/Control.h"

namespace tarsel {

/// A horizontal slider, or a progress bar when it is not interactable. Fields: min, max, value,
/// wholeNumbers; fill, whose right anchor follows the value; handle, whose anchors do.
class Slider : public Control, public DragHandler {
 public:
  Slider() : Control(1) {}

  /// Raised when the value changes, by the pointer or by `SetValue`.
  Event<float> onValueChanged;

  float Value() const { return value_; }
  /// Clamped to the range.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  void SetRange(float min, float max);

  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override { SetValueWithoutNotify(value_); }

 private:
  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
  bool wholeNumbers_ = false;
  Ref<SceneObject> fill_;
  Ref<SceneObject> handle_;
};

}  // namespace tarsel
