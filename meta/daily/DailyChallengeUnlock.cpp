/*
 * Opens the daily challenge once and reports it along two event paths.
 */
#include "meta/daily/DailyChallengeUnlock.h"

#include "ads_analytics/events/EventLogger.h"
#include "ads_analytics/events/YuvEventNameConstant.h"
#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "core/config/GameConst.h"
#include "core/store/CommonDataManager.h"

namespace tarsel {

void UnlockDailyChallenge() {
  CommonDataManager& settings = CommonDataManager::Instance();
  if (settings.IsDailyChallengeUnlocked()) return;
  // Set before the events are sent, so a further call returns at the check above and reports
  // nothing twice.
  settings.SetIsDailyChallengeUnlocked(true);
  YuvEventTrackHelper::Get(YuvEventNameConstant::UNLOCK_DAILYCHALLENGE)
      .With("unlock_score", GameConst::ScoreOfUnlockChallenge)
      .Send();
  EventLogger::UnlockDailyChallenge();
}

}  // namespace tarsel
