/*
 * Steps coroutines that belong to components. Start runs a routine up to its first wait; after
 * that ResumeDue or ResumeAtEndOfFrame resumes it, depending on what it waits for. Stopping only
 * marks a run as ended, and Sweep drops it later, so a run can be stopped even while it is being
 * stepped.
 */
#include "platform/scene/RoutineScheduler.h"

#include "platform/base/Log.h"
#include "platform/scene/Component.h"

namespace tarsel {

RoutineScheduler& RoutineScheduler::Get() {
  static auto* scheduler = new RoutineScheduler;
  return *scheduler;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!routine) return {};
  const auto run = std::make_shared<RoutineRun>();
  run->owner = &owner;
  run->waiting = routine.handle_;
  routine.handle_.promise().run = run.get();
  run->routine = std::move(routine);
  // Listed before its first step, so a StopAll during that step finds it.
  runs_.push_back(run);
  Resume(*run);
  return RoutineHandle(run);
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (const auto& run : runs_) {
    if (run->owner.Get() == &owner) run->ended = true;
  }
}

void RoutineScheduler::Resume(RoutineRun& run) {
  run.executing = true;
  run.waiting.resume();
  run.executing = false;
  if (!run.routine.handle_.done()) return;
  run.ended = true;
  Guarded([&] { run.routine.await_resume(); });
}

void RoutineScheduler::ResumeDue() {
  // Walks a copy, since a resumed routine may start others, which grows runs_.
  for (const auto& run : std::vector(runs_)) {
    if (run->ended || !run->owner || run->wait.atEndOfFrame) continue;
    if (run->waitFrame == Time::FrameCount()) continue;
    try {
      if (run->wait.isOver && !run->wait.isOver()) continue;
    } catch (const std::exception& error) {
      Log::Exception(error);
      run->ended = true;
    }
    // isOver may have thrown or stopped this very run, so the flag is read again.
    if (!run->ended) Resume(*run);
  }
}

void RoutineScheduler::ResumeAtEndOfFrame() {
  std::vector<std::shared_ptr<RoutineRun>> due;
  std::ranges::copy_if(runs_, std::back_inserter(due),
                       [](const auto& run) { return run->wait.atEndOfFrame; });
  for (const auto& run : due) {
    if (!run->ended && run->owner) Resume(*run);
  }
}

void RoutineScheduler::Sweep() {
  // Destructors of a routine's locals may start routines, so the list is settled first.
  const auto all = std::exchange(runs_, {});
  std::ranges::copy_if(all, std::back_inserter(runs_), [](const auto& run) {
    // A run that is still on the call stack stays even when ended, because freeing it would
    // destroy the coroutine while it executes.
    return run->executing || (!run->ended && run->owner);
  });
}

}  // namespace tarsel
