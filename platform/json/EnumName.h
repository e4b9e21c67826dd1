#pragma once

#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <optional>
#include <string>

namespace tarsel {

/// The name listed in BOOST_DESCRIBE_ENUM; the number for a value without a name.
template <class Enum>
std::string EnumName(Enum value) {
  const char* name = boost::describe::enum_to_string(value, nullptr);
  return name ? name : std::to_string(static_cast<long long>(value));
}

template <class Enum>
std::optional<Enum> EnumFromName(const std::string& name) {
  Enum value{};
  if (!boost::describe::enum_from_string(name.c_str(), value)) return std::nullopt;
  return value;
}

}  // namespace tarsel
