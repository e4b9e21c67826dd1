#pragma once

// What a platform implements behind the mediation facades. Parameter maps arrive as JSON text.

#include <functional>
#include <string>
#include <vector>

#include "ads_analytics/events/EventParameters.h"
#include "ads_analytics/mediation/MediationAdBase.h"

namespace tarsel {

class IMediationSdk {
 public:
  virtual ~IMediationSdk() = default;
  virtual void InitializeSdk(const std::vector<std::string>& adUnitIds) = 0;
  virtual void InitializeSdk(const std::vector<std::string>& adUnitIds,
                             MediationSdkBase::SdkInitializedListener sdkInitializedEvent) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetUserGroup(const std::string& userGroup) = 0;
  virtual void SetTestMode(bool isDebug) = 0;
  virtual void SetVerboseLogging(bool isVerboseLoggingEnabled) = 0;
  virtual void ShowMediationDebugger() = 0;
  virtual std::string GetCustomUserId() = 0;
};

class IMediationAdHelper {
 public:
  virtual ~IMediationAdHelper() = default;
  virtual bool IsReady(const std::string& adUnitId) = 0;
  virtual void AddAdStatsChangedListener(MediationAdBase::AdStatsListener listener) = 0;
  /// The SDK may fail to find the listener and go on calling it.
  virtual void RemoveAdStatsChangedListener(MediationAdBase::AdStatsListener listener) = 0;
  // Each replaces the previous listener of its kind.
  virtual void SetAdDisplayedListener(MediationAdBase::AdListener listener) = 0;
  virtual void SetAdHiddenListener(MediationAdBase::AdHiddenListener listener) = 0;
  virtual void SetAdClickListener(MediationAdBase::AdListener listener) = 0;
  virtual void SetAdDisplayFailedListener(MediationAdBase::AdFailedListener listener) = 0;
};

// The bases are virtual so that one class can implement the listeners for every kind of ad.
class IMediationAdViewHelper : public virtual IMediationAdHelper {
 public:
  virtual void Show(const std::string& adUnitId, const std::string& placement,
                    MediationSdkBase::AdViewPosition position) = 0;
  virtual void UpdatePosition(MediationSdkBase::AdViewPosition position) = 0;
  virtual void Hidden(const std::string& placement) = 0;
  virtual void Destroy(const std::string& placement) = 0;
};

class IMediationFullScreenAdHelper : public virtual IMediationAdHelper {
 public:
  virtual void Show(const std::string& adUnitId, const std::string& placement) = 0;
};

class IMediationRewardedAdHelper : public virtual IMediationFullScreenAdHelper {
 public:
  virtual bool IsExtremeReady(const std::string& adUnitId) = 0;
};

class IMediationEventService {
 public:
  virtual ~IMediationEventService() = default;
  virtual void TrackBehaviourEvent(const std::string& eventName, const std::string& parameters) = 0;
  virtual void Flush() = 0;
};

class IMediationAppsflyerService {
 public:
  /// Called on a thread of the SDK.
  using ChangeListener = std::function<void(bool hasChanged)>;
  /// None while the SDK has no value, which the backend tells from an empty one.
  using Answer = std::optional<std::string>;

  virtual ~IMediationAppsflyerService() = default;
  virtual void SetAppsflyerKey(const std::string& appsflyerKey, const std::string& iosAppId) = 0;
  virtual void AddUserCategoryChangedListener(ChangeListener listener) = 0;
  virtual void AddAppsflyerConversationDataChangedListener(ChangeListener listener) = 0;
  virtual void TrackEvent(const std::string& eventName, const std::string& trackingParams) = 0;
  virtual Answer GetConversationData() = 0;
  /// The value under `key`, of the same kind as `defValue`.
  virtual EventValue GetData(const std::string& key, const EventValue& defValue) = 0;
  virtual Answer GetUserCategory() = 0;
  virtual Answer GetAfChannel() = 0;
  virtual Answer GetCampaignID() = 0;
  virtual Answer GetMediaSource() = 0;
  virtual bool IsFirstLaunch() = 0;
};

class IMediationFacebookSdkService {
 public:
  virtual ~IMediationFacebookSdkService() = default;
  virtual void SetFacebookId(const std::string& facebookId) = 0;
  virtual void TrackFbEvent(const std::string& eventName, double valueToSum,
                            const std::string& parameters) = 0;
};

}  // namespace tarsel
