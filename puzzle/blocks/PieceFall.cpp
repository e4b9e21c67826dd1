/*
 * Plays a hop and a fall on one timeline: up by a random height, then down to a fixed one, while
 * the sideways move and the growth span both parts. The object is destroyed when the timeline
 * completes.
 */
#include "puzzle/blocks/PieceFall.h"

#include <cmath>
#include "platform/animation/Tween.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"

namespace tarsel {
namespace {

constexpr int kMinRise = 150;
constexpr int kMaxRise = 249;
constexpr float kBelowScreen = -100;
// As under gravity, a move takes as long as the root of its height.
constexpr float kRiseSecondsPerRoot = 0.02f;
constexpr float kFallSecondsPerRoot = 0.016f;
constexpr float kMinRiseDegrees = 20;
constexpr float kMaxRiseDegrees = 45;
constexpr float kMinEndScale = 1.1f;
constexpr float kMaxEndScale = 1.4f;

}  // namespace

void StartPieceFall(SceneObject& piece, float drift) {
  SceneObject* const object = &piece;
  const Vec2 start = piece.Position();
  const float rise = Random::RangeInclusive(kMinRise, kMaxRise);
  const float peak = start.y + rise;
  const float riseTime = std::sqrt(rise) * kRiseSecondsPerRoot;
  // A rise of 225 takes 15 * 0.02 = 0.3 s. From a start at 300 the fall then covers 625 and takes
  // 25 * 0.016 = 0.4 s.
  const float fallTime = std::sqrt(std::abs(kBelowScreen - peak)) * kFallSecondsPerRoot;
  const float totalTime = riseTime + fallTime;
  // The turn takes its sign from the drift, so pieces going left and right tumble in opposite
  // directions.
  const float riseAngle = std::copysign(Random::Range(kMinRiseDegrees, kMaxRiseDegrees), drift);
  // With those times, 30 degrees for the rise give 30 * 0.4 / 0.3 = 40 for the fall.
  const float fallAngle = riseAngle * fallTime / riseTime;
  const float endScale = Random::Range(kMinEndScale, kMaxEndScale);

  piece.SetRotation(0);
  Tween::Sequence(object)
      .Insert(0, Tween::MoveX(object, start.x + drift, totalTime).SetEase(Ease::Linear))
      .Insert(0, Tween::MoveY(object, peak, riseTime))
      .Insert(riseTime, Tween::MoveY(object, kBelowScreen, fallTime).SetEase(Ease::InQuad))
      .Insert(0, Tween::Rotate(object, riseAngle, riseTime))
      .Insert(riseTime, Tween::Rotate(object, fallAngle, fallTime).SetEase(Ease::InQuad))
      .Insert(0, Tween::Scale(object, endScale, totalTime).SetEase(Ease::InQuad))
      .OnComplete([object] { Destroy(object); });
}

}  // namespace tarsel
