#pragma once

namespace tarsel {

/// Opens the daily challenge to the player and reports that, unless it is open already.
void UnlockDailyChallenge();

}  // namespace tarsel
