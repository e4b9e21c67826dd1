/*
 * Steps the game frame by frame, through the real window or the headless host, and times each
 * step. Samples are kept only while TimeFrames runs its callback.
 */
#include "bench/TimedDriver.h"

#include <cstdlib>
#include <thread>
#include <utility>
#include "bench/Measure.h"

namespace tarsel {

TimedDriver::TimedDriver(Output output) {
  if (output == Output::None) return;
  // The player's own saved game stays out of reach.
  setenv("XDG_DATA_HOME", host.dataFolder.c_str(), 1);
  window_.emplace(ApplicationOptions{.dataFolderName = "."});
}

std::vector<double> TimedDriver::TimeFrames(const std::function<void()>& play) {
  frameMillis_.emplace();
  play();
  return *std::exchange(frameMillis_, std::nullopt);
}

void TimedDriver::StepFrame() {
  bool counts = true;
  const double millis = MillisOf([&] {
    if (!window_) return host.Step();
    if (!window_->Step(HeadlessHost::kFrameSeconds))
      throw std::runtime_error("the window was closed");
    // When Draw answers false the sample is dropped, because idle frames would pull the median
    // down.
    counts = window_->Draw();
  });
  if (counts && frameMillis_) frameMillis_->push_back(millis);
  if (paced) std::this_thread::sleep_for(Duration(HeadlessHost::kFrameSeconds - millis / 1000));
}

}  // namespace tarsel
