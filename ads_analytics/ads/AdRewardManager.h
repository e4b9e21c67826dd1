#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads_analytics/mediation/MediationAdBase.h"
#include "core/Singleton.h"

namespace tarsel {

class IBannerAdsObserver;
class TimerTask;
class YuvBehaviorEventModel;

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

 private:
  bool IsBannerAdsAvailable() const;
  bool IsInterstitialAdsAvailable() const;
  bool CanShowInterstitialAd() const;

  IBannerAdsObserver* PendingBannerObserver() const;
  void StopWaitingForBanner();
  void ReportBanner(const char* eventName, const OptionalAdInfo& adInfo) const;
  void OnBannerAdsStatusDidUpdate();
  void OnBannerAdDisplayed(const OptionalAdInfo& adInfo);
  void OnBannerAdClicked(const OptionalAdInfo& adInfo);

  void ShowPromotion(const char* adType, std::function<void()> onClose);
  /// An event about the full-screen ad in progress, still to be sent.
  YuvBehaviorEventModel& FullScreenEvent(const char* eventName, const OptionalAdInfo& adInfo) const;
  void SendInterstitialEvent(YuvBehaviorEventModel& event) const;
  void OnInterstitialAdDisplayed(const OptionalAdInfo& adInfo);
  void OnInterstitialAdDisplayFailed();
  void OnInterstitialAdHidden(const OptionalAdInfo& adInfo, bool hasReward);
  void OnInterstitialStatsChanged(const OptionalAdInfo& info);

  /// False once the video has had its outcome, even if another ad has begun since.
  bool IsWaitingForVideo() const { return videoTimerTask != nullptr; }
  void OnRewardedVideoAdDisplayed(const OptionalAdInfo& adInfo);
  void OnRewardedVideoAdDisplayedFailed();
  void OnRewardedVideoAdHidden(const OptionalAdInfo& adInfo, bool hasReward);
  void OnVideoTimerScheduled();
  void CancelVideoTimer();
  void HandleVideoComplete(bool hasReward, const std::string& type);

  /// The placement of the one full-screen ad in progress, of whatever kind.
  std::optional<std::string> _curShowingInterstitialPlace;
  /// The screen that asked for a banner while none was ready.
  Ref<Tracked> mBannerAdsObserver;
  /// Set while the banner's state is being listened to.
  MediationAdBase::AdStatsListener bannerStateListener_;
  EcpmInfo _ecpmInfo;
  /// Grants the reward of a video that the SDK never reports on.
  std::shared_ptr<TimerTask> videoTimerTask;
};

}  // namespace tarsel
