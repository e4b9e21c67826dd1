#pragma once

#include "platform/scene/Component.h"

namespace tarsel {

// Enlarges its object by as much as the screen is taller than the shortest one.
class HighDpiCompatibility : public Component {
 public:
  void OnCreate() override;
};

}  // namespace tarsel
