#pragma once

#include "platform/scene/Component.h"

namespace tarsel {

/// The overlay of development builds: the strip that opens the cheat panel, the frame-time label
/// and the log console.
class DebugStarter : public Component {
 private:
  void Start() override;
};

}  // namespace tarsel
