/*
 * Loads the settings asset once and keeps it; without an asset, the defaults stay in force.
 */
#include "ads_analytics/ads/AdsConfig.h"

#include "core/config/ConfigAsset.h"

namespace tarsel {

const AdsConfig& AdsConfig::Get() {
  static const AdsConfig config = [] {
    const auto asset = LoadConfigAsset<AdsConfig>("Configs/AdsConfig");
    return asset ? *asset : AdsConfig();
  }();
  return config;
}

}  // namespace tarsel
