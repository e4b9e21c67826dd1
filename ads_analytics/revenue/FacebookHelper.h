#pragma once

#include "ads_analytics/ads/AdRewardManager.h"
#include "core/MonoSingleton.h"

namespace tarsel {

/// Starts the Facebook SDK and reports high-priced interstitials as its standard events.
class FacebookHelper : public MonoSingleton<FacebookHelper> {
 public:
  void LogEcpmInfo(const AdRewardManager::EcpmInfo& ecpmInfo);

 private:
  void OnCreate() override;
  bool NeedsFrames() const override { return false; }
};

}  // namespace tarsel
