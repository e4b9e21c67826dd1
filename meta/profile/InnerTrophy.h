#pragma once

#include "meta/daily/trophies/TrophyWall.h"

namespace tarsel {

/// The trophy tab of the profile page.
class InnerTrophy : public TrophyWall {};

}  // namespace tarsel
