#pragma once

#include "meta/milestones/OpenBoxDialog.h"

namespace tarsel {

/// The gift box of a milestone, in front of a turning light.
class OpenMilestoneBoxDialog final : public OpenBoxDialog {
 private:
  void Bind(Fields& fields) override;
  Tween PlayOpenBoxAnimation() override;
  void TurnLight();

  Ref<SceneObject> light;
};

}  // namespace tarsel
