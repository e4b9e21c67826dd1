/*
 * Plays on the selected day's own record, looked up anew at each access, so a missing selection
 * throws instead of yielding old data. Score updates from ScoreManager reach OnScoreUpdate, which
 * awards the medal when the goal is first reached and then tests the month for its trophy.
 */
#include "puzzle/modes/GameChallengeMode.h"

#include <stdexcept>
#include <string>
#include "ads_analytics/events/UmengEventNameConstant.h"
#include "ads_analytics/events/YuvEventNameConstant.h"
#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "core/GameManager.h"
#include "core/config/GameConst.h"
#include "core/data/DataManager.h"
#include "core/store/CommonDataManager.h"
#include "platform/analytics/Umeng.h"
#include "puzzle/score/ScoreManager.h"

namespace tarsel {
namespace {

void AwardMedal(ChallengeData& challenge) {
  CommonDataManager& settings = CommonDataManager::Instance();
  settings.SetHistoryMedalNums(settings.HistoryMedalNums() + 1);
  // This mark keeps later score updates of the same day from awarding again.
  challenge.HasReachedGoal = true;
  YuvEventTrackHelper::Get(YuvEventNameConstant::CLAIM_DAILYCHALLENGE_MEDAL)
      .With("challenge_id", challenge.Index)
      .With("start_times", challenge.HistoryStartTimes)
      .Send();
  Umeng::Event(UmengEventNameConstant::claim_dailychallenge_medal,
               {{"challenge_id", std::to_string(challenge.Index)}});
}

void AwardTrophy(int month) {
  CommonDataManager& settings = CommonDataManager::Instance();
  settings.SetHistoryTrophyNums(settings.HistoryTrophyNums() + 1);
  YuvEventTrackHelper::Get(YuvEventNameConstant::CLAIM_DAILYCHALLENGE_TROPHY)
      .With("month", month)
      .Send();
  Umeng::Event(UmengEventNameConstant::claim_dailychallenge_trophy,
               {{"claim_dailychallenge_trophy", std::to_string(month)}});
  settings.SetNeedShowTropyRedPoint(true);
}

}  // namespace

GameChallengeMode::GameChallengeMode() {
  ScoreManager::Instance().OnScoreUpdate.Subscribe(this, [this](int) { OnScoreUpdate(); });
}

bool GameChallengeMode::HasReachedGoal() const {
  return ScoreManager::Instance().CurrentScore() >= GameConst::ScoreOfChallengeGoal;
}

GameData& GameChallengeMode::GetGameData() { return *ChallengeItemData().GameData; }

void GameChallengeMode::ClearGameData() {
  // A new record replaces the old one, so references taken earlier from GetGameData do not see it
  // and must be fetched again. ChallengeData keeps its HasReachedGoal, so replaying a won day
  // brings no second medal.
  ChallengeItemData().GameData = std::make_shared<GameData>();
  ChallengeData& challenge = GetChallengeData();
  challenge.ChallengeBlockPieces =
      DataManager::Instance()
          .FindChallengeItemConfigByIndex(challenge.Index, challenge.RealIndex)
          .CopyPieces();
}

ChallengeData& GameChallengeMode::GetChallengeData() { return ChallengeItemData().ChallengeData; }

DailyChallengeItemData& GameChallengeMode::ChallengeItemData() {
  const auto day = GameManager::Instance().CurrentDailyChallengeItemData();
  if (!day) throw std::logic_error("No day of the daily challenge is selected");
  return *day;
}

void GameChallengeMode::OnScoreUpdate() {
  DailyChallengeItemData& day = ChallengeItemData();
  // Updates go on after the goal is passed, so only the first one at or above it gets through.
  if (day.ChallengeData.HasReachedGoal || !HasReachedGoal()) return;
  AwardMedal(day.ChallengeData);
  const UserData& user = GameManager::Instance().UserData();
  // Tested after the medal, when this day is already marked as reached.
  if (user.IsMonthChallengeCompleted(day.DailyDateTime)) AwardTrophy(day.Month());
}

}  // namespace tarsel
