#pragma once

#include <functional>
#include <string>

#include "platform/java/JavaObject.h"

namespace tarsel {

/// What the Android app around the game offers. Only where `JavaRuntime::IsAvailable()`.
class JavaPlayer {
 public:
  using AdvertisingIdCallback = std::function<void(const std::string& identifier,
                                                   bool trackingEnabled, const std::string& error)>;

  static JavaObject CurrentActivity();

  /// Asks on another thread and calls back on the main one. False, with no callback to come, when
  /// the device has no such service.
  static bool RequestAdvertisingIdentifier(AdvertisingIdCallback callback);
};

}  // namespace tarsel
