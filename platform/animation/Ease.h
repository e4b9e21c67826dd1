#pragma once

namespace tarsel {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  OutBounce,
};

/// Maps progress 0..1; the back eases leave that range on the way.
float Eased(Ease ease, float t);

}  // namespace tarsel
