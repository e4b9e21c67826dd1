#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Pointer.h"

namespace tarsel {

/// Base of buttons and their kin: gives way while pressed and dims while not interactable.
/// Fields: interactable, pressedScale, disabledBrightness.
class Control : public Component, public PointerHandler {
 public:
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  /// Interactable, and not muted by a group above it.
  bool AcceptsInput() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  explicit Control(float pressedScale = 0.93f) : pressedScale_(pressedScale) {}
  void Bind(Fields& fields) override;
  void Update() override;
  void OnDisable() override;

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  float pressedScale_;
  float disabledBrightness_ = 0.6f;
};

}  // namespace tarsel
