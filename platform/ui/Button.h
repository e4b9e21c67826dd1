/*
 * A control that offers its accepted clicks as an event.
 */
#pragma once

#include "platform/ui/Control.h"

namespace tarsel {

class Button : public Control {
 public:
  Event<> onClick;

  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace tarsel
