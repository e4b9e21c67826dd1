#pragma once

#include <map>
#include <string>

#include "platform/analytics/Service.h"

namespace tarsel {

/// Umeng analytics. The default client sends nothing; with its log on, it logs every event.
class Umeng : public Service<Umeng> {
 public:
  using Attributes = std::map<std::string, std::string>;

  static std::shared_ptr<Umeng> MakeDefault();

  /// Sends an event through the current client.
  static void Event(const std::string& name, const Attributes& attributes = {}) {
    Current().Track(name, attributes);
  }

  virtual void Start(const std::string& appKey, const std::string& channel) = 0;
  virtual void SetLogEnabled(bool enabled) = 0;
  virtual void Track(const std::string& name, const Attributes& attributes) = 0;
};

}  // namespace tarsel
