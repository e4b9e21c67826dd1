/*
 * Plays the goal icon's burst, hold and flight as one tween sequence while a hole opens in the
 * fading mask behind it.
 */
#include "meta/daily/calendar/GoalCompleteAnimation.h"

#include "meta/daily/calendar/CircularReveal.h"
#include "platform/animation/Tween.h"

namespace tarsel {
namespace {

constexpr float kStartScale = 0.32f;
constexpr float kLandingScale = 0.11f;
constexpr float kRestScale = 0.135f;

constexpr float kBurstSeconds = 1.f / 15;
constexpr float kRevealSeconds = 1.f / 3;
constexpr float kRevealSecondsPerUnit = 0.00045f;
constexpr float kHoldSeconds = 1.f / 3;
constexpr float kFlightSeconds = 0.2f;
constexpr float kSettleSeconds = 2.f / 15;

}  // namespace

TARSEL_COMPONENT(GoalCompleteAnimation);

void GoalCompleteAnimation::Bind(Fields& fields) {
  fields.Bind("goalIcon", goalIcon);
  fields.Bind("Mask", Mask);
}

void GoalCompleteAnimation::Display(Vec2 targetPosition, std::function<void()> onComplete) {
  goalIcon->SetLocalPosition({});
  goalIcon->SetScale(kStartScale);
  // From just around the icon out to the screen's corners.
  const float startRadius = goalIcon->Size().Length() / 2 * kStartScale;
  // The icon must already be back at its local origin, since the end radius is read from its
  // position.
  const float endRadius = goalIcon->Position().Length();
  // Growth takes longer over a longer distance, up to about 741 units, where 741 * 0.00045 reaches
  // the cap of 1/3 s. The cap keeps it from outlasting the fade and delaying the later steps.
  const float growSeconds =
      std::min((endRadius - startRadius) * kRevealSecondsPerUnit, kRevealSeconds);
  Mask->SetAlpha(1);
  Mask->SetCenter(goalIcon->LocalPosition());
  Mask->SetRadius(startRadius);

  // Joined tweens run together and the next step waits for the longest: 1/3 s of reveal, 1/3 s of
  // hold, 0.2 s of flight and 2/15 s of settling make one second.
  Tween::Sequence(this)
      .Append(Tween::Scale(goalIcon, 1, kBurstSeconds))
      .Join(Tween::Fade(Mask.Get(), 0, kRevealSeconds))
      .Join(Tween::Value(this, startRadius, endRadius, growSeconds,
                         [this](float radius) { Mask->SetRadius(radius); }))
      .AppendInterval(kHoldSeconds)
      .Append(Tween::Scale(goalIcon, kLandingScale, kFlightSeconds))
      .Join(Tween::Move(goalIcon, targetPosition, kFlightSeconds))
      .Append(Tween::Scale(goalIcon, kRestScale, kSettleSeconds))
      .OnComplete(std::move(onComplete));
}

}  // namespace tarsel
