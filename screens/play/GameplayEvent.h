#pragma once

#include <string>

#include "ads_analytics/events/YuvBehaviorEventModel.h"
#include "ads_analytics/events/YuvEventNameConstant.h"

namespace tarsel {

// Begins a behaviour event that carries the mode, the state and the play time of the running game.
[[nodiscard]] YuvBehaviorEventModel& GameplayEvent(std::string name);

/// Sends an event about the game that the player continues or gives up for a new one.
void ReportSavedGame(const std::string& name, const GameData& game, const std::string& from);

}  // namespace tarsel
