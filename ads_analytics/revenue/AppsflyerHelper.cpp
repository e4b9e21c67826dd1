#include "ads_analytics/revenue/AppsflyerHelper.h"

#include "ads_analytics/events/YuvEventNameConstant.h"
#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "ads_analytics/mediation/MediationAppsflyerService.h"
#include "core/GameManager.h"
#include "core/store/CommonDataManager.h"

namespace tarsel {

struct AppsflyerHelper::Milestone {
  float revenueLimit;  // dollars
  const char* trackedLtcSpecKey;
  const char* eventKey;
  const char* eventValue;
  const char* behaviorValue;
};

void AppsflyerHelper::LogEcpmInfo(const AdRewardManager::EcpmInfo& ecpmInfo) {
  // Each is reported to AppsFlyer as ten cents less than its limit.
  static constexpr Milestone kMilestones[] = {
      {0.85f, "_75", "ubksyxq_7", "$0.75", "0.85"}, {0.80f, "_70", "piwnvyd_6", "$0.70", "0.80"},
      {0.75f, "_65", "ineysje_5", "$0.65", "0.75"}, {0.70f, "_60", "pidyfnw_4", "$0.60", "0.70"},
      {0.65f, "_55", "ijemvyd_3", "$0.55", "0.65"}, {0.60f, "_50", "ljvhnfa_2", "$0.50", "0.60"},
      {0.55f, "_45", "qbcgejs_1", "$0.45", "0.55"},
  };
  if (!GameManager::Instance().ShouldTrackerLtvEvent()) return;

  CommonDataManager& saved = CommonDataManager::Instance();
  const double total = saved.LifetimeRevenue() + ecpmInfo.cpm;
  saved.SetLifetimeRevenue(total);
  // Prices are in cents for a thousand impressions.
  const double revenueInDollar = total / 100 / 1000;
  for (const Milestone& milestone : kMilestones) CheckTrackedLtvSpec(revenueInDollar, milestone);
}

void AppsflyerHelper::CheckTrackedLtvSpec(double revenueInDollar, const Milestone& milestone) {
  CommonDataManager& saved = CommonDataManager::Instance();
  if (milestone.revenueLimit > revenueInDollar) return;
  if (saved.HasTrackedLtvSpec(milestone.trackedLtcSpecKey)) return;

  saved.SetTrackedLtcSpec(milestone.trackedLtcSpecKey, true);
  MediationAppsflyerService::Instance().TrackEvent(milestone.eventKey,
                                                   {{"af_revenue", milestone.eventValue}});
  YuvEventTrackHelper::Get(YuvEventNameConstant::USER_LTV)
      .With("ltv_stage", milestone.behaviorValue)
      .Send();
}

}  // namespace tarsel
