/*
 * Hands out references into the single AdsConfig instance, so the ids are fixed once that has been
 * loaded.
 */
#include "ads_analytics/ads/AdUnitID.h"

#include "ads_analytics/ads/AdsConfig.h"

namespace tarsel {

const std::string& AdUnitID::BannerAdUnitID() { return AdsConfig::Get().BannerAdUnitID; }
const std::string& AdUnitID::InterstitialAdUnitID() {
  return AdsConfig::Get().InterstitialAdUnitID;
}
const std::string& AdUnitID::RewardedVideoAdUnitID() {
  return AdsConfig::Get().RewardedVideoAdUnitID;
}

}  // namespace tarsel
