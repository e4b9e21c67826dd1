#pragma once

#include <functional>

#include "meta/milestones/PropType.h"
#include "platform/base/Math.h"
#include "platform/resources/Prefab.h"
#include "screens/play/Bezier.h"

namespace tarsel {

// Flies a granted prop to its button. Positions are on the screen.
class UIEffectManager {
 public:
  UIEffectManager() = delete;

  // The flight begins after `delay` and takes a second; then the button shows its new count.
  static void LaunchPropEffect(const Prefab& effect, Vec2 originPos, Vec2 endPos, PropType type,
                               float delay, std::function<void()> onReachTarget);
  // The flight's path, in the local space of the play screen's root.
  static Bezier PropEffectPath(Vec2 originPos, Vec2 endPos);
};

}  // namespace tarsel
