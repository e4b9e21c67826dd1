/*
 * Binds the shared full-screen facade to the interstitial helper of the current platform, which is
 * asked for at construction.
 */
#pragma once

#include "ads_analytics/mediation/MediationFullScreenHelper.h"
#include "ads_analytics/mediation/MediationPlatform.h"

namespace tarsel {

class MediationInterstitialHelper : public MediationFullScreenHelper<MediationInterstitialHelper> {
 public:
  MediationInterstitialHelper()
      : MediationFullScreenHelper(MediationPlatform::Current().MakeInterstitialHelper()) {}
};

}  // namespace tarsel
