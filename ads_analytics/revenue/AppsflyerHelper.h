#pragma once

#include "ads_analytics/ads/AdRewardManager.h"
#include "core/Singleton.h"

namespace tarsel {

/// Sums the ad revenue of an installation's first week and reports each of its milestones once.
class AppsflyerHelper : public Singleton<AppsflyerHelper> {
 public:
  void LogEcpmInfo(const AdRewardManager::EcpmInfo& ecpmInfo);

 private:
  struct Milestone;
  static void CheckTrackedLtvSpec(double revenueInDollar, const Milestone& milestone);
};

}  // namespace tarsel
