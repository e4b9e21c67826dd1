#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads_analytics/mediation/MediationAdBase.h"
#include "core/Singleton.h"

namespace tarsel {

class IBannerAdsObserver;

/// The ad policy: decides whether an ad is shown, shows it and reports it. Main thread only.
class AdRewardManager : public Singleton<AdRewardManager> {
 public:
  /// One revenue sample: the ad network and its price, both as the SDK reports them.
  struct EcpmInfo {
    std::string platform;
    double cpm = 0;
  };

  /// Listens to the mediation SDK. Once, before that is initialised.
  void Init();

  /// A full-screen ad, or the promotion dialog in its place, is in progress.
  bool IsShowingAd() const;

  /// Shows the banner now or, at the observer's placement, as soon as one is ready.
  void DisplayBanner(IBannerAdsObserver* observer, const std::string& places);
  void DestroyBanner(const std::string& places);

  /// May show nothing. Wait until `IsShowingAd` is false before going on.
  void ShowInterstitialAds(const std::string& places);

  bool CanShowVideoAd(const std::string& place) const;
  /// Ends in exactly one `VideoComplete` notification, unless an ad is already in progress: then
  /// nothing at all happens.
  void ShowVideoAds(const std::string& places);
};

}  // namespace tarsel
