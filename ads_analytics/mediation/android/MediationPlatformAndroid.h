#pragma once

#include "ads_analytics/mediation/MediationPlatform.h"
#include "ads_analytics/mediation/android/MediationAdHelpersAndroid.h"
#include "ads_analytics/mediation/android/MediationAppsflyerServiceAndroid.h"
#include "ads_analytics/mediation/android/MediationEventServiceAndroid.h"
#include "ads_analytics/mediation/android/MediationFacebookSdkServiceAndroid.h"
#include "ads_analytics/mediation/android/MediationSdkAndroid.h"

namespace tarsel {

/// Mediation through the SDK's Java side. A failed Java call reaches the caller as a JavaException.
class MediationPlatformAndroid final : public MediationPlatform {
 public:
  std::shared_ptr<IMediationSdk> MakeSdk() override {
    return std::make_shared<MediationSdkAndroid>();
  }
  std::shared_ptr<IMediationAdViewHelper> MakeBannerHelper() override {
    return std::make_shared<MediationAdViewHelperAndroid>();
  }
  std::shared_ptr<IMediationFullScreenAdHelper> MakeInterstitialHelper() override {
    return std::make_shared<MediationInterstitialHelperAndroid>();
  }
  std::shared_ptr<IMediationRewardedAdHelper> MakeRewardedHelper() override {
    return std::make_shared<MediationRewardedVideoHelperAndroid>();
  }
  std::shared_ptr<IMediationEventService> MakeEventService() override {
    return std::make_shared<MediationEventServiceAndroid>();
  }
  std::shared_ptr<IMediationAppsflyerService> MakeAppsflyerService() override {
    return std::make_shared<MediationAppsflyerServiceAndroid>();
  }
  std::shared_ptr<IMediationFacebookSdkService> MakeFacebookSdkService() override {
    return std::make_shared<MediationFacebookSdkServiceAndroid>();
  }
};

}  // namespace tarsel
