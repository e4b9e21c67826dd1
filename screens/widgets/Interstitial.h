#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace tarsel {

// Asks the ad policy for an interstitial and ends once no ad is showing, a frame later at least.
Routine WaitForInterstitial(std::string placement);

}  // namespace tarsel
