/*
 * Passes a click on as onClick while the control accepts input.
 */
#include "platform/ui/Button.h"

namespace tarsel {

TARSEL_COMPONENT(Button);

void Button::OnPointerClick(const PointerEvent&) {
  if (AcceptsInput()) onClick.Raise();
}

}  // namespace tarsel
