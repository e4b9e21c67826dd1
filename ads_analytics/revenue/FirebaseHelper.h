#pragma once

#include <atomic>
#include <memory>

#include "ads_analytics/ads/AdRewardManager.h"
#include "core/MonoSingleton.h"

namespace tarsel {

/// Reports interstitials whose price reaches the thresholds of the remote configuration.
class FirebaseHelper : public MonoSingleton<FirebaseHelper> {
 public:
  void LogEcpmInfo(const AdRewardManager::EcpmInfo& ecpmInfo);

 private:
  void OnCreate() override;
  bool NeedsFrames() const override { return false; }
  bool IsDependencyAvailable() const { return *dependencyAvailable_; }

  /// Shared with the dependency check, which may end on another thread and after this component.
  std::shared_ptr<std::atomic<bool>> dependencyAvailable_ = std::make_shared<std::atomic<bool>>();
};

}  // namespace tarsel
