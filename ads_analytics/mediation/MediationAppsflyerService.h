/*
 * Gives the game one access point to AppsFlyer, forwarding each call to a service made by the
 * current platform. Listeners have to be added first and the key set after them; answers about the
 * install are then read through the getters.
 */
#pragma once

#include "ads_analytics/mediation/MediationPlatform.h"
#include "ads_analytics/mediation/MediationSingleton.h"

namespace tarsel {

/// AppsFlyer attribution, through the SDK.
class MediationAppsflyerService : public MediationSingleton<MediationAppsflyerService> {
 public:
  using ChangeListener = IMediationAppsflyerService::ChangeListener;
  using Answer = IMediationAppsflyerService::Answer;

  // Only listeners added before `SetAppsflyerKey` are called, and on a thread of the SDK.
  void AddUserCategoryChangedListener(ChangeListener listener) {
    _appsflyerService->AddUserCategoryChangedListener(std::move(listener));
  }
  void AddAppsflyerConversationDataChangedListener(ChangeListener listener) {
    _appsflyerService->AddAppsflyerConversationDataChangedListener(std::move(listener));
  }
  void SetAppsflyerKey(const std::string& appsflyerKey, const std::string& iosAppId) {
    _appsflyerService->SetAppsflyerKey(appsflyerKey, iosAppId);
  }

  // Parameters cross to the platform service as JSON text; leaving them out sends an empty set.
  void TrackEvent(const std::string& eventName, const EventParameters& trackingParams = {}) {
    _appsflyerService->TrackEvent(eventName, trackingParams.ToJson());
  }

  Answer GetConversationData() { return _appsflyerService->GetConversationData(); }
  Answer GetUserCategory() { return _appsflyerService->GetUserCategory(); }
  Answer GetAfChannel() { return _appsflyerService->GetAfChannel(); }
  Answer GetCampaignID() { return _appsflyerService->GetCampaignID(); }
  Answer GetMediaSource() { return _appsflyerService->GetMediaSource(); }
  bool IsFirstLaunch() { return _appsflyerService->IsFirstLaunch(); }
  /// `T` is one of the kinds of `EventValue`.
  template <class T>
  T GetData(const std::string& key, const T& defValue) {
    // The service answers with a variant that may hold another kind than T. In that case get_if
    // gives null and the default is returned: a text stored under a key asked for as a number
    // yields defValue.
    const EventValue value = _appsflyerService->GetData(key, defValue);
    const T* typed = std::get_if<T>(&value);
    return typed ? *typed : defValue;
  }

 private:
  std::shared_ptr<IMediationAppsflyerService> _appsflyerService =
      MediationPlatform::Current().MakeAppsflyerService();
};

}  // namespace tarsel
