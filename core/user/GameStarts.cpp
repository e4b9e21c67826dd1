/*
 * Raises the start counters that live in the settings, in today's record and, for a challenge, in
 * the day itself. A challenge start is then reported to both analytics services. A continued
 * challenge counts as a start too, since `isContinue` only goes into the report.
 */
#include "core/user/GameStarts.h"

#include "ads_analytics/events/UmengEventNameConstant.h"
#include "ads_analytics/events/YuvEventNameConstant.h"
#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "core/GameManager.h"
#include "core/store/CommonDataManager.h"
#include "platform/analytics/Umeng.h"

namespace tarsel {
namespace {

// Throws when there is no record for today, so the user data must have been loaded first.
DailyGameData& GamesOfToday() { return GameManager::Instance().UserData().DailyGameData.value(); }

}  // namespace

void CountNormalStart() {
  CommonDataManager& settings = CommonDataManager::Instance();
  settings.SetHistoryGameStartNums(settings.HistoryGameStartNums() + 1);
  ++GamesOfToday().NormalModeStartTimes;
}

void CountChallengeStart(DailyChallengeItemData& day, const std::string& from, bool isContinue) {
  CommonDataManager& settings = CommonDataManager::Instance();
  ++day.ChallengeData.HistoryStartTimes;
  settings.SetHistoryChallengeStartNums(settings.HistoryChallengeStartNums() + 1);
  ++GamesOfToday().ChallengeModeStartTimes;

  // Sent after the counting, so `day` already includes this start. Its game must not be null.
  YuvEventTrackHelper::Get(YuvEventNameConstant::START_DAILYCHALLENGE)
      .StartDailyChallenge(day.GameData->CurrentScore, day, from, isContinue)
      .Send();
  Umeng::Event(UmengEventNameConstant::start_dailychallenge,
               {{"challenge_id", std::to_string(day.ChallengeData.Index)}});
}

}  // namespace tarsel
