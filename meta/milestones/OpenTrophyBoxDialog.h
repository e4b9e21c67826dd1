#pragma once

#include "meta/milestones/OpenBoxDialog.h"

namespace tarsel {

class NewSequenceTexture;

/// The lidded cup that closes a series of milestones.
class OpenTrophyBoxDialog final : public OpenBoxDialog {
 private:
  void Bind(Fields& fields) override;
  Tween PlayOpenBoxAnimation() override;

  Ref<NewSequenceTexture> boxOpenAnimation;
};

}  // namespace tarsel
