#pragma once

#include <functional>
#include <optional>
#include <vector>
#include "platform/host/SdlHost.h"
#include "support/Driver.h"

namespace tarsel {

/// A driver that notes how long each frame takes, with or without the real window.
class TimedDriver final : public Driver {
 public:
  enum class Output { None, Window };

  explicit TimedDriver(Output output);

  /// The milliseconds of each frame that `play` runs; in a window, of each that had to be drawn.
  std::vector<double> TimeFrames(const std::function<void()>& play);
  /// In pixels.
  Vec2 WindowSize() const { return window_.value().WindowSize(); }

  /// Frames wait for their turn, sixty a second, instead of running as fast as they can.
  bool paced = false;

 private:
  void StepFrame() override;

  std::optional<SdlHost> window_;
  std::optional<std::vector<double>> frameMillis_;
};

}  // namespace tarsel
