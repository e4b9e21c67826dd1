/*
 * Makes the request first and then waits on the manager's flag, so a request that leads to no ad
 * does not hold the caller up.
 */
#include "screens/widgets/Interstitial.h"

#include "ads_analytics/ads/AdRewardManager.h"

namespace tarsel {

Routine WaitForInterstitial(std::string placement) {
  AdRewardManager::Instance().ShowInterstitialAds(placement);
  co_await While([] { return AdRewardManager::Instance().IsShowingAd(); });
}

}  // namespace tarsel
