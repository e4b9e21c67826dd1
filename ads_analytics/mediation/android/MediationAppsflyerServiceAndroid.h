/*
 * Declares the Android attribution service as a thin layer over a Java object that is looked up
 * through `sdk_` on each use. The text getters share `Ask` and differ only in the Java method they
 * name. Listener lists sit in the base and matter at the moment the key is set, when they are
 * copied into a Java proxy.
 */
#pragma once

#include "ads_analytics/mediation/MediationInterfaces.h"
#include "ads_analytics/mediation/android/MediationSdkUtilsAndroid.h"

namespace tarsel {

/// The attribution listeners added so far.
class MediationAppsflyerServiceBase {
 protected:
  using Listeners = std::vector<IMediationAppsflyerService::ChangeListener>;

  // Grows only: nothing here removes a listener, and one added twice is called twice.
  Listeners OnUserCategoryChanged;
  Listeners OnAppsflyerConversationDataChanged;
};

class MediationAppsflyerServiceAndroid final : public MediationAppsflyerServiceBase,
                                               public IMediationAppsflyerService {
 public:
  void SetAppsflyerKey(const std::string& appsflyerKey, const std::string& iosAppId) override;
  void AddUserCategoryChangedListener(ChangeListener listener) override;
  void AddAppsflyerConversationDataChangedListener(ChangeListener listener) override;
  void TrackEvent(const std::string& eventName, const std::string& trackingParams) override;
  Answer GetConversationData() override { return Ask("getConversationData"); }
  EventValue GetData(const std::string& key, const EventValue& defValue) override;
  Answer GetUserCategory() override { return Ask("getUserCategory"); }
  Answer GetAfChannel() override { return Ask("getAfChannel"); }
  Answer GetCampaignID() override { return Ask("getCampaignID"); }
  Answer GetMediaSource() override { return Ask("getMediaSource"); }
  // A plain bool, so unlike the text getters it cannot report that the SDK has no value yet.
  bool IsFirstLaunch() override { return Service().Call<bool>("isFirstLaunch"); }

 private:
  /// Holds copies of the listeners as they are now.
  JavaObject MediationAppsflyerListenerProxy() const;
  // Asks Java for the service each time instead of keeping the object.
  JavaObject Service() const { return sdk_.Get().Call("getAppsflyerService"); }
  // `getter` is the exact name of a Java method that takes no arguments and returns a text or
  // null.
  Answer Ask(const char* getter) const;

  JavaMediationSdk sdk_;
};

}  // namespace tarsel
