/*
 * Passes requests on a component to the scene graph and the routine scheduler, after checking the
 * component's state where it matters.
 */
#include "platform/scene/Component.h"

#include "platform/base/Log.h"
#include "platform/scene/RoutineScheduler.h"
#include "platform/scene/SceneGraph.h"

namespace tarsel {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Before creation only the flag is stored.
  if (created_) SceneGraph::Get().Sync(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // A destroyed component gets an empty handle without a warning, before object_ is touched.
  if (destroyed_) return {};
  if (!object_->ActiveInHierarchy()) {
    Log::Warning("no routine can start on the inactive object \"{}\"", object_->Name());
    return {};
  }
  return RoutineScheduler::Get().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() { RoutineScheduler::Get().StopAll(*this); }

}  // namespace tarsel
