/*
 * Gathers the figures for the profile page's events from the user data at the moment of the call
 * and sends them. The personal and trophy reports each go out twice, in detail through
 * `YuvEventTrackHelper` and in short through `EventLogger`. The medal report makes one call with
 * two summaries, one for each list.
 */
#include "meta/profile/ProfileReports.h"

#include <fmt/core.h>

#include <array>

#include "ads_analytics/events/EventLogger.h"
#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "core/GameManager.h"
#include "core/time/TimeUtils.h"

namespace tarsel {
namespace {

constexpr char info_date_null[] = "null";

// A best score in the form the events need. Without a record it stays at 0 and "null"; otherwise
// the date has neither year nor padding, as in "3月7日".
struct ReportedBest {
  explicit ReportedBest(const HighestScoreData* entry) {
    if (!entry) return;
    score = entry->HighestScore;
    date = fmt::format("{}月{}日", entry->Date.Month(), entry->Date.Day());
  }

  int score = 0;
  std::string date = info_date_null;
};

/// As in "2gold_0silver_1bronze_3copper", for the list whose gold medal is `gold`.
std::string MedalSummary(AwardType gold) {
  // The order must follow `AwardType`, since half its value is the index here.
  constexpr std::array kMetals{"gold", "silver", "bronze", "copper"};
  std::string summary;
  for (const AwardsData& counter : GameManager::Instance().UserData().AwardsDatas) {
    // Even values belong to the total list and odd ones to the best list, so `gold`, being 0 or 1,
    // equals the remainder. A counter of type 5 with a count of 1 is in the best list, has metal 2
    // and adds "_1bronze".
    if (counter.AwardType % 2 != static_cast<int>(gold)) continue;
    const int metal = counter.AwardType / 2;
    // Only gold goes without the underscore, so the text is well formed when the counters are
    // saved in the order of the enumeration.
    summary += fmt::format("{}{}{}", metal == 0 ? "" : "_", counter.Count, kMetals.at(metal));
  }
  return summary;
}

}  // namespace

void ReportPersonalDataPage(const std::string& from) {
  UserData& user = GameManager::Instance().UserData();
  const ReportedBest allTime(user.HistoryHighestScoreData());
  const ReportedBest thisMonth(user.ThisMonthHighestScoreData());
  const ReportedBest lastMonth(user.LastMonthHighestScoreData());
  YuvEventTrackHelper::Get("show_personal_data_page")
      .With("from", from)
      .With("user_name", user.SelfRankData->Name)
      .With("this_month_highest_score", thisMonth.score)
      .With("last_month_highest_score", lastMonth.score)
      .With("highest_score_reach_date", allTime.date)
      .With("this_month_reach_date", thisMonth.date)
      .With("last_month_reach_date", lastMonth.date)
      .With("max_continue_clear", user.MaxContinuousClearTimes)
      .With("max_multiple_clear", user.MaxMultipleCLearTimes)
      .Send();
  EventLogger::ShowPersonalDataPage(allTime.score);
}

void ReportTrophyPage() {
  const DateTime today = TimeUtils::Today();
  const UserData& user = GameManager::Instance().UserData();
  const auto won =
      std::ssize(user.FindReachedGoalChallengeItemsDataByYearAndMonth(today.Year(), today.Month()));
  // The length of the month, not the days gone by, is the goal: 12 trophies in June are sent as
  // "12/30".
  const int days = DateTime::DaysInMonth(today.Year(), today.Month());
  YuvEventTrackHelper::Get("show_dailychallenge_trophy_page")
      .With("this_month_trophy_progress", won < days ? fmt::format("{}/{}", won, days) : "")
      .Send();
  EventLogger::ShowDailyChallengeTrophyPage();
}

void ReportMedalPage() {
  YuvEventTrackHelper::Get("show_rank_trophy_page")
      .ShowRankTrophyPage(MedalSummary(AwardType::TotalGold), MedalSummary(AwardType::BestGold))
      .Send();
}

}  // namespace tarsel
