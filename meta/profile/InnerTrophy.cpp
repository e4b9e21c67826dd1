/*
 * Registers the trophy tab, whose behaviour comes entirely from `TrophyWall`.
 */
#include "meta/profile/InnerTrophy.h"

namespace tarsel {

TARSEL_COMPONENT(InnerTrophy);

}  // namespace tarsel
