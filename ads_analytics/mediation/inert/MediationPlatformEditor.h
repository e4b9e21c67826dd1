#pragma once

#include "ads_analytics/mediation/MediationPlatform.h"

namespace tarsel {

/// Mediation without an SDK: no ad is ever ready, every event is dropped and no listener is kept.
class MediationPlatformEditor : public MediationPlatform {
 public:
  std::shared_ptr<IMediationSdk> MakeSdk() override;
  std::shared_ptr<IMediationAdViewHelper> MakeBannerHelper() override;
  std::shared_ptr<IMediationFullScreenAdHelper> MakeInterstitialHelper() override;
  std::shared_ptr<IMediationRewardedAdHelper> MakeRewardedHelper() override;
  std::shared_ptr<IMediationEventService> MakeEventService() override;
  std::shared_ptr<IMediationAppsflyerService> MakeAppsflyerService() override;
  std::shared_ptr<IMediationFacebookSdkService> MakeFacebookSdkService() override;
};

}  // namespace tarsel
