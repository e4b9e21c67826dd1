#pragma once

#include "platform/scene/Component.h"

namespace tarsel {

class Text;

/// The smoothed frame time and frame rate, near the top left corner.
class FPSDisplayer : public Component {
 private:
  void Bind(Fields& fields) override;
  void Start() override;
  void Update() override;

  Ref<Text> label;
  float deltaTime = 0;
};

}  // namespace tarsel
