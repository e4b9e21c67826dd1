#pragma once

#include "ads_analytics/mediation/MediationAdFacade.h"
#include "ads_analytics/mediation/MediationSingleton.h"

namespace tarsel {

/// Base of the facade `T` of one kind of full-screen ad.
template <class T, class Helper = IMediationFullScreenAdHelper>
class MediationFullScreenHelper : public MediationSingleton<T>, public MediationAdFacade {
 public:
  /// The outcome arrives only through the listeners. Test `IsReady` first.
  void Show(const std::string& adUnitId, const std::string& placement) {
    AdHelper->Show(adUnitId, placement);
  }

  const std::shared_ptr<Helper> AdHelper;

 protected:
  explicit MediationFullScreenHelper(const std::shared_ptr<Helper>& helper)
      : MediationAdFacade(helper), AdHelper(helper) {}
};

}  // namespace tarsel
