#pragma once

#include <optional>
#include <string>

namespace tarsel {

struct GameData;

/// What makes a game that was read from a save impossible to play, for the log; none when it is
/// sound. A board, slots or holder that are still absent are sound.
std::optional<std::string> FindGameDataFault(const GameData& game);

}  // namespace tarsel
