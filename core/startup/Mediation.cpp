/*
 * Brings up advertising in a fixed order: SDK modes, attribution, the reward manager, and last the
 * SDK itself with its ad unit ids. The SDK reports back through OnSdkInitialized, which logs the
 * consent state and starts logging ad state changes.
 */
#include "core/startup/Mediation.h"

#include "ads_analytics/ads/AdRewardManager.h"
#include "ads_analytics/ads/AdUnitID.h"
#include "ads_analytics/mediation/MediationRewardedVideoHelper.h"
#include "ads_analytics/mediation/MediationSdk.h"
#include "core/startup/Attribution.h"
#include "platform/base/Log.h"
#include "platform/host/Host.h"
#include "platform/json/EnumName.h"

namespace tarsel {
namespace {

// Runs on a thread of the SDK.
void OnSdkInitialized(const MediationSdkBase::SdkConfiguration& configuration) {
  Log::Info("[MediationDemo] InitializeSdk : result -> {}",
            EnumName(configuration.ConsentDialogState));
  // Added only once the SDK has reported its initialization. `info` can be null, so it is tested
  // before use.
  MediationRewardedVideoHelper::Instance().AddAdStatsChangedListener(
      [](auto state, const auto& info) {
        Log::Info("[MediationDemo] AddAdStatsChangedListener : state -> {}, info -> {}",
                  EnumName(state), info ? info->ToString() : "null");
      });
}

}  // namespace

void StartMediation() {
  const bool development = Host::Current().IsDevelopmentBuild();
  auto& sdk = MediationSdk::Instance();
  // Test mode and verbose logging follow the build type, and are set before InitializeSdk is
  // called.
  sdk.SetTestMode(development);
  sdk.SetVerboseLogging(development);
  StartAttribution();
  AdRewardManager::Instance().Init();
  sdk.InitializeSdk({AdUnitID::InterstitialAdUnitID(), AdUnitID::RewardedVideoAdUnitID(),
                     AdUnitID::BannerAdUnitID()},
                    OnSdkInitialized);
}

}  // namespace tarsel
