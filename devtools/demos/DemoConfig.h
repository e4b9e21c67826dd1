#pragma once

#include <boost/describe/class.hpp>
#include <string>

namespace tarsel {

/// "Configs/DemoConfig": the demos' endpoints, keys and ids, all empty unless deployed with them.
struct DemoConfig {
  static const DemoConfig& Current();
  /// Points the backend client at the demos' endpoints.
  static void ConfigureBackend(const std::string& clientName);

  std::string DevDomain;
  std::string ProductionDomain;
  std::string GameEventId;
  std::string LoginEventId;
  std::string SyncTimeSuffix;
  std::string AppsFlyer;
  std::string AppId;
  std::string RewardedVideoAdUnitID;
  std::string InterstitialAdUnitID;
  std::string BannerAdUnitID;
};
BOOST_DESCRIBE_STRUCT(DemoConfig, (),
                      (DevDomain, ProductionDomain, GameEventId, LoginEventId, SyncTimeSuffix,
                       AppsFlyer, AppId, RewardedVideoAdUnitID, InterstitialAdUnitID,
                       BannerAdUnitID))

}  // namespace tarsel
