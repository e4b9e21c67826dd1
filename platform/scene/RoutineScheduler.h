#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/scene/Routine.h"

namespace tarsel {

class Component;

/// A started routine with everything that it is awaiting.
struct RoutineRun {
  Routine routine;
  Ref<Component> owner;
  std::coroutine_handle<> waiting;  // the innermost routine
  RoutineWait wait;
  std::int64_t waitFrame = 0;
  bool executing = false;
  bool ended = false;
};

/// Steps the started routines. Internal to the scene layer.
class RoutineScheduler {
 public:
  static RoutineScheduler& Get();

  RoutineHandle Start(Component& owner, Routine routine);
  void StopAll(const Component& owner);
  void ResumeDue();
  void ResumeAtEndOfFrame();
  /// Frees the routines that have ended.
  void Sweep();

 private:
  static void Resume(RoutineRun& run);

  std::vector<std::shared_ptr<RoutineRun>> runs_;
};

}  // namespace tarsel
