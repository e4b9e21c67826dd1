#pragma once

#include <functional>
#include <string>

#include "platform/analytics/Service.h"

namespace tarsel {

/// Firebase Analytics. The default client sends nothing; development builds log its events.
class Firebase : public Service<Firebase> {
 public:
  struct DependencyStatus {
    bool available = false;
    /// How the service names the outcome.
    std::string name;
  };

  static std::shared_ptr<Firebase> MakeDefault();

  /// `done` may be called on any thread.
  virtual void CheckDependencies(std::function<void(const DependencyStatus&)> done) = 0;
  virtual void LogEvent(const std::string& name) = 0;
};

}  // namespace tarsel
