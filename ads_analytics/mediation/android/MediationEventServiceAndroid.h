#pragma once

#include "ads_analytics/mediation/MediationInterfaces.h"
#include "ads_analytics/mediation/android/MediationSdkUtilsAndroid.h"

namespace tarsel {

class MediationEventServiceAndroid final : public IMediationEventService {
 public:
  void TrackBehaviourEvent(const std::string& eventName, const std::string& parameters) override {
    Service().Call("trackBehaviourEvent", eventName, parameters);
  }
  void Flush() override { Service().Call("flush"); }

 private:
  JavaObject Service() const { return sdk_.Get().Call("getEventService"); }

  JavaMediationSdk sdk_;
};

}  // namespace tarsel
