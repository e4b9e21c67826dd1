#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/analytics/Service.h"

namespace tarsel {

/// Facebook app events. The default client sends nothing; development builds log its events.
class Facebook : public Service<Facebook> {
 public:
  using Parameters = std::map<std::string, std::string>;

  static std::shared_ptr<Facebook> MakeDefault();

  virtual bool IsInitialized() const = 0;
  /// `onDone` follows success and failure alike. `onGameShown` hears false when a screen of the
  /// service covers the game and true when that has gone. Both are called on the main thread.
  virtual void Initialize(std::function<void()> onDone, std::function<void(bool)> onGameShown) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogPurchase(float amount) = 0;
  virtual void LogAppEvent(const std::string& name, std::optional<float> value,
                           const Parameters& parameters) = 0;
};

}  // namespace tarsel
