#pragma once

#include <boost/describe/class.hpp>
#include <string>

namespace tarsel {

/// The deployment's ad settings; all empty by default.
struct AdsConfig {
  /// "Configs/AdsConfig", loaded on first use.
  static const AdsConfig& Get();

  std::string BannerAdUnitID;
  std::string InterstitialAdUnitID;
  std::string RewardedVideoAdUnitID;
  /// Where the promotion dialog leads. Only an http or https link is opened.
  std::string PromotionLink;
};
BOOST_DESCRIBE_STRUCT(AdsConfig, (),
                      (BannerAdUnitID, InterstitialAdUnitID, RewardedVideoAdUnitID, PromotionLink))

}  // namespace tarsel
