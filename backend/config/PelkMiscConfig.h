#pragma once

#include "backend/Nullable.h"

namespace tarsel {

/// The prices of an interstitial from which threshold events are sent.
struct InsConfig {
  double uac_threshold_allplatform_ins = 10000;
  double uac_threshold_admob_ins = 2950;
  double uac_threshold_facebook_ins = 3950;
  double uac_threshold_applovin_ins = 10000;
  double uac_threshold_vungle_ins = 2250;
  double uac_threshold_ironsource_ins = 3250;
};
BOOST_DESCRIBE_STRUCT(InsConfig, (),
                      (uac_threshold_allplatform_ins, uac_threshold_admob_ins,
                       uac_threshold_facebook_ins, uac_threshold_applovin_ins,
                       uac_threshold_vungle_ins, uac_threshold_ironsource_ins))

/// The one section of the remote configuration that the game reads.
struct PelkMiscConfig {
  int event_open_level = 0;
  int free_stars = 0;
  int save_life_times = 2;
  NullableString feedback_email;
  int ad_sdk_event_percentage = 0;
  int yuv_behavior_weight = 100;
  int sdk_internal_event_weight = 100;
  int number_of_games_required_for_interstitial_ads = 6;
  std::optional<InsConfig> ins_config;              ///< none: no threshold events
  int tiny_game_interstitial_ads_limit_time = 120;  ///< seconds between two Quest interstitials
  int tiny_game_unlock_settle_times = 4;            ///< lost games that unlock the Quest
};
BOOST_DESCRIBE_STRUCT(PelkMiscConfig, (),
                      (event_open_level, free_stars, save_life_times, feedback_email,
                       ad_sdk_event_percentage, yuv_behavior_weight, sdk_internal_event_weight,
                       number_of_games_required_for_interstitial_ads, ins_config,
                       tiny_game_interstitial_ads_limit_time, tiny_game_unlock_settle_times))

}  // namespace tarsel
