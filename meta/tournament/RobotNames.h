#pragma once

#include <string>
#include <vector>

namespace tarsel {

/// Names for `count` robots: some that look like a player's default name, and the rest from
/// "CSV/UserNameInfo", each from a stretch of its own so that none comes twice.
std::vector<std::string> DrawRobotNames(int count);

}  // namespace tarsel
