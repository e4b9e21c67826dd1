/*
 * Stores the ad helper shared by a facade and activates the main-thread dispatcher during
 * construction.
 */
#include "ads_analytics/mediation/MediationAdFacade.h"

#include "ads_analytics/mediation/MediationMainThreadDispatcher.h"

namespace tarsel {

MediationAdFacade::MediationAdFacade(std::shared_ptr<IMediationAdHelper> helper)
    : helper_(std::move(helper)) {
  MediationMainThreadDispatcher::Instance().Active();
}

}  // namespace tarsel
