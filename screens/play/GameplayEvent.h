#pragma once

#include <string>

#include "ads_analytics/events/YuvBehaviorEventModel.h"
#include "ads_analytics/events/YuvEventNameConstant.h"

namespace tarsel {

// Begins a behaviour event that carries the mode, the state and the play time of the running game.
[[nodiscard]] YuvBehaviorEventModel& GameplayEvent(std::string name);

}  // namespace tarsel
