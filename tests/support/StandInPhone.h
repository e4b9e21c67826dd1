#pragma once

#include <string>
#include <vector>

#include "platform/java/JavaObject.h"

namespace tarsel {

/// Starts a real Java VM with the stand-in classes of support/java, and connects the game to it.
/// A complaint of the VM's JNI checks fails the test. One to a process, before the launch.
class StandInPhone {
 public:
  StandInPhone();
  ~StandInPhone();

  /// The calls recorded since the last time, such as "setUserId(u1)".
  std::vector<std::string> TakeCalls() const;

  // Each takes changeState("READY"), click(), close(hasReward) and fail(code).
  JavaObject Banner() const;
  JavaObject Interstitial() const;
  JavaObject Video() const;
  /// Changes the attribution and tells its listeners.
  void Attribute(const std::string& category, const std::string& conversionData) const;
};

}  // namespace tarsel
