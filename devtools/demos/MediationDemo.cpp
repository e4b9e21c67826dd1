/*
 * Drives the ad, attribution and tracking services from a row of buttons and writes what they
 * report to the log. `Init` comes first: it registers the attribution listeners, copies the three
 * ad unit ids out of the demo configuration and starts the SDK. The show methods then work with
 * those stored ids, which are empty strings until `Init` has run. The callbacks are free functions
 * or lambdas that do not hold the component.
 */
#include "devtools/demos/MediationDemo.h"

#include "ads_analytics/mediation/MediationAppsflyerService.h"
#include "ads_analytics/mediation/MediationBannerHelper.h"
#include "ads_analytics/mediation/MediationFacebookSdkService.h"
#include "ads_analytics/mediation/MediationInterstitialHelper.h"
#include "ads_analytics/mediation/MediationRewardedVideoHelper.h"
#include "ads_analytics/mediation/MediationSdk.h"
#include "core/time/TimeUtils.h"
#include "devtools/demos/DemoButtons.h"
#include "devtools/demos/DemoConfig.h"
#include "platform/base/Log.h"
#include "platform/json/EnumName.h"

namespace tarsel {
namespace {

// Shared by all shows and by the banner's hide and destroy calls, which find the banner by this
// name.
constexpr const char* kPlacement = "vopa test";

const char* Flag(bool value) { return value ? "True" : "False"; }

// An absent ad becomes empty text here, whereas `OnVideoStateChanged` writes "null" for it.
std::string Describe(const OptionalAdInfo& ad) { return ad ? ad->ToString() : ""; }

// Values the service does not have yet are logged as empty text, so a line appears for each of
// them either way.
void LogAttribution(bool hasChanged) {
  MediationAppsflyerService& attribution = MediationAppsflyerService::Instance();
  Log::Info("[MediationDemo] OnUserCategoryChanged : {}", Flag(hasChanged));
  Log::Info("GetAfChannel : {}", attribution.GetAfChannel().value_or(""));
  Log::Info("GetCampaignID : {}", attribution.GetCampaignID().value_or(""));
  Log::Info("GetConversationData : {}", attribution.GetConversationData().value_or(""));
  Log::Info("GetMediaSource : {}", attribution.GetMediaSource().value_or(""));
  Log::Info("GetUserCategory : {}", attribution.GetUserCategory().value_or(""));
  Log::Info("GetData : {}", attribution.GetData<std::string>("campaign", "default"));
}

// Opens the mediation debugger on each state change it hears of, not just on the first.
void OnVideoStateChanged(MediationAdBase::AdState state, const OptionalAdInfo& ad) {
  Log::Info("[MediationDemo] AddAdStatsChangedListener : state -> {}, info -> {}", EnumName(state),
            ad ? ad->ToString() : "null");
  MediationSdk::Instance().ShowMediationDebugger();
}

// Called at each rewarded attempt, before the ad can be shown, so that its callbacks find their
// handlers. The handlers capture nothing and so do not depend on the demo object's lifetime. The
// interstitial handler is set here as well, which means that `ShowInterstitial` alone does not
// install it.
void LogAdCallbacks() {
  MediationRewardedVideoHelper& video = MediationRewardedVideoHelper::Instance();
  video.SetOnAdDisplayed([](const OptionalAdInfo& ad) {
    Log::Info("[MediationDemo] [RewardedVideo] OnAdDisplayed ：{}", Describe(ad));
  });
  video.SetOnAdDisplayFailed([](const OptionalAdInfo& ad, int errorCode) {
    Log::Info("[MediationDemo] OnAdDisplayFailed ：{}, with error :{}", Describe(ad), errorCode);
  });
  video.SetOnAdHidden([](const OptionalAdInfo& ad, bool hasReward) {
    Log::Info("[MediationDemo] OnAdHidden ：{}; has reward : {}", Describe(ad), Flag(hasReward));
  });
  video.SetOnAdClicked([](const OptionalAdInfo& ad) {
    Log::Info("[MediationDemo] OnAdClicked ：{}", Describe(ad));
  });
  MediationInterstitialHelper::Instance().SetOnAdDisplayed([](const OptionalAdInfo& ad) {
    Log::Info("[MediationDemo] [Interstitial] OnAdDisplayed ：{}", Describe(ad));
  });
}

}  // namespace

TARSEL_COMPONENT(MediationDemo);

void MediationDemo::Bind(Fields& fields) {
  BindDemoButtons(fields, this,
                  {{"btnInit", &MediationDemo::Init},
                   {"btnTrackEvent", &MediationDemo::TruckBehaviourEvent},
                   {"btnFlush", &MediationDemo::FlushEvent},
                   {"btnRewarded", &MediationDemo::ShowRewarded},
                   {"btnInterstitial", &MediationDemo::ShowInterstitial},
                   {"btnShowBanner", &MediationDemo::ShowBanner},
                   {"btnHideBanner", &MediationDemo::HideBanner},
                   {"btnDestroyBanner", &MediationDemo::DestroyBanner}});
}

void MediationDemo::Init() {
  const DemoConfig& config = DemoConfig::Current();
  MediationSdk& sdk = MediationSdk::Instance();
  sdk.SetTestMode(true);
  sdk.SetVerboseLogging(true);

  MediationAppsflyerService& attribution = MediationAppsflyerService::Instance();
  // Both listeners are added before the key is handed over, so that they are in place for whatever
  // the service reports after that.
  attribution.AddUserCategoryChangedListener(LogAttribution);
  attribution.AddAppsflyerConversationDataChangedListener([](bool hasChanged) {
    Log::Info("[MediationDemo] OnAppsflyerConversationDataChanged : {}", Flag(hasChanged));
  });
  attribution.SetAppsflyerKey(config.AppsFlyer, config.AppId);

  // Copied into members because the show methods run later, from their own button presses.
  _adUnitIdVideo = config.RewardedVideoAdUnitID;
  _adUnitIdInterstitial = config.InterstitialAdUnitID;
  _adUnitIdBanner = config.BannerAdUnitID;
  // Made here, since the listener runs on a Java thread and a facade must not be made there.
  MediationRewardedVideoHelper& video = MediationRewardedVideoHelper::Instance();
  sdk.InitializeSdk({_adUnitIdVideo, _adUnitIdInterstitial, _adUnitIdBanner},
                    [&video](const MediationSdkBase::SdkConfiguration& result) {
                      Log::Info("[MediationDemo] InitializeSdk : result -> {}",
                                EnumName(result.ConsentDialogState));
                      // Added from the initialization callback, so state changes before that point
                      // do not reach this listener.
                      video.AddAdStatsChangedListener(OnVideoStateChanged);
                    });
}

void MediationDemo::TruckBehaviourEvent() {
  // One value of each kind: text, whole number, boolean and fraction. The mediation and Facebook
  // calls get all four, while the AppsFlyer call gets just the event name.
  const EventParameters parameters{{"key1", "value1"}, {"key2", 1}, {"key3", true}, {"key4", 1.1}};
  MediationSdk::Instance().TrackBehaviourEvent("test", parameters);
  MediationFacebookSdkService::Instance().TrackFbEvent("test", 0.0, parameters);
  MediationAppsflyerService::Instance().TrackEvent("test");
}

void MediationDemo::FlushEvent() { MediationSdk::Instance().Flush(); }

void MediationDemo::ShowRewarded() {
  LogAdCallbacks();
  MediationRewardedVideoHelper& video = MediationRewardedVideoHelper::Instance();
  Log::Info("[MediationDemo] isReady : {}", Flag(video.IsReady(_adUnitIdVideo)));
  Log::Info("[MediationDemo] isExtremeReady : {}", Flag(video.IsExtremeReady(_adUnitIdVideo)));
  // Only `IsReady` decides whether the video is shown; `IsExtremeReady` is asked for the log
  // alone. With no ad ready, the press leaves just the two log lines.
  if (video.IsReady(_adUnitIdVideo)) video.Show(_adUnitIdVideo, kPlacement);
}

void MediationDemo::ShowInterstitial() {
  MediationInterstitialHelper& interstitial = MediationInterstitialHelper::Instance();
  // Asked once, so that the logged answer is the one that decides.
  const bool isReady = interstitial.IsReady(_adUnitIdInterstitial);
  Log::Info("[MediationDemo] isReady : {}", Flag(isReady));
  if (isReady) interstitial.Show(_adUnitIdInterstitial, kPlacement);
}

void MediationDemo::ShowBanner() {
  MediationBannerHelper& banner = MediationBannerHelper::Instance();
  // A banner that is not ready is skipped without a log line, unlike the other two ad kinds.
  if (!banner.IsReady(_adUnitIdBanner)) return;
  banner.Show(_adUnitIdBanner, kPlacement, MediationSdkBase::AdViewPosition::BottomCenter);
}

// Takes the placement, not the ad unit id, so it has to match the name given to `Show`.
void MediationDemo::HideBanner() { MediationBannerHelper::Instance().Hidden(kPlacement); }

void MediationDemo::DestroyBanner() { MediationBannerHelper::Instance().Destroy(kPlacement); }

std::int64_t MediationDemo::GetCurrentUtcMilliSeconds() { return TimeUtils::UTCMilliSeconds(); }

}  // namespace tarsel
