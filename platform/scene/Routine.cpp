/*
 * Records what a routine waits for: a wait stores in the shared RoutineRun which coroutine is
 * waiting, since which frame and on what condition, while handles reach that run through a weak
 * pointer. The timed and conditional waits are built on Until.
 */
#include "platform/scene/Routine.h"

#include "platform/scene/RoutineScheduler.h"
#include "platform/scene/Time.h"

namespace tarsel {
namespace {
// Keeps rounding from costing a whole frame.
constexpr double kTimeSlack = 1e-6;
}  // namespace

bool RoutineHandle::IsRunning() const {
  const auto run = run_.lock();
  return run && !run->ended;
}

void RoutineHandle::Stop() {
  // Only marks the run; the coroutine is not destroyed here, so a routine may stop itself.
  if (const auto run = run_.lock()) run->ended = true;
}

void RoutineWait::await_suspend(Routine::Handle waiting) {
  RoutineRun& run = *waiting.promise().run;
  // The innermost routine is stored, so a nested one can be resumed right where it waits.
  run.waiting = waiting;
  run.waitFrame = Time::FrameCount();
  run.wait = std::move(*this);
}

RoutineWait NextFrame() { return {}; }

RoutineWait Seconds(double scaledSeconds) {
  // The end is fixed when the wait is made: at time 2, Seconds(0.5) ends at 2.499999.
  return Until([end = Time::Now() + scaledSeconds - kTimeSlack] { return Time::Now() >= end; });
}

RoutineWait RealSeconds(double unscaledSeconds) {
  const double end = Time::UnscaledNow() + unscaledSeconds - kTimeSlack;
  return Until([end] { return Time::UnscaledNow() >= end; });
}

RoutineWait Until(std::function<bool()> condition) { return {std::move(condition)}; }

RoutineWait While(std::function<bool()> condition) {
  return Until([condition = std::move(condition)] { return !condition(); });
}

RoutineWait Finished(RoutineHandle routine) {
  // An empty handle is not running, so its wait is over when first asked.
  return Until([routine = std::move(routine)] { return !routine.IsRunning(); });
}

RoutineWait EndOfFrame() { return {.atEndOfFrame = true}; }

}  // namespace tarsel
