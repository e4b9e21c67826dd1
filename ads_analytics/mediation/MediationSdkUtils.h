#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Math.h"

namespace tarsel {

/// Text formats and version tests of the mediation SDK.
class MediationSdkUtils {
 public:
  using Properties = std::vector<std::pair<std::string, std::optional<std::string>>>;

  MediationSdkUtils() = delete;

  /// Entries without a value are left out.
  static std::string DictToPropsString(const Properties& dict);
  /// Reads lines of "key=value"; the first value of a key counts.
  static std::map<std::string, std::string> PropsStringToDict(std::string_view str);
  /// "#AARRGGBB".
  static std::string ParseColor(Color color);
  static bool IsTablet() { return false; }
  static float GetScreenDensity() { return -1; }

  /// -1, 0 or 1 for dotted versions; a piece that is missing or no number counts as 0.
  static int CompareVersions(std::string_view versionA, std::string_view versionB);
  /// For "android_1.2_ios_3.4": 0 for equal texts, 1 when A is newer on either system, else -1.
  static int CompareVopaMediationVersions(std::string_view versionA, std::string_view versionB);

 private:
  static constexpr char _DictKeyValueSeparator = '\x1C';
  static constexpr char _DictKeyValuePairSeparator = '\x1D';
};

}  // namespace tarsel
