/*
 * Passes the Facebook user id and app events to the service of the platform that is current at
 * construction.
 */
#pragma once

#include "ads_analytics/mediation/MediationPlatform.h"
#include "ads_analytics/mediation/MediationSingleton.h"

namespace tarsel {

/// Facebook app events, through the SDK.
class MediationFacebookSdkService : public MediationSingleton<MediationFacebookSdkService> {
 public:
  void SetFacebookId(const std::string& facebookId) {
    _facebookSdkService->SetFacebookId(facebookId);
  }
  // `valueToSum` travels as a number beside the JSON text, not inside it. Without parameters, an
  // empty set is still converted and sent.
  void TrackFbEvent(const std::string& eventName, double valueToSum,
                    const EventParameters& parameters = {}) {
    _facebookSdkService->TrackFbEvent(eventName, valueToSum, parameters.ToJson());
  }

 private:
  std::shared_ptr<IMediationFacebookSdkService> _facebookSdkService =
      MediationPlatform::Current().MakeFacebookSdkService();
};

}  // namespace tarsel
