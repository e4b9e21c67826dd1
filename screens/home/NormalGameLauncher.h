#pragma once

#include "platform/scene/Component.h"

namespace tarsel {

// The screen whose button leads into a normal game.
enum class LaunchOrigin { Home = 0, Rank = 1 };

// Both routines first wait for the launch interstitial, if that is still due. A screen keeps the
// handle and stops a waiting routine before it starts another.
Routine LaunchNewGame(LaunchOrigin origin);
Routine LaunchSavedGame(LaunchOrigin origin);

}  // namespace tarsel
