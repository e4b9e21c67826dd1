/*
 * Adds to the shared drop a light that starts turning once the box has landed, and an opening
 * sound at a fixed time.
 */
#include "meta/milestones/OpenMilestoneBoxDialog.h"

#include "core/audio/SoundManager.h"

namespace tarsel {
namespace {

constexpr float kStartScale = 0.26f;
constexpr Vec2 kLandingScale{1, 1.22f};
// Counted from the start of the sequence, so about 0.6 seconds after the landing at 0.33.
constexpr float kOpenSoundTime = 0.9333333f;
constexpr float kHalfTurnSeconds = 2.3f;

}  // namespace

TARSEL_COMPONENT(OpenMilestoneBoxDialog);

void OpenMilestoneBoxDialog::Bind(Fields& fields) {
  OpenBoxDialog::Bind(fields);
  fields.Bind("light", light);
}

Tween OpenMilestoneBoxDialog::PlayOpenBoxAnimation() {
  return DropBox(kStartScale, kLandingScale)
      .AppendCallback([this] { TurnLight(); })
      .InsertCallback(kOpenSoundTime, [] { SoundManager::Instance().PlayBoxOpen(); });
}

void OpenMilestoneBoxDialog::TurnLight() {
  // Each loop adds a further half turn to the last, so the light keeps going round, once in 4.6
  // seconds.
  Tween::Rotate(light, -180, kHalfTurnSeconds)
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Incremental);
}

}  // namespace tarsel
