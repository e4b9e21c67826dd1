/*
 * Answers questions about the player's record: challenge days by month, best scores by month, and
 * trophies. A trophy depends on the challenge days, as a month is complete when the number of its
 * days with a reached goal equals its length. The current month comes from the timer service's
 * clock, so the debug shift moves it too. Changes stay in memory.
 */
#include "core/user/UserData.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>

#include "core/GameManager.h"
#include "core/time/TimerService.h"

namespace tarsel {
namespace {

DateTime LocalNow() { return TimerService::Instance().UtcNow().ToLocalTime(); }

// The first entry of that month number, in any year.
HighestScoreData* FindMonth(auto&& entries, int month) {
  for (HighestScoreData& entry : entries) {
    if (entry.Date.Month() == month) return &entry;
  }
  return nullptr;
}

bool IsNew(const HighestScoreData* entry) { return entry && entry->IsNew; }

bool ReachedGoal(const std::shared_ptr<DailyChallengeItemData>& day) {
  return day->ChallengeData.HasReachedGoal;
}

// The month has no leading zero. These keys are saved, so another format would no longer find the
// trophies already won.
std::string TrophyKey(DateTime month) { return fmt::format("{}_{}", month.Year(), month.Month()); }

}  // namespace

UserData::ChallengeDays UserData::FindChallengeItemsDataByYearAndMonth(int year, int month) const {
  ChallengeDays days;
  // Copies the pointers, not the days: a change made through the result changes the record.
  std::ranges::copy_if(DailyChallengeItemsData, std::back_inserter(days), [=](const auto& day) {
    return day->Year() == year && day->Month() == month;
  });
  return days;
}

UserData::ChallengeDays UserData::FindReachedGoalChallengeItemsDataByYearAndMonth(int year,
                                                                                  int month) const {
  const DateTime lastDay = GameManager::Instance().DailyChallengeDayTime;
  ChallengeDays days = FindChallengeItemsDataByYearAndMonth(year, month);
  std::erase_if(days,
                [=](const auto& day) { return !ReachedGoal(day) || day->DailyDateTime > lastDay; });
  return days;
}

int UserData::ChallengePassedTimes() const {
  // Counts over all months and, unlike the search by month, without a limit on the date.
  return static_cast<int>(std::ranges::count_if(DailyChallengeItemsData, ReachedGoal));
}

HighestScoreData* UserData::HistoryHighestScoreData() {
  if (HighestScoreDatas.empty()) return nullptr;
  // Reorders the saved list itself, highest first, so that the best entry is at the front.
  std::ranges::sort(HighestScoreDatas, std::greater(), &HighestScoreData::HighestScore);
  return &HighestScoreDatas.front();
}

HighestScoreData* UserData::ThisMonthHighestScoreData() {
  return FindMonth(std::views::reverse(HighestScoreDatas), LocalNow().Month());
}

HighestScoreData* UserData::LastMonthHighestScoreData() {
  // Date arithmetic is needed for January, where the month number minus one would be 0 and not 12.
  return FindMonth(HighestScoreDatas, LocalNow().AddMonths(-1).Month());
}

bool UserData::HasNewScore() {
  // Each pointer is read before the next call, so the sorting in the first one cannot make it
  // stale. A missing entry counts as not new.
  return IsNew(HistoryHighestScoreData()) || IsNew(ThisMonthHighestScoreData()) ||
         IsNew(LastMonthHighestScoreData());
}

void UserData::UpdateHighestScoreDatas() {
  const DateTime now = LocalNow();
  // An entry from the same month of an earlier year is found as well, and is raised instead of
  // getting a second one beside it. An equal score leaves it untouched.
  HighestScoreData* entry = FindMonth(HighestScoreDatas, now.Month());
  if (!entry) {
    HighestScoreDatas.push_back({.Date = now, .HighestScore = HighestScore, .IsNew = true});
  } else if (entry->HighestScore < HighestScore) {
    entry->HighestScore = HighestScore;
    entry->IsNew = true;
  }
}

bool UserData::IsTrophyHasGet(DateTime challengeMonth) const {
  return IsTrophyHasGet(TrophyKey(challengeMonth));
}

bool UserData::IsTrophyHasGet(const std::string& trophyKey) const {
  // A lookup with `find` adds no entry for a month that was only asked about. An entry holding
  // false counts as not won.
  const auto trophy = TrophyDatas.find(trophyKey);
  return trophy != TrophyDatas.end() && trophy->second;
}

bool UserData::IsMonthChallengeCompleted(DateTime challengeMonth) const {
  const int year = challengeMonth.Year();
  const int month = challengeMonth.Month();
  // This is a plain count, so it relies on one entry per day: April 2020 needs 30.
  return std::ssize(FindReachedGoalChallengeItemsDataByYearAndMonth(year, month)) ==
         DateTime::DaysInMonth(year, month);
}

bool UserData::GetNewTrophy(DateTime challengeMonth) {
  if (IsTrophyHasGet(challengeMonth) || !IsMonthChallengeCompleted(challengeMonth)) return false;
  TrophyDatas[TrophyKey(challengeMonth)] = true;
  return true;
}

}  // namespace tarsel
