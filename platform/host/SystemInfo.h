#pragma once

#include <string>

namespace tarsel {

/// What a desktop says about itself.
class SystemInfo {
 public:
  /// The two capitals of the locale's territory, such as "DE"; empty when it names none.
  static std::string CountryCode();
  /// The product name, or else the processor architecture.
  static std::string Model();
  /// Such as "Linux 6.1.0".
  static std::string OperatingSystem();
};

}  // namespace tarsel
