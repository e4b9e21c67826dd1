#pragma once

#include <map>
#include <string>
#include <variant>

namespace tarsel {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceEntries = std::map<std::string, PreferenceValue>;

}  // namespace tarsel
