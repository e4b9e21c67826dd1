#include "core/startup/Attribution.h"

#include "ads_analytics/mediation/MediationAppsflyerService.h"
#include "ads_analytics/mediation/MediationMainThreadDispatcher.h"
#include "core/config/AppConfig.h"

namespace tarsel {

void StartAttribution() {
  auto& service = MediationAppsflyerService::Instance();
  service.SetAppsflyerKey(AppConfig::AppsFlyer(), AppConfig::AppId());
}

}  // namespace tarsel
