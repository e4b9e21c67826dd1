/*
 * Brings one tween or sequence to a given moment. PlayTo moves forward, counts loops and runs
 * callbacks; Show turns the time within a loop into progress for the setter and the parts.
 * ShowSilently serves parts when a yoyo sequence runs backwards, and Rewind readies them for
 * another pass.
 */
#include "platform/animation/TweenState.h"

#include <ranges>

#include "platform/base/Log.h"

namespace tarsel {
namespace {
// Keeps the rounding of summed durations from leaving a part just short of its end.
constexpr double kTimeSlack = 1e-5;
}  // namespace

float TweenState::Length() const {
  // An endless tween counts as one loop. A delay of 0.5 and three loops of 2 give 6.5.
  return delay + duration * static_cast<float>(std::max(loops, 1));
}

void TweenState::Add(float start, std::shared_ptr<TweenState> part) {
  part->nested = true;
  duration = std::max(duration, start + part->Length());
  // Parts with the same start keep the order in which they were added.
  const auto place = std::ranges::upper_bound(parts, start, {}, &Part::start);
  parts.insert(place, {start, std::move(part)});
}

void TweenState::Call(const Tween::Callback& callback) const {
  // A copy, since the callback may replace itself.
  if (callback && IsAlive()) Guarded(Tween::Callback(callback));
}

void TweenState::PlayTo(double time) {
  time -= delay;
  if (completed || !IsAlive() || time < -kTimeSlack) return;
  if (!std::exchange(started_, true)) {
    Call(onStart);
    if (prepare && !apply_ && IsAlive()) apply_ = prepare();
  }

  const auto loopStart = [this] { return static_cast<double>(duration) * loop_; };
  // One long step may pass several loops, each shown to its end: with a duration of 1, time 2.5
  // finishes two loops and leaves 0.5 for the third.
  while (IsAlive() && time >= loopStart() + duration - kTimeSlack) {
    Show(duration, true);
    if (completed) return;  // a callback completed it
    completed = loops >= 0 && loop_ + 1 >= loops;
    if (completed) Call(onUpdate);
    Call(onStepComplete);
    if (completed) return Call(onComplete);
    ++loop_;
    const bool runsBackNext = loopType == LoopType::Yoyo && loop_ % 2 == 1;
    if (!runsBackNext) {
      // In reverse, so that where parts share a property the earliest one's start value is written
      // last.
      for (const Part& part : parts | std::views::reverse) part.tween->Rewind();
    }
    // Without this an endless tween of length 0 would never leave the loop.
    if (duration <= 0 && loops < 0) return;
  }
  Show(std::max(time - loopStart(), 0.0), true);
  Call(onUpdate);
}

void TweenState::Show(double loopTime, bool withCallbacks) {
  if (!IsAlive()) return;
  const bool backwards = loopType == LoopType::Yoyo && loop_ % 2 == 1;
  float progress = duration > 0 ? static_cast<float>(loopTime / duration) : 1;
  // Half a second into a backward loop of 2 s, progress 0.25 becomes 0.75.
  if (backwards) progress = 1 - progress;
  if (ease) progress = ease(progress);
  if (apply_) {
    apply_(loopType == LoopType::Incremental ? static_cast<float>(loop_) + progress : progress);
  }

  const double time = static_cast<double>(progress) * duration;
  if (withCallbacks && !backwards) {
    // A copy, as a callback may add parts to this sequence.
    for (const Part& part : std::vector(parts)) {
      if (IsAlive()) part.tween->PlayTo(time - part.start);
    }
    return;
  }
  // Later parts first undo themselves; then the ones under way or over have the last word.
  for (const Part& part : parts | std::views::reverse) {
    if (part.start > time) part.tween->ShowSilently(0);
  }
  for (const Part& part : parts) {
    if (part.start <= time) part.tween->ShowSilently(time - part.start);
  }
}

void TweenState::ShowSilently(double time) {
  // A part that never started has changed nothing and has no start value to show.
  if (!started_) return;
  time = std::max(time - delay, 0.0);
  const int lastLoop = std::max(loops, 1) - 1;
  loop_ = duration > 0 ? std::min(static_cast<int>(time / duration), lastLoop) : 0;
  Show(std::min<double>(time - static_cast<double>(duration) * loop_, duration), false);
}

void TweenState::Rewind() {
  for (const Part& part : parts | std::views::reverse) part.tween->Rewind();
  if (started_ && apply_ && IsAlive()) apply_(0);
  loop_ = 0;
  // The setter is kept, so a replay runs from the start value first read.
  started_ = completed = false;
}

}  // namespace tarsel
