/*
 * Builds English ordinals; the tens digit is tested first, so 111 gives "111th", not "111st".
 */
#pragma once

#include <string>

namespace tarsel {

/// "1st", "2nd", "11th", "21st".
inline std::string Ordinal(int place) {
  const bool isTeen = place / 10 % 10 == 1;
  const int digit = isTeen ? 0 : place % 10;
  return std::to_string(place) + (digit == 1 ? "st" : digit == 2 ? "nd" : digit == 3 ? "rd" : "th");
}

}  // namespace tarsel
