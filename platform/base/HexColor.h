#pragma once

#include <optional>
#include <string_view>

#include "platform/base/Math.h"

namespace tarsel {

/// Reads "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace tarsel
