/*
 * Forwards banner calls to the ad-view helper of the current platform and holds no banner state
 * itself. The helper is made when the facade is constructed, so the right platform must be current
 * by then.
 */
#pragma once

#include "ads_analytics/mediation/MediationAdFacade.h"
#include "ads_analytics/mediation/MediationPlatform.h"
#include "ads_analytics/mediation/MediationSingleton.h"

namespace tarsel {

class MediationBannerHelper : public MediationSingleton<MediationBannerHelper>,
                              public MediationAdFacade {
 public:
  MediationBannerHelper()
      : MediationBannerHelper(MediationPlatform::Current().MakeBannerHelper()) {}

  void Show(const std::string& adUnitId, const std::string& placement,
            MediationSdkBase::AdViewPosition position) {
    _adHelper->Show(adUnitId, placement, position);
  }
  void UpdatePosition(MediationSdkBase::AdViewPosition position) {
    _adHelper->UpdatePosition(position);
  }
  void Hidden(const std::string& placement) { _adHelper->Hidden(placement); }
  void Destroy(const std::string& placement) { _adHelper->Destroy(placement); }

 private:
  // The public constructor delegates here so that a single call of `MakeBannerHelper` serves both
  // the base and `_adHelper`. Two calls could leave them working on different objects.
  explicit MediationBannerHelper(const std::shared_ptr<IMediationAdViewHelper>& helper)
      : MediationAdFacade(helper), _adHelper(helper) {}

  std::shared_ptr<IMediationAdViewHelper> _adHelper;
};

}  // namespace tarsel
