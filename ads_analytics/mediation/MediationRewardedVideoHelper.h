/*
 * Binds the shared full-screen facade to the rewarded helper and adds a second readiness test,
 * which needs the narrower helper type given as the template argument.
 */
#pragma once

#include "ads_analytics/mediation/MediationFullScreenHelper.h"
#include "ads_analytics/mediation/MediationPlatform.h"

namespace tarsel {

class MediationRewardedVideoHelper
    : public MediationFullScreenHelper<MediationRewardedVideoHelper, IMediationRewardedAdHelper> {
 public:
  MediationRewardedVideoHelper()
      : MediationFullScreenHelper(MediationPlatform::Current().MakeRewardedHelper()) {}

  bool IsExtremeReady(const std::string& adUnitId) { return AdHelper->IsExtremeReady(adUnitId); }
};

}  // namespace tarsel
