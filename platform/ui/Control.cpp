/*
 * Tracks a press and shows it through the object's feedback: scale while pressed, brightness while
 * not interactable.
 */
#include "platform/ui/Control.h"

#include "platform/ui/Group.h"

namespace tarsel {

void Control::Bind(Fields& fields) {
  bool interactable = true;
  fields.Bind("interactable", interactable);
  fields.Bind("pressedScale", pressedScale_);
  fields.Bind("disabledBrightness", disabledBrightness_);
  // Applied last, since dimming uses the disabledBrightness bound just above.
  SetInteractable(interactable);
}

void Control::SetInteractable(bool interactable) {
  interactable_ = interactable;
  Object()->feedback.brightness = interactable ? 1 : disabledBrightness_;
}

bool Control::AcceptsInput() const {
  // Starts at the object itself; one enabled, non-interactable group anywhere up the chain is
  // enough to refuse.
  for (const SceneObject* object = Object(); object; object = object->Parent()) {
    const auto* group = object->GetComponent<Group>();
    if (group && group->Enabled() && !group->Interactable()) return false;
  }
  return interactable_;
}

void Control::OnPointerDown(const PointerEvent&) { pressed_ = AcceptsInput(); }

void Control::OnPointerUp(const PointerEvent&) { pressed_ = false; }

void Control::Update() {
  // It gives at once and springs back in a blink.
  constexpr float kReturnPerSecond = 0.8f;
  float& scale = Object()->feedback.scale;
  // From 0.93 the way back to 1 takes about 0.09 seconds.
  scale = pressed_ ? pressedScale_
                   : std::min(1.f, scale + kReturnPerSecond * Time::UnscaledDeltaTime());
}

void Control::OnDisable() {
  // Without this reset a press cut short would leave the object shrunken.
  pressed_ = false;
  Object()->feedback.scale = 1;
}

}  // namespace tarsel
