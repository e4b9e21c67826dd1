#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarsel {

/// The parts between the separators, empty ones too; at least one.
inline std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

}  // namespace tarsel
