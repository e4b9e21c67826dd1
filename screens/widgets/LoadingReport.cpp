/*
 * Sends the milliseconds since the start time kept in GameManager. The flag that limits this to
 * one report lives there too, so it holds across all screens that call.
 */
#include "screens/widgets/LoadingReport.h"

#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "core/GameManager.h"
#include "core/time/TimeUtils.h"

namespace tarsel {

void ReportLoadingTime() {
  auto& controller = GameManager::Instance();
  if (controller.HasLogLoading) return;
  YuvEventTrackHelper::Get("success_loading")
      .With("loading_time", TimeUtils::UTCMilliSeconds() - controller.StartLoadingTime())
      .Send();
  controller.HasLogLoading = true;
}

}  // namespace tarsel
