#pragma once

#include <string>

namespace tarsel {

/// `prefix` and the cached user's id, or "no_user_id" while there is none.
std::string UserRoute(const std::string& prefix);
/// Like `UserRoute`, but a missing id adds nothing.
std::string RawUserRoute(const std::string& prefix);

}  // namespace tarsel
