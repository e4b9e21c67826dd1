/*
 * Creates an icon, flies it along a Bezier curve from one screen position to another, then reports
 * the landing and clears the prop's offset. LaunchPropEffect handles the icon from creation to
 * destruction, and PropEffectPath works out the curve.
 */
#include "screens/play/UIEffectManager.h"

#include <cmath>
#include <utility>

#include "meta/milestones/PropTaskManager.h"
#include "platform/animation/Particles.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Screen.h"
#include "screens/play/UiDisplayManager.h"

namespace tarsel {
namespace {

constexpr float kFlightSeconds = 1;
// Time for the trail to fade after the landing.
constexpr float kLingerSeconds = 0.3f;

// From (reach, height) for a point at the left edge to (-reach, height) for one at the right edge.
Vec2 Pull(Vec2 point, float reach, float height) {
  // Local x is measured from the centre. On a screen 1000 wide, x = -250 gives 0.25, and a reach
  // of 500 then becomes 250, a pull towards the middle.
  const float across = Clamp01(point.x / Screen::Width() + 0.5f);
  return {Lerp(reach, -reach, across), height};
}

}  // namespace

void UIEffectManager::LaunchPropEffect(const Prefab& effect, Vec2 originPos, Vec2 endPos,
                                       PropType type, float delay,
                                       std::function<void()> onReachTarget) {
  SceneObject* icon = effect.Instantiate(&UiDisplayManager::Instance().UiRootCanvas());
  Bezier path = PropEffectPath(originPos, endPos);
  icon->SetLocalPosition(path.p0);
  // Keeps the icon out of sight during the delay; OnStart shows it when the flight begins.
  icon->SetActive(false);

  Tween::Value(icon, 0, 1, kFlightSeconds,
               [icon, path](float t) mutable { icon->SetLocalPosition(path.GetPointAtTime(t)); })
      .SetEase(Ease::Linear)
      .SetDelay(delay)
      .OnStart([icon] {
        icon->SetActive(true);
        for (Particles* particles : icon->GetComponentsInChildren<Particles>()) particles->Play();
      })
      .OnComplete([type, onReachTarget = std::move(onReachTarget)] {
        if (onReachTarget) onReachTarget();
        PropTaskManager::Instance().ClearPropOffset(type);
      });
  // The time runs past the landing, so the tween completes before its icon goes: with no delay, it
  // lands after 1 second and is destroyed after 1.3.
  Destroy(icon, delay + kFlightSeconds + kLingerSeconds);
}

Bezier UIEffectManager::PropEffectPath(Vec2 originPos, Vec2 endPos) {
  const SceneObject& root = UiDisplayManager::Instance().UiRootCanvas();
  const Vec2 half{std::floor(Screen::Width() / 2), std::floor(Screen::Height() / 2)};
  const Vec2 start = root.WorldToLocal(originPos);
  const Vec2 end = root.WorldToLocal(endPos);
  // The first handle pulls half a screen height down and the second half a height up with half the
  // sideways reach, so the path sets off downwards and comes in to the target from above.
  return {start, start + Pull(start, half.x, -half.y), end + Pull(end, half.x / 2, half.y), end};
}

}  // namespace tarsel
