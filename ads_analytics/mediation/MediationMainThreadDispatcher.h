#pragma once

#include <functional>

#include "ads_analytics/mediation/MediationMonoSingleton.h"

namespace tarsel {

/// Carries work from the SDK's threads to the main thread, which runs all of it once a frame, in
/// order. What that work queues runs in the same pass; what another thread queues meanwhile waits.
class MediationMainThreadDispatcher : public MediationMonoSingleton<MediationMainThreadDispatcher> {
 public:
  /// Does nothing: `Instance().Active()` is how a caller makes sure that the dispatcher exists.
  void Active() {}

  /// From any thread. An action that throws is logged, and the others still run.
  static void Enqueue(std::function<void()> action);
  /// From any thread. Starts the routine on the dispatcher.
  static void Enqueue(Routine routine);
  /// A routine to enqueue, which runs the action at the end of the frame.
  static Routine ActionWrapper1(std::function<void()> action);

 private:
  void Update() override;
};

}  // namespace tarsel
