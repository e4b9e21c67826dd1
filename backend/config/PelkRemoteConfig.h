#pragma once

#include <map>

#include "backend/config/PelkMiscConfig.h"

namespace tarsel {

struct EffectRequirementConfig {
  int day = 0;
  int level = 0;
};
BOOST_DESCRIBE_STRUCT(EffectRequirementConfig, (), (day, level))

struct PelkAdDisplayPlaceConfig {
  bool enable = false;
  std::optional<EffectRequirementConfig> effect_requirement;
  NullableString display_order;
};
BOOST_DESCRIBE_STRUCT(PelkAdDisplayPlaceConfig, (), (enable, effect_requirement, display_order))

struct PelkAdDisplayConfig {
  using Place = std::optional<PelkAdDisplayPlaceConfig>;

  Place big_win;
  Place fill_big_win;
  Place after_reward;
  Place idle_bonus_display;
  Place after_stars;
  Place stage_period_1;
  Place stage_period_2;
  Place stage_period_3;
  Place stage_period_4;
  NullableString stage_periods;
  Place clear_daily_puzzle;
  Place after_upgrade;
  Place after_game_over;
};
BOOST_DESCRIBE_STRUCT(PelkAdDisplayConfig, (),
                      (big_win, fill_big_win, after_reward, idle_bonus_display, after_stars,
                       stage_period_1, stage_period_2, stage_period_3, stage_period_4,
                       stage_periods, clear_daily_puzzle, after_upgrade, after_game_over))

struct PelkNativeAdPlatformSDKConfig {
  NullableString app_id;
  NullableString token;
};
BOOST_DESCRIBE_STRUCT(PelkNativeAdPlatformSDKConfig, (), (app_id, token))

struct PelkNativeAdPlatformPlacementConfig {
  NullableString launch;
  NullableString big_win;
  NullableString get_coins;
  NullableString negative;
  NullableString home_top_banner;
  NullableString main_game_banner;
  NullableString game_pause;
};
BOOST_DESCRIBE_STRUCT(PelkNativeAdPlatformPlacementConfig, (),
                      (launch, big_win, get_coins, negative, home_top_banner, main_game_banner,
                       game_pause))

struct PelkNativeAdPlatformConfig {
  bool enable = false;
  int priority = 0;
  std::optional<PelkNativeAdPlatformSDKConfig> config;
  std::optional<PelkNativeAdPlatformPlacementConfig> placement;
};
BOOST_DESCRIBE_STRUCT(PelkNativeAdPlatformConfig, (), (enable, priority, config, placement))

struct PelkNativeAdConfig {
  using Network = std::optional<PelkNativeAdPlatformConfig>;

  Network fb;
  Network mv;
  Network weinis;
  Network mopub;
  Network admob;
  Network yeahmobi;
  Network lightmobi;
  Network baidu;
};
BOOST_DESCRIBE_STRUCT(PelkNativeAdConfig, (),
                      (fb, mv, weinis, mopub, admob, yeahmobi, lightmobi, baidu))

/// The offer walls, by name.
struct PelkOwConfig {
  struct OfferConfig {
    NullableString app_id;
    NullableString client_secret;
    bool enable = false;
  };

  std::optional<std::map<std::string, std::optional<OfferConfig>>> offerwall_list;
};
BOOST_DESCRIBE_STRUCT(PelkOwConfig::OfferConfig, (), (app_id, client_secret, enable))
BOOST_DESCRIBE_STRUCT(PelkOwConfig, (), (offerwall_list))

struct PelkSingleSwitcher {
  bool enable = false;
};
BOOST_DESCRIBE_STRUCT(PelkSingleSwitcher, (), (enable))

struct PelkSwitcherConfig {
  using Switch = std::optional<PelkSingleSwitcher>;

  Switch special_home;
  Switch harmless_style;
  Switch redeem;
  Switch rank;
  Switch feedback;
  Switch reward_reminder;
  Switch bgm;
  Switch bomb_click;
  Switch bomb_click_android_fakeios;
};
BOOST_DESCRIBE_STRUCT(PelkSwitcherConfig, (),
                      (special_home, harmless_style, redeem, rank, feedback, reward_reminder, bgm,
                       bomb_click, bomb_click_android_fakeios))

struct PelkUIParamsConfig {};
BOOST_DESCRIBE_STRUCT(PelkUIParamsConfig, (), ())

struct PelkBonusConfig {
  struct EffectRequirementConfig {
    int level = 0;
  };
  struct LikeBonusConfig {
    bool enable = false;
    int reward = 0;
    std::optional<EffectRequirementConfig> effect_requirement;
    NullableString title;
    NullableString message;
  };

  std::optional<LikeBonusConfig> like_bonus;
};
BOOST_DESCRIBE_STRUCT(PelkBonusConfig::EffectRequirementConfig, (), (level))
BOOST_DESCRIBE_STRUCT(PelkBonusConfig::LikeBonusConfig, (),
                      (enable, reward, effect_requirement, title, message))
BOOST_DESCRIBE_STRUCT(PelkBonusConfig, (), (like_bonus))

/// What the backend delivers at login. A section that is missing or null has its defaults. All but
/// `misc_config` are only carried and saved.
struct PelkRemoteConfig {
  PelkAdDisplayConfig ads_display_config;
  PelkNativeAdConfig native_ads_config;
  PelkOwConfig ow_config;
  PelkSwitcherConfig switchers_config;
  PelkMiscConfig misc_config;
  PelkUIParamsConfig ui_params_config;
  PelkBonusConfig bonus_config;
};
BOOST_DESCRIBE_STRUCT(PelkRemoteConfig, (),
                      (ads_display_config, native_ads_config, ow_config, switchers_config,
                       misc_config, ui_params_config, bonus_config))

}  // namespace tarsel
