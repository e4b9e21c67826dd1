#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace tarsel {

/// The decimal number that is the whole text but for blanks around it, whatever the locale.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  const char* const last = text.data() + text.size();
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), last, number);
  if (error != std::errc() || end != last) return std::nullopt;
  return number;
}

}  // namespace tarsel
