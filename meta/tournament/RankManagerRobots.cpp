// How the tournament's robots are made, and how they keep close to the player.

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <utility>

#include "core/GameManager.h"
#include "core/store/CommonDataManager.h"
#include "core/utils/RandomUtils.h"
#include "meta/tournament/RankManager.h"
#include "meta/tournament/RobotNames.h"
#include "meta/tournament/ScoreMath.h"
#include "platform/base/Log.h"

namespace tarsel {
namespace {

/// Robots of about one strength.
struct RobotGroup {
  int size;
  /// From the highest score that the field is modelled on.
  int (*drawBest)(int highest);
  // Becomes each robot's `BestCanRefreshTimes`.
  int bestRaises;
  // Relative weights rather than percentages; `allocatActivityRobot` divides by their sum.
  std::array<int, 5> activityRates;
  // The class that also takes the robots left over by rounding.
  int mainActivity;
};

// For a highest score of 300 the draw is between 90 and 150, for 100 between 50 and 90. Taking the
// smaller and the larger value keeps the bounds in order.
int DrawBeginnerBest(int highest) {
  constexpr int kModestScore = 90;
  const int half = highest / 2;
  return Random::Range(std::min(kModestScore, half), std::max(kModestScore, half));
}

// The beginners take what is left, so the sizes add up to `count`. The other groups take 60 to 86
// robots, which leaves 13 to 39 of 99; a count below 86 could make this size negative.
std::array<RobotGroup, 5> DrawGroups(int count) {
  const int leaders = Random::RangeInclusive(5, 9);
  const int rivals = Random::RangeInclusive(25, 29);
  const int chasers = Random::RangeInclusive(20, 34);
  const int idlers = Random::RangeInclusive(10, 14);
  const int beginners = count - leaders - rivals - chasers - idlers;
  return {{
      {leaders, [](int highest) { return DrawShare(highest, 1, 1.2f); }, 2, {2, 5, 2, 1, 0}, 1},
      {rivals, [](int highest) { return DrawShare(highest, 0.75f, 1); }, 2, {3, 3, 2, 2, 0}, 0},
      {chasers, [](int highest) { return DrawShare(highest, 0.5f, 0.75f); }, 3, {0, 2, 4, 3, 1}, 2},
      {beginners, DrawBeginnerBest, 3, {0, 0, 2, 6, 0}, 3},
      {idlers, [](int) { return 0; }, 0, {0, 0, 0, 0, 1}, 4},
  }};
}

/// The best score that the next field is modelled on. After the first tournament it never falls.
int HighestScoreSeed(const std::vector<int>& recentScores) {
  const auto& settings = CommonDataManager::Instance();
  // -1 means that no award has been collected yet. After that, `makeRobots` stores each result as
  // the robots' best, which keeps it in the next maximum: a seed of 260 holds even if the player
  // then reaches only 200.
  const bool hasBeenAwarded = settings.LastRankBestScore() != -1;
  if (hasBeenAwarded) {
    return std::max(settings.LastRankBestScore(), settings.LastRankRobotBestScore());
  }
  return recentScores.empty() ? 0 : std::ranges::max(recentScores);
}

int TotalScoreSeed(const std::vector<int>& recentScores) {
  constexpr size_t kOlderHalf = 5;
  // Skips the first five scores, so eight scores give the sum of the last three. The check also
  // keeps the start iterator inside the vector.
  if (recentScores.size() <= kOlderHalf) return 0;
  // The start value 0.0 makes the sum a double, so large scores cannot overflow an int before
  // `FloorScore` limits them.
  return FloorScore(std::accumulate(recentScores.begin() + kOlderHalf, recentScores.end(), 0.0));
}

/// A player on the podium is pushed down to a place from 4 to 9.
int DrawPodiumOvertakers(int selfIndex) { return Random::RangeInclusive(3, 8) - selfIndex; }

// Negative distances are above the player. At index 20, the row at 19 is `UpOne`, 12 is `UpTen`
// and 5 is `UpZone`.
RankRefreshType MovementAt(int placesBelowPlayer) {
  constexpr int kNearPlaces = 10;
  const bool above = placesBelowPlayer < 0;
  const int distance = std::abs(placesBelowPlayer);
  if (distance == 0) return RankRefreshType::IsSelf;
  if (distance == 1) return above ? RankRefreshType::UpOne : RankRefreshType::DownOne;
  if (distance <= kNearPlaces) return above ? RankRefreshType::UpTen : RankRefreshType::DownTen;
  return above ? RankRefreshType::UpZone : RankRefreshType::DownZone;
}

const RankData& Player() { return *GameManager::Instance().UserData().SelfRankData; }

}  // namespace

void RankManager::makeRobots() {
  const std::vector<int>& recentScores = GameManager::Instance().UserData().LastTenScores;
  const int highest = HighestScoreSeed(recentScores);
  CommonDataManager::Instance().SetLastRankRobotBestScore(highest);
  generateRobots(_rankDatas.RobotDatas, kRobotCount, highest, TotalScoreSeed(recentScores),
                 DrawRobotNames(kRobotCount));
}

// The list passed in must be the robots' record itself, because `InitRankList` at the end reads
// that record. The end time must be set by then as well.
void RankManager::generateRobots(RankList& list, int count, int highestScore, int totalScore,
                                 std::vector<std::string> names) {
  const DateTime began = DateTime::UtcNow();
  list.clear();
  _nameIndex = 0;
  RandomUtils::Shuffle(names);

  for (const RobotGroup& group : DrawGroups(count)) {
    RankList robots;
    for (int i = 0; i < group.size; ++i) {
      // The reference is to the row on the heap, so it stays valid when the vector grows.
      RankData& robot = *robots.emplace_back(std::make_shared<RankData>());
      robot.Name = GetName(names);
      robot.BestScore = group.drawBest(highestScore);
      robot.BestCanRefreshTimes = group.bestRaises;
    }
    allocatActivityRobot(robots, group.activityRates, group.mainActivity, totalScore);
    list.insert(list.end(), robots.begin(), robots.end());
  }

  // Positions decide when a robot joins. Unshuffled, the leaders would all be in the first wave
  // and the idlers in the last.
  RandomUtils::Shuffle(list);
  InitEnterRankTime(list);
  InitRankList();
  Log::Info("Generate Cost Time : {}", (DateTime::UtcNow() - began).TotalMilliseconds());
}

std::string RankManager::GetName(const std::vector<std::string>& names) {
  if (_nameIndex < names.size()) return names[_nameIndex++];
  Log::Error("Names Count Not Enough.");
  return {};
}

// Takes the group by value: it empties its own copy, while the rows themselves are shared and keep
// their activity. The rates must not add up to 0.
void RankManager::allocatActivityRobot(RankList group, const ActivityRates& rates, int mostIndex,
                                       int totalScore) {
  // Rounded down, so the other classes never need more robots than there are. For 27 rivals the
  // share is 27 / 10 = 2: classes 1, 2 and 3 get 6, 4 and 4, and the main class 0 gets the
  // remaining 13. Fewer than 10 leaders give a share of 0, so all of them go to their main class.
  const int share = static_cast<int>(group.size()) / std::reduce(rates.begin(), rates.end());
  for (int activity = 0; activity < std::ssize(rates); ++activity) {
    if (activity == mostIndex) continue;
    for (int i = 0; i < share * rates[activity]; ++i) {
      group.back()->InitActivity(activity, totalScore);
      group.pop_back();
    }
  }
  for (const auto& robot : group) robot->InitActivity(mostIndex, totalScore);
}

void RankManager::InitEnterRankTime(const RankList& list) {
  // The range of the last position that gets each hour mark; those after them get 0.
  constexpr struct {
    // The ranges rise without overlapping, so each wave gets at least one robot in a full list.
    int hourMark, low, high;
  } kWaves[] = {{21, 10, 18}, {18, 20, 23}, {15, 25, 28}, {12, 30, 43},
                {9, 45, 63},  {6, 65, 88},  {3, 90, 99}};

  for (const auto& robot : list) robot->EnterRankTime = 0;
  // Carries on from wave to wave. If the first wave ends at 14, positions 0 to 14 get mark 21 and
  // the next wave begins at 15. The last wave may draw 99, one past the end of 99 robots, hence
  // the size check.
  int position = 0;
  for (const auto& wave : kWaves) {
    const int last = Random::RangeInclusive(wave.low, wave.high);
    for (; position <= last && position < std::ssize(list); ++position) {
      list[position]->EnterRankTime = wave.hourMark;
    }
  }
}

// The total pass comes second and ends by clearing `HasRefreshedByBest` on its rows. Scores have
// changed by then, so the robots are saved.
void RankManager::RefreshRankDatas(RankRefreshPoint point) {
  if (CurRankState() != RankState::Active) return;
  refreshBestRobotDatas(bestOvertakerCount());
  refreshTotalRototDatas(totalOvertakerCount(point));
  SaveRankDatas();
}

// The more the player plays, the less the robots fight back.
int RankManager::bestOvertakerCount() const {
  // Up to 3 new bests, one or two robots may overtake, but only until the sixth game of the day.
  // With 4 or 5, only a player on the podium is pushed down; after that nobody is.
  const int newBests = _rankStateDatas.RefreshBestScoreTimes;
  if (newBests <= 3) {
    return _rankStateDatas.TodayNormalSettles <= 5 ? Random::RangeInclusive(1, 2) : 0;
  }
  const bool onPodium = _selfNormalIndex < kPodiumPlaces;
  return newBests <= 5 && onPodium ? DrawPodiumOvertakers(_selfNormalIndex) : 0;
}

// The first login of a day finds `gamesToday` at 0, so up to 50 games it brings no overtakers; a
// later refresh may. From 51 to 70 games a podium place is attacked, and beyond that one robot
// moves per first login.
int RankManager::totalOvertakerCount(RankRefreshPoint point) const {
  const int games = _rankStateDatas.TotalNormalSettles;
  const int gamesToday = _rankStateDatas.TodayNormalSettles;
  if (games < 1) return 0;
  if (games <= 5 && gamesToday >= 1) return Random::RangeInclusive(2, 3);
  if (point == RankRefreshPoint::LeaveFor4H) return 0;
  if (games <= 50) return gamesToday >= 6 ? 1 : 0;
  if (games <= 70)
    return _selfTotalIndex < kPodiumPlaces ? DrawPodiumOvertakers(_selfTotalIndex) : 1;
  return point == RankRefreshPoint::FirstEnter ? 1 : 0;
}

// Writes every row, which also wipes the `Break` marks of the previous refresh.
void RankManager::assignMovements(const RankList& list, int selfIndex, Movement movement) {
  for (int i = 0; i < std::ssize(list); ++i) *list[i].*movement = MovementAt(i - selfIndex);
}

// Takes the first `count` of the shuffled distances, so no row is picked twice. From index 10,
// distances 4 and 7 give rows 14 and 17. Near the bottom, positions past the end are dropped and
// fewer robots come back.
RankList RankManager::pickOvertakers(const RankList& list, int selfIndex, int count) {
  if (count < 1 || count > std::ssize(_changeIndex)) return {};
  RandomUtils::Shuffle(_changeIndex);
  RankList picked;
  for (int i = 0; i < count; ++i) {
    const int position = selfIndex + _changeIndex[i];
    if (position < std::ssize(list)) picked.push_back(list[position]);
  }
  return picked;
}

void RankManager::refreshBestRobotDatas(int rankDown) {
  const RankData& player = Player();
  // Must come before the `Break` marks, which it would overwrite.
  assignMovements(CurRankNormalList, _selfNormalIndex, &RankData::BestRankRefreshType);
  for (const auto& robot : pickOvertakers(CurRankNormalList, _selfNormalIndex, rankDown)) {
    if (robot->CheckCanBreak(player.BestScore, player.TotalScore)) {
      robot->BestRankRefreshType = RankRefreshType::Break;
    }
  }
  // Only rows in the list play; robots that have not joined yet keep their scores. The sorting
  // afterwards brings the player's index up to date.
  for (const auto& row : CurRankNormalList)
    row->RefreshBestScore(player.BestScore, player.TotalScore);
  refreshBestRankList();
}

// Works like the best pass, but marks the picked robots without asking `CheckCanBreak`.
void RankManager::refreshTotalRototDatas(int rankDown) {
  const RankData& player = Player();
  assignMovements(CurRankTotalList, _selfTotalIndex, &RankData::TotalRankRefreshType);
  for (const auto& robot : pickOvertakers(CurRankTotalList, _selfTotalIndex, rankDown)) {
    robot->TotalRankRefreshType = RankRefreshType::Break;
  }
  for (const auto& row : CurRankTotalList)
    row->RefreshTotalScore(player.BestScore, player.TotalScore);
  refreshTotalRankList();
}

}  // namespace tarsel
