#pragma once

#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"

namespace tarsel {

/// For trying out a fall: its button makes the object jump off the screen and come back.
class BlockMovement : public Component {
 public:
  void DoAnimation();

 private:
  void Bind(Fields& fields) override;
  void Start() override;

  /// Seconds of fall for the root of its height.
  float jumpDownSpeed = 0.025f;
  Tween jump;
};

}  // namespace tarsel
