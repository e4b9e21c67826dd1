/*
 * Runs one frame in a fixed order and passes pause and quit on to the components. Frame time is
 * advanced first, so the whole step sees the same delta. Destruction and scene loads come last,
 * after the walks over the components are finished.
 */
#include "platform/scene/Runtime.h"

#include <deque>

#include "platform/animation/Tween.h"
#include "platform/base/Log.h"
#include "platform/scene/RoutineScheduler.h"
#include "platform/scene/SceneGraph.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Input.h"

namespace tarsel {
namespace {

// A deque, because a service may add another while it runs.
std::deque<std::function<void()>>& Services() {
  static std::deque<std::function<void()>> services;
  return services;
}

float fixedTimeOwed = 0;
bool isPaused = false;

void FlushStore() {
  Guarded([] { PreferenceStore::Instance().Flush(); });
}

}  // namespace

void Runtime::Step(float seconds) {
  SceneGraph& graph = SceneGraph::Get();
  RoutineScheduler& routines = RoutineScheduler::Get();

  Time::Advance(seconds);
  // The size is read on every turn, so a service added by another still runs in this frame.
  for (size_t i = 0; i < Services().size(); ++i) Guarded(Services()[i]);
  Input::Dispatch();
  graph.RunStarts();
  // A delta of 0.05 with nothing owed runs two steps of 0.02 and carries 0.01 into the next frame;
  // at time scale 0 none run.
  for (fixedTimeOwed += Time::DeltaTime(); fixedTimeOwed >= Time::kFixedDeltaTime;
       fixedTimeOwed -= Time::kFixedDeltaTime) {
    graph.RunFixedUpdates();
  }
  graph.RunUpdates();
  routines.ResumeDue();
  Tween::StepAll();
  // What this frame made is started before it is first drawn.
  graph.RunStarts();
  graph.RunLateUpdates();
  routines.ResumeAtEndOfFrame();
  routines.Sweep();
  graph.DestroyDoomed();
  graph.LoadRequestedScene();
}

void Runtime::SetPaused(bool paused) {
  if (std::exchange(isPaused, paused) == paused) return;
  if (paused) Input::QueueCancel();
  // Components hear of it first, so preferences they set in the callback are part of the flush.
  SceneGraph::Get().NotifyPause(paused);
  if (paused) FlushStore();
}

void Runtime::Quit() {
  SceneGraph::Get().NotifyQuit();
  FlushStore();
}

void Runtime::AddFrameService(std::function<void()> service) {
  Services().push_back(std::move(service));
}

}  // namespace tarsel
