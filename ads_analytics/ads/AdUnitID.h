#pragma once

#include <string>

namespace tarsel {

/// The ad units of the mediation account, from "Configs/AdsConfig"; empty unless deployed with
/// them.
class AdUnitID {
 public:
  AdUnitID() = delete;

  static const std::string& BannerAdUnitID();
  static const std::string& InterstitialAdUnitID();
  static const std::string& RewardedVideoAdUnitID();
};

}  // namespace tarsel
