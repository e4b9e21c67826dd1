#pragma once

#include <functional>

namespace tarsel {

/// The frame loop, as the hosts drive it.
class Runtime {
 public:
  /// One frame without its drawing: services, pointer events, starts, fixed steps, updates,
  /// routines, tweens, late updates, end-of-frame routines, destruction and scene loads.
  static void Step(float seconds);
  /// The app goes to the background or comes back. Going there flushes the store.
  static void SetPaused(bool paused);
  /// Tells the components that the app ends, and flushes the store.
  static void Quit();

  /// `service` runs at the start of every frame for the rest of the process.
  static void AddFrameService(std::function<void()> service);
};

}  // namespace tarsel
