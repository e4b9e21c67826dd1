/*
 * Decides whether a banner, interstitial or rewarded video may be shown, asks the mediation
 * helpers to show it, and turns their callbacks into events, revenue samples and saved counters.
 * Init has to run first, because it connects those callbacks. Both full-screen kinds share
 * _curShowingInterstitialPlace as a lock: a Show method sets it, the outcome resets it, and
 * requests in between are dropped. If no ad is ready, LocalAdsDialog takes its place and its
 * closing releases the same lock. A video request ends in HandleVideoComplete, which notifies
 * listeners before it releases anything.
 */
#include "ads_analytics/ads/AdRewardManager.h"

#include "ads_analytics/ads/AdUnitID.h"
#include "ads_analytics/ads/IBannerAdsObserver.h"
#include "ads_analytics/ads/LocalAdsDialog.h"
#include "ads_analytics/events/EventLogger.h"
#include "ads_analytics/events/YuvEventNameConstant.h"
#include "ads_analytics/events/YuvEventParameterNameConst.h"
#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "ads_analytics/mediation/MediationBannerHelper.h"
#include "ads_analytics/mediation/MediationInterstitialHelper.h"
#include "ads_analytics/mediation/MediationMainThreadDispatcher.h"
#include "ads_analytics/mediation/MediationRewardedVideoHelper.h"
#include "ads_analytics/revenue/AppsflyerHelper.h"
#include "ads_analytics/revenue/FacebookHelper.h"
#include "ads_analytics/revenue/FirebaseHelper.h"
#include "backend/config/PelkConfigCache.h"
#include "core/events/NotificationManager.h"
#include "core/store/CommonDataManager.h"
#include "core/time/TimerService.h"
#include "platform/analytics/Umeng.h"
#include "platform/base/Log.h"
#include "screens/dialogs/WindowUtils.h"

namespace tarsel {
namespace {

namespace name = YuvEventNameConstant;
namespace key = YuvEventParameterNameConst;

// The ad_type values. The request event and the promotion dialog's own events use the same text,
// so the two can be matched.
constexpr char kInterstitial[] = "interstitial";
constexpr char kVideo[] = "video";

// How a rewarded video ended.
constexpr char kRealAds[] = "real_ads";
// The promotion dialog stood in for the video. Closing it counts as rewarded.
constexpr char kLocalAds[] = "local_ads";
// No outcome came from the SDK in time. This counts as rewarded too.
constexpr char kTimeout[] = "timeout_callback";

// Counted from the request, not from the moment the video appears: one asked for at 12:00:00 is
// given up at 12:00:45.
constexpr int kVideoTimeoutSeconds = 45;
// Compared with the saved launch count: 1 gives no banner, 2 does if ads are enabled.
constexpr int kFirstLaunchWithBanners = 2;

// The model comes from a pool, so each chain begun here has to end in Send and the reference must
// not be used after that.
YuvBehaviorEventModel& AdEvent(const char* eventName) {
  return YuvEventTrackHelper::Get(eventName).GameModeAndChallengeInfo();
}

// Without ad info the platform is still sent, as an empty text.
YuvBehaviorEventModel& AdEvent(const char* eventName, const OptionalAdInfo& adInfo) {
  return AdEvent(eventName).With(key::ad_platform, adInfo ? adInfo->NetworkName : "");
}

// Sent before the outcome is known, so it also counts requests that end in the promotion dialog.
// With 10 requests and 7 ready ads there are 10 of these events but 7 CALL events.
void ReportRequest(const char* adType, const std::string& place) {
  AdEvent(name::SHOULD_SHOW_ADS).With(key::ad_type, adType).With(key::place, place).Send();
}

void ReportRevenue(const OptionalAdInfo& adInfo) {
  if (adInfo) AppsflyerHelper::Instance().LogEcpmInfo({adInfo->NetworkName, adInfo->Price});
}

// Challenge and normal starts count together: with a setting of 5, 2 challenges and 3 games are
// enough.
bool HasPlayedEnoughForInterstitials() {
  const CommonDataManager& saved = CommonDataManager::Instance();
  const auto& settings = PelkConfigCache::Instance().RemoteConfig().misc_config;
  return saved.HistoryChallengeStartNums() + saved.HistoryGameStartNums() >=
         settings.number_of_games_required_for_interstitial_ads;
}

bool IsBannerReady() {
  return MediationBannerHelper::Instance().IsReady(AdUnitID::BannerAdUnitID());
}

// Does not check readiness; callers test IsBannerReady first.
void ShowBanner(const std::string& place) {
  MediationBannerHelper::Instance().Show(AdUnitID::BannerAdUnitID(), place,
                                         MediationSdkBase::AdViewPosition::BottomCenter);
}

}  // namespace

// The callbacks hold a bare this, so the manager must outlive the helpers' use of them.
void AdRewardManager::Init() {
  auto& interstitial = MediationInterstitialHelper::Instance();
  interstitial.SetOnAdDisplayed([this](const auto& ad) { OnInterstitialAdDisplayed(ad); });
  interstitial.SetOnAdDisplayFailed([this](const auto&, int) { OnInterstitialAdDisplayFailed(); });
  interstitial.SetOnAdHidden(std::bind_front(&AdRewardManager::OnInterstitialAdHidden, this));
  // Source of the Firebase and Facebook samples. AppsFlyer gets its own through ReportRevenue.
  interstitial.AddAdStatsChangedListener(
      [this](auto, const auto& ad) { OnInterstitialStatsChanged(ad); });

  auto& banner = MediationBannerHelper::Instance();
  banner.SetOnAdDisplayed([this](const auto& ad) { OnBannerAdDisplayed(ad); });
  banner.SetOnAdDisplayFailed([](const auto&, int) {});  // The game does as well without.
  banner.SetOnAdClicked([this](const auto& ad) { OnBannerAdClicked(ad); });

  auto& video = MediationRewardedVideoHelper::Instance();
  video.SetOnAdDisplayed([this](const auto& ad) { OnRewardedVideoAdDisplayed(ad); });
  video.SetOnAdDisplayFailed([this](const auto&, int) { OnRewardedVideoAdDisplayedFailed(); });
  video.SetOnAdHidden(std::bind_front(&AdRewardManager::OnRewardedVideoAdHidden, this));

  // These start their services now, or they would drop the first revenue samples.
  FacebookHelper::Instance();
  FirebaseHelper::Instance();
}

// True from the request on, not just once the ad is visible, because the placement is set before
// the SDK or the dialog is called.
bool AdRewardManager::IsShowingAd() const {
  return _curShowingInterstitialPlace && !_curShowingInterstitialPlace->empty();
}

// Banners.

bool AdRewardManager::IsBannerAdsAvailable() const {
  const CommonDataManager& saved = CommonDataManager::Instance();
  return saved.AppLaunchTimes() >= kFirstLaunchWithBanners && saved.EnableAds();
}

// The placement given here is used only if a banner is ready now. Otherwise the observer is
// remembered and asked for its AdPlace when one becomes ready.
void AdRewardManager::DisplayBanner(IBannerAdsObserver* observer, const std::string& places) {
  if (!IsBannerAdsAvailable()) return;
  if (IsBannerReady()) {
    ShowBanner(places);
    return;
  }
  // A cast across to the other base of the same object. It gives null for an observer that is not
  // Tracked, and then no banner follows later.
  mBannerAdsObserver = dynamic_cast<Tracked*>(observer);
  // The listener already registered reads mBannerAdsObserver when it fires, so it serves the new
  // observer as well. The field can hold just one listener for later removal.
  if (bannerStateListener_) return;
  bannerStateListener_ = MediationAdBase::MakeAdStatsListener(
      [this](auto, const auto&) { OnBannerAdsStatusDidUpdate(); });
  MediationBannerHelper::Instance().AddAdStatsChangedListener(bannerStateListener_);
}

void AdRewardManager::DestroyBanner(const std::string& places) {
  if (!IsBannerAdsAvailable()) return;
  MediationBannerHelper::Instance().Destroy(places);
  // Ends the wait too, or a banner could still appear for a screen that has given it up.
  StopWaitingForBanner();
}

IBannerAdsObserver* AdRewardManager::PendingBannerObserver() const {
  return dynamic_cast<IBannerAdsObserver*>(mBannerAdsObserver.Get());
}

void AdRewardManager::StopWaitingForBanner() {
  mBannerAdsObserver = nullptr;
  // The field is emptied before the removal, so a repeated call does nothing and the next wait
  // registers afresh.
  if (auto listener = std::exchange(bannerStateListener_, nullptr)) {
    MediationBannerHelper::Instance().RemoveAdStatsChangedListener(std::move(listener));
  }
}

void AdRewardManager::OnBannerAdsStatusDidUpdate() {
  IBannerAdsObserver* observer = PendingBannerObserver();
  if (!observer || !IsBannerReady()) return;
  // Read before the wait ends, since that clears the observer. The wait ends before the banner is
  // shown, so a further status change finds nobody waiting and cannot show it twice.
  const std::string place = observer->AdPlace();
  StopWaitingForBanner();
  ShowBanner(place);
}

void AdRewardManager::ReportBanner(const char* eventName, const OptionalAdInfo& adInfo) const {
  YuvBehaviorEventModel& event = AdEvent(eventName, adInfo);
  if (auto* observer = PendingBannerObserver()) event.With(key::place, observer->AdPlace());
  event.Send();
}

void AdRewardManager::OnBannerAdDisplayed(const OptionalAdInfo& adInfo) {
  ReportBanner(name::SHOW_BANNER, adInfo);
  // Banners report revenue when displayed; full-screen ads do so when hidden.
  ReportRevenue(adInfo);
  Umeng::Event(name::SHOW_BANNER, {{key::game_mode, EventLogger::GameMode()}});
}

void AdRewardManager::OnBannerAdClicked(const OptionalAdInfo& adInfo) {
  ReportBanner(name::CLICK_BANNER, adInfo);
  Umeng::Event(name::CLICK_BANNER, {{key::game_mode, EventLogger::GameMode()}});
}

// Both kinds of full-screen ad.

void AdRewardManager::ShowPromotion(const char* adType, std::function<void()> onClose) {
  // Stops scaled time only. The dialog counts in unscaled time, so its close button still becomes
  // usable.
  Time::SetScale(0);
  // Dereferences the placement, so callers must set it first.
  LocalAdsDialog& dialog = WindowUtils::ShowLocalAdsDialog(*_curShowingInterstitialPlace, adType);
  // Were it lost with a scene, nothing would ever start the clock again.
  Scenes::KeepAcrossLoads(dialog.Object());
  // The caller's callback runs before the clock restarts, so the placement is already released
  // when the game moves again.
  dialog.onClose.Subscribe(this, [onClose = std::move(onClose)] {
    onClose();
    Time::SetScale(1);
  });
}

// Must be called before the placement is reset; afterwards the place would be sent as null.
YuvBehaviorEventModel& AdRewardManager::FullScreenEvent(const char* eventName,
                                                        const OptionalAdInfo& adInfo) const {
  return AdEvent(eventName, adInfo).With(key::place, TextOrNull(_curShowingInterstitialPlace));
}

// Interstitials.

bool AdRewardManager::IsInterstitialAdsAvailable() const {
  return CommonDataManager::Instance().EnableAds();
}

bool AdRewardManager::CanShowInterstitialAd() const {
  return MediationInterstitialHelper::Instance().IsReady(AdUnitID::InterstitialAdUnitID());
}

void AdRewardManager::ShowInterstitialAds(const std::string& places) {
  // These early returns come before ReportRequest, so a refused request leaves no event.
  if (!HasPlayedEnoughForInterstitials() || !IsInterstitialAdsAvailable()) return;
  if (_curShowingInterstitialPlace) return;

  ReportRequest(kInterstitial, places);
  const bool isReady = CanShowInterstitialAd();
  // Set before either branch: ShowPromotion reads it at once, and the SDK callbacks read it for
  // their events.
  _curShowingInterstitialPlace = places;
  if (!isReady) {
    // Frees the lock and nothing more: a promotion does not add to the saved interstitial count.
    ShowPromotion(kInterstitial, [this] { _curShowingInterstitialPlace.reset(); });
    return;
  }
  AdEvent(name::CALL_INTERSTITIAL).With(key::place, places).Send();
  MediationInterstitialHelper::Instance().Show(AdUnitID::InterstitialAdUnitID(), places);
}

void AdRewardManager::SendInterstitialEvent(YuvBehaviorEventModel& event) const {
  // Name and mode are copied now because the pooled model may not be read after Send.
  const std::string eventName = event.event_name;
  // std::get throws unless the value is a text, so the event has to carry a game mode, as those
  // built by AdEvent are meant to.
  const std::string gameMode = std::get<std::string>(event[key::game_mode]);
  event.Send();
  Umeng::Event(eventName, {{key::place, _curShowingInterstitialPlace.value_or("")},
                           {key::game_mode, gameMode}});
}

void AdRewardManager::OnInterstitialAdDisplayed(const OptionalAdInfo& adInfo) {
  SendInterstitialEvent(FullScreenEvent(name::SHOW_INTERSTITIAL, adInfo));
}

// Frees the lock so that the next request is not dropped.
void AdRewardManager::OnInterstitialAdDisplayFailed() { _curShowingInterstitialPlace.reset(); }

void AdRewardManager::OnInterstitialAdHidden(const OptionalAdInfo& adInfo, bool hasReward) {
  CommonDataManager& saved = CommonDataManager::Instance();
  saved.SetHistoryInterstitialNums(saved.HistoryInterstitialNums() + 1);
  SendInterstitialEvent(
      FullScreenEvent(name::COMPLETE_INTERSTITIAL, adInfo).With(key::is_reward, hasReward));
  ReportRevenue(adInfo);
  // Last, because the events above still read the placement.
  _curShowingInterstitialPlace.reset();
}

void AdRewardManager::OnInterstitialStatsChanged(const OptionalAdInfo& info) {
  // The info is copied into the task, since the reference may be gone by the time the dispatcher
  // runs it.
  MediationMainThreadDispatcher::Enqueue([this, info] {
    if (!info) return;
    _ecpmInfo = {info->NetworkName, info->Price};
    FirebaseHelper::Instance().LogEcpmInfo(_ecpmInfo);
    FacebookHelper::Instance().LogEcpmInfo(_ecpmInfo);
  });
}

// Rewarded videos.

bool AdRewardManager::CanShowVideoAd(const std::string&) const {
  return MediationRewardedVideoHelper::Instance().IsReady(AdUnitID::RewardedVideoAdUnitID());
}

void AdRewardManager::ShowVideoAds(const std::string& places) {
  // Unlike interstitials, videos depend neither on EnableAds nor on the number of games played.
  if (_curShowingInterstitialPlace) return;

  ReportRequest(kVideo, places);
  const bool isReady = CanShowVideoAd(places);
  _curShowingInterstitialPlace = places;
  if (!isReady) {
    ShowPromotion(kVideo, [this] { HandleVideoComplete(true, kLocalAds); });
    return;
  }
  AdEvent(name::CALL_VIDEO).With(key::place, places).Send();
  CancelVideoTimer();
  TimerService& timers = TimerService::Instance();
  const DateTime now = timers.UtcNow();
  // Started before Show because this handle is what IsWaitingForVideo tests. If Show called back
  // at once with no handle set, the outcome would be ignored.
  videoTimerTask = timers.AddTimerTask(
      now, now.AddSeconds(kVideoTimeoutSeconds), [this] { OnVideoTimerScheduled(); }, false);
  MediationRewardedVideoHelper::Instance().Show(AdUnitID::RewardedVideoAdUnitID(), places);
}

void AdRewardManager::OnRewardedVideoAdDisplayed(const OptionalAdInfo& adInfo) {
  if (!IsWaitingForVideo()) return;
  FullScreenEvent(name::WATCH_VIDEO, adInfo).Send();
  EventLogger::WatchVideo(_curShowingInterstitialPlace.value_or(""));
}

void AdRewardManager::OnRewardedVideoAdDisplayedFailed() {
  if (IsWaitingForVideo()) HandleVideoComplete(false, kRealAds);
}

void AdRewardManager::OnRewardedVideoAdHidden(const OptionalAdInfo& adInfo, bool hasReward) {
  // Drops late callbacks: if the timer ended the video at 45 seconds, a hidden callback at 50 must
  // not notify listeners again.
  if (!IsWaitingForVideo()) return;
  CommonDataManager& saved = CommonDataManager::Instance();
  // Counts each video that was hidden while awaited, even one without a reward.
  saved.SetHistoryVideoNums(saved.HistoryVideoNums() + 1);
  FullScreenEvent(name::COMPLETE_VIDEO, adInfo).With(key::is_reward, hasReward).Send();
  EventLogger::CompleteVideo(_curShowingInterstitialPlace.value_or(""));
  ReportRevenue(adInfo);
  // Comes last because it resets the placement that the events above need.
  HandleVideoComplete(hasReward, kRealAds);
}

void AdRewardManager::OnVideoTimerScheduled() { HandleVideoComplete(true, kTimeout); }

void AdRewardManager::CancelVideoTimer() {
  // Clearing the handle also makes IsWaitingForVideo false.
  TimerService::Instance().CancelTimerTask(std::exchange(videoTimerTask, nullptr));
}

// Listeners run while the placement is still set, so a ShowVideoAds call made from one of them is
// dropped.
void AdRewardManager::HandleVideoComplete(bool hasReward, const std::string& type) {
  // A listener that fails must not leave the ad in progress for ever.
  Guarded([&] {
    NotificationManager::Instance().SendNotification(NotifyConstant::VideoComplete,
                                                     {hasReward, type});
  });
  _curShowingInterstitialPlace.reset();
  CancelVideoTimer();
}

}  // namespace tarsel
