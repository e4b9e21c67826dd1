/*
 * Plays a jump and fall on the object when its button is tapped, then puts it back where it
 * started. The sideways move, turn and growth span the whole time, while the height is split into
 * a rise and a fall.
 */
#include "devtools/utilities/BlockMovement.h"

#include <cmath>

#include "platform/random/Random.h"
#include "platform/ui/Button.h"

namespace tarsel {
namespace {

constexpr float kRiseSeconds = 0.5f;
constexpr float kBelowScreen = -100;
constexpr float kEndScale = 1.3f;

}  // namespace

TARSEL_COMPONENT(BlockMovement);

void BlockMovement::Bind(Fields& fields) { fields.Bind("jumpDownSpeed", jumpDownSpeed); }

void BlockMovement::Start() {
  const Ref<Button> button = GetComponent<Button>();
  button->onClick.Subscribe(this, [this] { DoAnimation(); });
}

void BlockMovement::DoAnimation() {
  jump.Kill(true);  // a tap in mid-air must not make that spot the block's home
  SceneObject* block = Object();
  const Vec2 home = block->Position();
  const float landing = home.x + static_cast<float>(Random::Range(75, 250));
  const float peak = home.y + static_cast<float>(Random::Range(150, 300));
  const auto turn = static_cast<float>(Random::Range(30, 60));
  // A longer drop takes longer, by the root of its height: from a peak of 300 it is 400 units, so
  // 20 * 0.025 gives 0.5 seconds, and the whole jump lasts 1 second.
  const float fall = std::sqrt(std::abs(kBelowScreen - peak)) * jumpDownSpeed;
  const float whole = kRiseSeconds + fall;

  jump = Tween::Sequence(this)
             .Append(Tween::MoveX(block, landing, whole).SetEase(Ease::Linear))
             .Join(Tween::Rotate(block, turn, whole).SetEase(Ease::InQuad))
             .Join(Tween::Scale(block, kEndScale, whole).SetEase(Ease::InQuad))
             .Join(Tween::MoveY(block, peak, kRiseSeconds))
             .Insert(kRiseSeconds, Tween::MoveY(block, kBelowScreen, fall).SetEase(Ease::InQuad))
             .OnComplete([block, home] {
               // Restores the start position, so repeated taps do not drift.
               block->SetPosition(home);
               block->SetRotation(0);
               block->SetScale(1);
             });
}

}  // namespace tarsel
