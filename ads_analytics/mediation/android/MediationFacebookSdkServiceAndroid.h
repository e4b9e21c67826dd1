#pragma once

#include "ads_analytics/mediation/MediationInterfaces.h"
#include "ads_analytics/mediation/android/MediationSdkUtilsAndroid.h"

namespace tarsel {

class MediationFacebookSdkServiceAndroid final : public IMediationFacebookSdkService {
 public:
  void SetFacebookId(const std::string& facebookId) override {
    Service().Call("setFacebookId", facebookId);
  }
  void TrackFbEvent(const std::string& eventName, double valueToSum,
                    const std::string& parameters) override {
    Service().Call("trackFBEvent", eventName, valueToSum, parameters);
  }

 private:
  JavaObject Service() const { return sdk_.Get().Call("getFacebookSdkService"); }

  JavaMediationSdk sdk_;
};

}  // namespace tarsel
