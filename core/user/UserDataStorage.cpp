/*
 * Loads and saves the player's record as one JSON text. Loading repairs what was read before the
 * later steps use its numbers, then fills in what play expects: the day's counters and the
 * tournament row. These steps also run for a new record, which starts without either.
 */
#include "core/user/UserDataStorage.h"

#include "core/GameManager.h"
#include "core/config/GameConst.h"
#include "core/store/KeldraHelper.h"
#include "core/time/TimeUtils.h"
#include "core/time/TimerService.h"
#include "core/user/UserData.h"
#include "core/user/UserDataRepair.h"
#include "core/utils/CommonUtils.h"
#include "platform/base/Log.h"
#include "platform/json/Json.h"

namespace tarsel {
namespace {

UserData ReadOrCreate() {
  const std::string text = KeldraHelper::GetValue(GameManager::UserDataSaveKey, "");
  if (text.empty()) return {};
  try {
    auto user = FromJson<std::optional<UserData>>(text);
    // The text "null" parses without an error, so it is turned into one here and handled like
    // other unreadable text.
    if (!user) throw JsonError("it is null");
    return std::move(*user);
  } catch (const std::exception& error) {
    Log::Error("The saved record cannot be read, and is kept as {}: {}",
               UserDataStorage::kUnreadableKey, error.what());
    // The next save overwrites the main key, so the text is put aside under a key of its own.
    KeldraHelper::SetValue(UserDataStorage::kUnreadableKey, text);
    return {};
  }
}

void CountEarlierGoodGame(UserData& user) {
  int& goodGames = user.CanClearRuleData.ReachedTargetScoreTimes;
  // Acts only while no good game is counted, so repeated loads do not add more.
  if (goodGames <= 0 && user.HighestScore >= GameConst::ScoreRequiredForEasyMode) goodGames = 1;
}

// A new record is stamped with the minimum date, so that its first day is due at once.
void BeginDayIfDue(UserData& user) {
  DailyGameData& day = user.DailyGameData ? *user.DailyGameData : user.DailyGameData.emplace();
  const DateTime now = TimerService::Instance().UtcNow();
  // This form of `IsSameDay` measures 24 hours, not the calendar. Stamped at 20:00, the counters
  // still stand at 09:00 the next morning and are reset at 20:30 that evening.
  if (TimeUtils::IsSameDay(now.ToLocalTime(), day.TodayTime.ToLocalTime())) return;
  day.Reset();
  day.TodayTime = now;
}

void EnsureTournamentRow(UserData& user) {
  if (!user.SelfRankData) {
    user.SelfRankData = std::make_shared<RankData>();
    user.SelfRankData->Name = CommonUtils::GenerateName();
    user.SelfRankData->EnterRankTime = -1;
  }
  // Set for a row that was read as well, whatever it held.
  user.SelfRankData->IsSelf = true;
}

}  // namespace

UserData UserDataStorage::Load() {
  UserData user = ReadOrCreate();
  RepairUserData(user);
  CountEarlierGoodGame(user);
  BeginDayIfDue(user);
  EnsureTournamentRow(user);
  return user;
}

void UserDataStorage::Save(const UserData& user) {
  KeldraHelper::SetValue(GameManager::UserDataSaveKey, ToJson(user));
}

}  // namespace tarsel
