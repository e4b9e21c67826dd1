#pragma once

#include <string>
#include <string_view>

namespace tarsel {

/// `text` with "***" for the value of every secret field or query parameter, also where the JSON is
/// broken or quoted inside other JSON. Whatever the backend sends or is sent is logged through
/// this.
std::string MaskSecrets(std::string_view text);

}  // namespace tarsel
