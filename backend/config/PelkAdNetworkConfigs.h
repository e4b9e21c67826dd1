#pragma once

#include "backend/Nullable.h"

namespace tarsel {

// The backend's descriptions of ad networks. This game's configuration contains none of them.

struct PelkMonetizationAdsPlatform {
  static constexpr const char* vungle = "vungle";
  static constexpr const char* applovin = "applovin";
  static constexpr const char* adcolony = "adcolony";
  static constexpr const char* ironsource = "ironsource";
  static constexpr const char* fyber = "fyber";
  static constexpr const char* vopa = "vopa";
  static constexpr const char* admob = "admob";
  static constexpr const char* fb_an = "fb_an";
  static constexpr const char* chartboost = "chartboost";
  static constexpr const char* bytedance_union = "bytedance_union";
  static constexpr const char* tapjoy = "tapjoy";
  static constexpr const char* sen = "sen";
  static constexpr const char* mintegral = "mintegral";
  static constexpr const char* count = "count";
};

struct PelkVideoSingleSDKConfig {
  NullableString app_id;
  NullableString api_key;
  int id_failure_retry_interval = 0;
  int id_max_failure_count = 0;
  int id_max_continous_failure_count = 0;
  int max_concurrent_placement_number = 0;
};
BOOST_DESCRIBE_STRUCT(PelkVideoSingleSDKConfig, (),
                      (app_id, api_key, id_failure_retry_interval, id_max_failure_count,
                       id_max_continous_failure_count, max_concurrent_placement_number))

struct PelkVideoPlatformSDKConfig {
  using Network = std::optional<PelkVideoSingleSDKConfig>;

  Network vungle;
  Network vopa;
  Network adcolony;
  Network ironsource;
  Network applovin;
  Network facebook;
  Network admob;
  Network chartboost;
};
BOOST_DESCRIBE_STRUCT(PelkVideoPlatformSDKConfig, (),
                      (vungle, vopa, adcolony, ironsource, applovin, facebook, admob, chartboost))

struct PelkVideoPlacementConfig {
  NullableList<std::string> global;
  NullableList<std::string> negative;
};
BOOST_DESCRIBE_STRUCT(PelkVideoPlacementConfig, (), (global, negative))

struct PelkVideoManagementConfigModel {
  int platform_cache_count = 0;
  int cap_reset_interval = 0;
};
BOOST_DESCRIBE_STRUCT(PelkVideoManagementConfigModel, (),
                      (platform_cache_count, cap_reset_interval))

struct PelkVideoAdsConfig {
  std::optional<PelkVideoPlatformSDKConfig> sdk_config;
  std::optional<PelkVideoPlacementConfig> placement_config;
  std::optional<PelkVideoManagementConfigModel> management_config;
};
BOOST_DESCRIBE_STRUCT(PelkVideoAdsConfig, (), (sdk_config, placement_config, management_config))

using PelkInterstitialSingleSDKConfig = PelkVideoSingleSDKConfig;
using PelkInterstitialVideoManagementConfigModel = PelkVideoManagementConfigModel;

struct PelkInterstitialPlatformSDKConfig {
  using Network = std::optional<PelkInterstitialSingleSDKConfig>;

  Network ironsource;
  Network admob;
  Network facebook;
  Network applovin;
  Network fyber;
  Network vungle;
};
BOOST_DESCRIBE_STRUCT(PelkInterstitialPlatformSDKConfig, (),
                      (ironsource, admob, facebook, applovin, fyber, vungle))

struct PelkInterstitialPlacementConfig {
  NullableList<std::string> global;
};
BOOST_DESCRIBE_STRUCT(PelkInterstitialPlacementConfig, (), (global))

struct PelkInterstitialAdsConfig {
  std::optional<PelkInterstitialPlacementConfig> placement_config;
  std::optional<PelkInterstitialPlatformSDKConfig> sdk_config;
  std::optional<PelkInterstitialVideoManagementConfigModel> management_config;
};
BOOST_DESCRIBE_STRUCT(PelkInterstitialAdsConfig, (),
                      (placement_config, sdk_config, management_config))

}  // namespace tarsel
