#pragma once

#include <vector>

#include "platform/ui/Input.h"

namespace tarsel {

class InputHelper {
 public:
  /// A copy of this frame's touches.
  static std::vector<Touch> GetTouches() { return Input::Touches(); }
};

}  // namespace tarsel
