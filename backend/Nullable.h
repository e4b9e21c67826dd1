#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarsel {

// The backend tells null from empty, so its records do too.
using NullableString = std::optional<std::string>;
template <class T>
using NullableList = std::optional<std::vector<T>>;

}  // namespace tarsel
