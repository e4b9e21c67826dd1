/*
 * Builds two endless hint tweens. Each function first shows and places its object, then returns
 * the running tween, which the caller must keep in order to stop it.
 */
#include "screens/widgets/HintAnimations.h"

#include "platform/ui/Image.h"

namespace tarsel {
namespace {

constexpr float kFingerFadeSeconds = 1.f / 15;

constexpr float kArrowHigh = 180;
constexpr float kArrowLow = 150;
constexpr float kArrowFallSeconds = 0.5f;

}  // namespace

Tween LoopFinger(Image& finger, Vec2 from, Vec2 to, float slideSeconds) {
  finger.Object()->SetActive(true);
  finger.Object()->SetPosition(from);
  // A loop killed during its fade leaves the finger partly transparent, so the colour is reset
  // before a new one starts.
  finger.SetColor({});
  return Tween::Sequence(&finger)
      .Append(Tween::Move(finger.Object(), to, slideSeconds))
      .Append(Tween::Fade(&finger, 0, kFingerFadeSeconds))
      .SetLoops(-1);
}

Tween BounceArrow(SceneObject& arrow, Vec2 target) {
  arrow.SetActive(true);
  arrow.SetPosition(target + Vec2{0, kArrowHigh});
  // Falls from 180 to 150 above the target in half a second, and the yoyo loop plays the same way
  // back up.
  return Tween::MoveY(&arrow, target.y + kArrowLow, kArrowFallSeconds)
      .SetEase(Ease::InSine)
      .SetLoops(-1, LoopType::Yoyo);
}

}  // namespace tarsel
