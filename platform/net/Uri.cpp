#include "platform/net/Uri.h"

#include <fmt/format.h>

namespace tarsel {

std::string PercentEncode(std::string_view text) {
  // As a path segment, these two would move about in the path.
  const bool keepDots = text != "." && text != "..";
  std::string encoded;
  for (const char c : text) {
    const bool isPlain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                         (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '~' ||
                         (c == '.' && keepDots);
    encoded += isPlain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return encoded;
}

std::string WithoutQuery(std::string_view uri) {
  return std::string(uri.substr(0, uri.find_first_of("?#")));
}

}  // namespace tarsel
