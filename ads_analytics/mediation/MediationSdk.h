/*
 * Gives the game one entry point for SDK setup and behaviour events. Setup calls go straight to
 * the platform object in `_sdk`, while events go to the separate event-service facade, which is
 * created on its first use.
 */
#pragma once

#include "ads_analytics/mediation/MediationEventService.h"
#include "ads_analytics/mediation/MediationInterfaces.h"
#include "ads_analytics/mediation/MediationSingleton.h"

namespace tarsel {

/// Sets up the ad-mediation SDK. First used on the main thread.
class MediationSdk : public MediationSingleton<MediationSdk> {
 public:
  static constexpr char Version[] = "5.1.5.4";

  MediationSdk();

  void InitializeSdk(const std::vector<std::string>& adUnitIds) { _sdk->InitializeSdk(adUnitIds); }
  // The listener is passed on as it is and is not queued for the main thread. One that touches
  // main-thread objects must enqueue that work itself.
  void InitializeSdk(const std::vector<std::string>& adUnitIds,
                     MediationSdkBase::SdkInitializedListener sdkInitializedEvent) {
    _sdk->InitializeSdk(adUnitIds, std::move(sdkInitializedEvent));
  }
  void SetTestMode(bool isDebug) { _sdk->SetTestMode(isDebug); }
  void SetVerboseLogging(bool isVerboseLoggingEnabled) {
    _sdk->SetVerboseLogging(isVerboseLoggingEnabled);
  }
  void SetUserId(const std::string& userId) { _sdk->SetUserId(userId); }
  void SetUserGroup(const std::string& userGroup) { _sdk->SetUserGroup(userGroup); }
  void ShowMediationDebugger() { _sdk->ShowMediationDebugger(); }
  std::string GetCustomUserId() { return _sdk->GetCustomUserId(); }

  void TrackBehaviourEvent(const std::string& eventName, const EventParameters& parameters = {}) {
    MediationEventService::Instance().TrackBehaviourEvent(eventName, parameters);
  }
  /// Uploads the queued behaviour events now.
  void Flush() { MediationEventService::Instance().Flush(); }

 private:
  // Assigned in the constructor's body instead of an initializer here, because the dispatcher has
  // to exist first.
  std::shared_ptr<IMediationSdk> _sdk;
};

}  // namespace tarsel
