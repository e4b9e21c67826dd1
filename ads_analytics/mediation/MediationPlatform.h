#pragma once

#include <memory>

#include "ads_analytics/mediation/MediationInterfaces.h"
#include "platform/analytics/Service.h"

namespace tarsel {

/// Makes the implementations behind the facades; each facade asks once, when it is first used.
class MediationPlatform : public Service<MediationPlatform> {
 public:
  /// The inert implementations, unless the host has a Java side.
  static std::shared_ptr<MediationPlatform> MakeDefault();

  virtual std::shared_ptr<IMediationSdk> MakeSdk() = 0;
  virtual std::shared_ptr<IMediationAdViewHelper> MakeBannerHelper() = 0;
  virtual std::shared_ptr<IMediationFullScreenAdHelper> MakeInterstitialHelper() = 0;
  virtual std::shared_ptr<IMediationRewardedAdHelper> MakeRewardedHelper() = 0;
  virtual std::shared_ptr<IMediationEventService> MakeEventService() = 0;
  virtual std::shared_ptr<IMediationAppsflyerService> MakeAppsflyerService() = 0;
  virtual std::shared_ptr<IMediationFacebookSdkService> MakeFacebookSdkService() = 0;
};

}  // namespace tarsel
