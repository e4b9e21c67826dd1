/*
 * Moves the tournament through its states: finished games bring it from hidden to shown to active,
 * the clock ends it, and collecting the medals starts the next one. Saved records and the time
 * left must be in place before the lists are built, because the time left decides which robots are
 * listed. The lists share their rows with the robots' record and the user record, so a score
 * changed in one place shows in the other. The player's indexes are snapshots from the last
 * rebuild, and places and medals follow them.
 */
#include "meta/tournament/RankManager.h"

#include <algorithm>
#include <stdexcept>

#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "core/GameManager.h"
#include "core/config/ConfigsManager.h"
#include "core/store/CommonDataManager.h"
#include "core/store/KeldraHelper.h"
#include "core/time/TimeUtils.h"
#include "core/time/TimerService.h"
#include "platform/base/Log.h"
#include "platform/json/Json.h"

namespace tarsel {
namespace {

/// While this many days are left, the lists fill up in the course of each day.
constexpr int kEarlyDaysLeft = 4;
// The same step as the hour marks that `InitEnterRankTime` hands out, all multiples of 3.
constexpr int kEnterHourStep = 3;
constexpr int kAbsenceHours = 4;

// `EndTime` counts on the local wall clock, so every comparison with it needs local time too.
DateTime LocalNow() { return TimerService::Instance().UtcNow().ToLocalTime(); }
UserData& User() { return GameManager::Instance().UserData(); }

bool IsSound(const RankStateDatas& record) {
  return record.State >= RankState::HideEnter && record.State <= RankState::FinishNotGetAward;
}

// A robot marked as the player would be taken for the player's own row in `rebuildList`, giving
// wrong places and medals.
bool IsSound(const RankDatas& record) {
  const DateTime lastEnd(9999, 1, 1);
  return record.EndTime >= 0 && record.EndTime <= TimeUtils::DataTimeToUtcMilliseconds(lastEnd) &&
         std::ranges::none_of(record.RobotDatas, &RankData::IsSelf);
}

/// None for an empty text and, logged, for a damaged one.
template <class Record>
std::optional<Record> ReadRecord(const char* what, const std::string& json) {
  if (json.empty()) return std::nullopt;
  try {
    auto record = FromJson<Record>(json);
    if (IsSound(record)) return record;
    Log::Error("The saved {} cannot be right; starting afresh", what);
  } catch (const JsonError& error) {
    Log::Error("The saved {} cannot be read; starting afresh: {}", what, error.what());
  }
  return std::nullopt;
}

// Highest score first; on a tie the player comes before the robots, and robots go by name.
// `addSelfRankDataToList` relies on the same tie rule.
void SortRows(RankList& list, int RankData::* score) {
  std::ranges::sort(list, [score](const auto& a, const auto& b) {
    if (*a.*score != *b.*score) return *a.*score > *b.*score;
    if (a->IsSelf != b->IsSelf) return a->IsSelf;
    return a->Name < b->Name;
  });
}

/// The two lists' medals alternate in `AwardType`, metal by metal.
std::optional<AwardType> MedalFor(int index, AwardType gold) {
  // Index 0 gives `gold` itself and index 1 the value two further on. From `kPodiumPlaces` up to
  // the last medal place, all indexes share one medal.
  if (index >= kLastMedalPlace) return std::nullopt;
  return static_cast<AwardType>(static_cast<int>(gold) + 2 * std::min(index, kPodiumPlaces));
}

void GrantMedal(AwardType medal) {
  for (AwardsData& counter : User().AwardsDatas) {
    if (counter.AwardType != static_cast<int>(medal)) continue;
    ++counter.Count;
    counter.IsNew = true;
    CommonDataManager::Instance().SetNeedShowAwardRedPoint(true);
  }
}

}  // namespace

void RankManager::Initialize() {
  const RankConfig* config = ConfigsManager::Instance().RankConfig();
  if (!config) throw std::runtime_error("the tournament has no configuration");
  _config = *config;

  loadRecords();
  // An end time of 0 means that no tournament has been started, so there is no clock to restore.
  if (_rankDatas.EndTime != 0) {
    EndDateTime = TimeUtils::UtcMillisecondsToDateTime(_rankDatas.EndTime);
    _endLastTime = EndDateTime - LocalNow();
  }
  // Alone in the lists, the player would win both gold medals.
  if (CurRankState() >= RankState::Active && _rankDatas.RobotDatas.empty()) startRank();
  // The time may have run out while the game was closed. Finishing comes before the refresh below,
  // so that the robots do not play on in a tournament that is over.
  checkRankFinsh();
  // The robots' moves are worked out from the lists and the player's index in them, so both must
  // exist before `refreshAfterAbsence`.
  InitRankList();
  refreshAfterAbsence();
  GameManager::Instance().OneScecondEvents.Subscribe(this, [this] { checkRankFinsh(); });
}

// Damaged robots leave an empty record with an end time of 0. If the state is already active or
// finished, `Initialize` then starts a new tournament.
void RankManager::loadRecords() {
  const auto& settings = CommonDataManager::Instance();
  const auto state = ReadRecord<RankStateDatas>("tournament state", settings.RankStateDatas());
  _rankStateDatas = state.value_or(RankStateDatas());
  if (!state) SaveRankStateDatas();
  _rankDatas = ReadRecord<RankDatas>("robots", settings.RobotDatas()).value_or(RankDatas());
}

void RankManager::refreshAfterAbsence() {
  if (IsTodayFirstLogin) {
    // Reset before the refresh, which reads it: six games left over from yesterday would stop the
    // overtakers in the best list.
    _rankStateDatas.TodayNormalSettles = 0;
    RefreshRankDatas(RankRefreshPoint::FirstEnter);
  } else if ((LocalNow() - User().QuitTime).Hours() >= kAbsenceHours) {
    RefreshRankDatas(RankRefreshPoint::LeaveFor4H);
  }
}

void RankManager::checkRankFinsh() {
  if (CurRankState() != RankState::Active) return;
  _endLastTime = EndDateTime - LocalNow();
  if (_endLastTime > TimeSpan()) {
    TimeCountOut.Raise();
    return;
  }
  // Set before the event, so that its listeners already see the finished state. It is not saved
  // here; after a restart the saved end time is still past and leads to the same step.
  _rankStateDatas.State = RankState::FinishNotGetAward;
  FinishEvent.Raise();
}

// Takes at most one step per game. Even if the lost games already meet both limits, the entry is
// shown after one game and the tournament starts after the next.
void RankManager::CheckRankStateTransferOnGameOver(bool updateBest) {
  const int lostGames = CommonDataManager::Instance().HistoryGameFailNums();
  switch (CurRankState()) {
    case RankState::HideEnter:
      if (lostGames < _config.ShowEnterTimes) break;
      _rankStateDatas.State = RankState::ShowEnter;
      SaveRankStateDatas();
      YuvEventTrackHelper::Get("show_rank_entrance").ShowRankEntrance().Send();
      break;
    case RankState::ShowEnter:
      if (lostGames < _config.ActiveTimes) break;
      startRank();
      YuvEventTrackHelper::Get("unlock_rank").UnlockRank().Send();
      break;
    case RankState::Active:
      if (updateBest) refreshBestRankList();
      refreshTotalRankList();
      break;
    case RankState::FinishNotGetAward:
      break;
  }
}

// Resets the record, the scores and the clock before the robots are made, because `makeRobots`
// ends by building the lists from them. The old lists must be cleared first: late in a tournament
// `rebuildList` keeps a filled list, and the old robots would stay in it.
void RankManager::startRank() {
  _rankStateDatas.State = RankState::Active;
  _rankStateDatas.InitData();
  User().SelfRankData->BestScore = 0;
  User().SelfRankData->TotalScore = 0;
  CommonDataManager::Instance().SetLastTotalRank(RankStateDatas::kNoPlace);
  CurRankNormalList.clear();
  CurRankTotalList.clear();

  const DateTime now = LocalNow();
  // Counts from midnight, so a tournament also ends at midnight. With 7 days, a start on the 3rd
  // at 15:00 ends as the 10th begins, 6 days and 9 hours later.
  EndDateTime = now.Date().AddDays(_config.DuringDays);
  _rankDatas.EndTime = TimeUtils::DataTimeToUtcMilliseconds(EndDateTime);
  _endLastTime = EndDateTime - now;

  makeRobots();
  SaveRankStateDatas();
  SaveRankDatas();
  // Medals and the player's row are in the user record. Left to the next periodic save, a kill
  // would lose the medals and carry the old scores into this tournament.
  GameManager::Instance().SaveGameData();
  KeldraHelper::SaveToDisk(true);
}

void RankManager::InitRankList() {
  if (_rankDatas.RobotDatas.empty()) return;
  refreshBestRankList();
  refreshTotalRankList();
}

void RankManager::refreshBestRankList() {
  _selfNormalIndex = rebuildList(CurRankNormalList, &RankData::BestScore);
  defaultToLastPlace(_rankStateDatas.LastEnterPanelBestRank, CurRankNormalList);
}

void RankManager::refreshTotalRankList() {
  // Asked before the rebuild, which fills the list. Only a first build when the list no longer
  // fills up leaves the flags as they are.
  const bool endsRefresh = !CurRankTotalList.empty() || isFillingUp(CurRankTotalList);
  _selfTotalIndex = rebuildList(CurRankTotalList, &RankData::TotalScore);
  if (endsRefresh) {
    for (const auto& row : CurRankTotalList) row->HasRefreshedByBest = false;
  }
  defaultToLastPlace(_rankStateDatas.LastEnterPanelTotalRank, CurRankTotalList);
}

// A complete list has 99 robots and the player, 100 rows. Once it has been complete it stays so,
// even when the hours left start again from 23.
bool RankManager::isFillingUp(const RankList& list) const {
  return _endLastTime.Days() >= kEarlyDaysLeft && std::ssize(list) <= kRobotCount;
}

// While filling up, the list is made anew from the robots, which drops the player's row; it is put
// back at the end. Later, an empty list takes in all robots at once, and a filled one is only
// sorted again.
int RankManager::rebuildList(RankList& list, Score score) const {
  if (isFillingUp(list)) {
    // With 4 days and 10 hours left the mark is 10 / 3 * 3 = 9, so robots marked 9 to 21 are in.
    // Those marked 0 join in the last three hours of the day.
    const int hourMark = _endLastTime.Hours() / kEnterHourStep * kEnterHourStep;
    list = _rankDatas.RobotDatas;
    std::erase_if(list, [hourMark](const auto& robot) { return robot->EnterRankTime < hourMark; });
  } else if (list.empty()) {
    list = _rankDatas.RobotDatas;
  }
  SortRows(list, score);
  const auto self = std::ranges::find_if(list, &RankData::IsSelf);
  if (self == list.end()) return addSelfRankDataToList(list, score);
  return static_cast<int>(self - list.begin());
}

// Needs a list already sorted by the same score. With rows of 90, 70, 70 and 40, a player with 70
// goes to index 1, ahead of both equals, just where `SortRows` would put them. The index is taken
// before the insertion, which invalidates the iterator.
int RankManager::addSelfRankDataToList(RankList& list, Score score) {
  const std::shared_ptr<RankData>& self = User().SelfRankData;
  const auto beaten =
      std::ranges::find_if(list, [&](const auto& row) { return *row.*score <= *self.*score; });
  const auto index = static_cast<int>(beaten - list.begin());
  list.insert(beaten, self);
  return index;
}

// A first visit to the leaderboard rolls up from the bottom.
void RankManager::defaultToLastPlace(int& lastVisitPlace, const RankList& list) {
  if (lastVisitPlace >= 1 && CommonDataManager::Instance().FirstShowRankPanel()) return;
  lastVisitPlace = static_cast<int>(list.size());
  SaveRankStateDatas();
}

std::optional<AwardType> RankManager::totalMedal() const {
  return MedalFor(_selfTotalIndex, AwardType::TotalGold);
}

std::optional<AwardType> RankManager::bestMedal() const {
  return MedalFor(_selfNormalIndex, AwardType::BestGold);
}

// The medals and the best score must be read before `startRank`, which clears the scores and moves
// the indexes. The stored best score also helps to set the strength of the next robots.
void RankManager::GetAward() {
  for (const std::optional<AwardType> medal : {totalMedal(), bestMedal()}) {
    if (medal) GrantMedal(*medal);
  }
  CommonDataManager::Instance().SetLastRankBestScore(User().SelfRankData->BestScore);
  startRank();
}

// Both counts decide how many robots overtake in `totalOvertakerCount`; today's starts again at
// the first login of a day.
void RankManager::AddNormalSettleTimes() {
  ++_rankStateDatas.TodayNormalSettles;
  ++_rankStateDatas.TotalNormalSettles;
  SaveRankStateDatas();
}

void RankManager::AddRefreshBestScoreTimes() {
  ++_rankStateDatas.RefreshBestScoreTimes;
  SaveRankStateDatas();
}

void RankManager::SetLastEnterTotalRank(int place) {
  _rankStateDatas.LastEnterPanelTotalRank = place;
  SaveRankStateDatas();
}

void RankManager::SetLastEnterBestRank(int place) {
  _rankStateDatas.LastEnterPanelBestRank = place;
  SaveRankStateDatas();
}

void RankManager::SetHasShowGuide(bool shown) {
  _rankStateDatas.HasEnterRank = shown;
  SaveRankStateDatas();
}

void RankManager::SaveRankStateDatas() const {
  CommonDataManager::Instance().SetRankStateDatas(ToJson(_rankStateDatas));
}

void RankManager::SaveRankDatas() const {
  CommonDataManager::Instance().SetRobotDatas(ToJson(_rankDatas));
}

}  // namespace tarsel
