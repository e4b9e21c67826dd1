#include "ads_analytics/revenue/FirebaseHelper.h"

#include "backend/config/PelkConfigCache.h"
#include "platform/analytics/Firebase.h"
#include "platform/base/Log.h"

namespace tarsel {
namespace {

struct Threshold {
  const char* network;  // null: any
  double InsConfig::* price;
  const char* label;
};

constexpr Threshold kThresholds[] = {
    {nullptr, &InsConfig::uac_threshold_allplatform_ins, "nan"},
    {"admob", &InsConfig::uac_threshold_admob_ins, "first"},
    {"fb_an", &InsConfig::uac_threshold_facebook_ins, "second"},
    {"applovin", &InsConfig::uac_threshold_applovin_ins, "third"},
    {"vungle", &InsConfig::uac_threshold_vungle_ins, "fourth"},
    {"ironsource", &InsConfig::uac_threshold_ironsource_ins, "fifth"},
};

}  // namespace

TARSEL_COMPONENT(FirebaseHelper);

void FirebaseHelper::OnCreate() {
  Firebase::Current().CheckDependencies(
      [available = dependencyAvailable_](const Firebase::DependencyStatus& status) {
        *available = status.available;
        if (!status.available) {
          Log::Error("Could not resolve all Firebase dependencies: {}", status.name);
        }
      });
}

void FirebaseHelper::LogEcpmInfo(const AdRewardManager::EcpmInfo& ecpmInfo) {
  if (!IsDependencyAvailable()) return;
  const auto config = PelkConfigCache::Instance().RemoteConfig().misc_config.ins_config;
  if (!config) return;

  for (const Threshold& threshold : kThresholds) {
    if (threshold.network && ecpmInfo.platform != threshold.network) continue;
    const double price = (*config).*threshold.price;
    if (ecpmInfo.cpm >= price) {
      Firebase::Current().LogEvent(
          fmt::format("da4aed0d_{}_white_{:.0f}", threshold.label, std::round(price)));
    }
  }
}

}  // namespace tarsel
