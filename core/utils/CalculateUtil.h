#pragma once

#include <string_view>

namespace tarsel {

struct CalculateUtil {
  /// Negative, zero or positive as the first dotted version is older than, the same as or newer
  /// than the second. Throws std::invalid_argument for a compared part that is not a number.
  static int CompareVersionName(std::string_view firstVersionName,
                                std::string_view secondVersionName);
};

}  // namespace tarsel
