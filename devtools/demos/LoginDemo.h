#pragma once

#include "platform/scene/Component.h"

namespace tarsel {

/// Reports one fixed score to a game event and logs the answer.
class LoginDemo : public Component {
  void Start() override;
};

}  // namespace tarsel
