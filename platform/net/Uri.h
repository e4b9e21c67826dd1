#pragma once

#include <string>
#include <string_view>

namespace tarsel {

/// Makes any text safe as one path segment or one query value.
std::string PercentEncode(std::string_view text);

/// The address up to the end of its path.
std::string WithoutQuery(std::string_view uri);

}  // namespace tarsel
