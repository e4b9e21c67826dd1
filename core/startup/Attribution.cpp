/*
 * Forwards two kinds of attribution change to the backend. The service calls a listener made by
 * OnMainThread, which queues a task for the main thread, and that task runs the report if a user
 * is logged in.
 */
#include "core/startup/Attribution.h"

#include "ads_analytics/mediation/MediationAppsflyerService.h"
#include "ads_analytics/mediation/MediationMainThreadDispatcher.h"
#include "backend/Client.h"
#include "backend/user/PelkUserInfoCache.h"
#include "core/config/AppConfig.h"

namespace tarsel {
namespace {

void ReportCategory() {
  Client::UpdateCurrentUserCategroy(MediationAppsflyerService::Instance().GetUserCategory());
}

// Fetches the data when the queued task runs, so it sends what the service holds then.
void ReportConversionData() {
  Client::PostAppsflyerInfo(MediationAppsflyerService::Instance().GetConversationData());
}

// The SDK calls on its own threads. A change that comes before the first login is dropped.
MediationAppsflyerService::ChangeListener OnMainThread(void (*report)()) {
  return [report](bool changed) {
    MediationMainThreadDispatcher::Enqueue([report, changed] {
      const auto userId = PelkUserInfoCache::Instance().CurrentUser().user_id;
      if (changed && userId && !userId->empty()) report();
    });
  };
}

}  // namespace

void StartAttribution() {
  auto& service = MediationAppsflyerService::Instance();
  // Both listeners are registered before the key is set, so a change that follows it finds them.
  service.AddUserCategoryChangedListener(OnMainThread(ReportCategory));
  service.AddAppsflyerConversationDataChangedListener(OnMainThread(ReportConversionData));
  service.SetAppsflyerKey(AppConfig::AppsFlyer(), AppConfig::AppId());
}

}  // namespace tarsel
