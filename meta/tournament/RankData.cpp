/*
 * Moves a robot's scores at a refresh, relative to the player's. `RefreshBestScore` and
 * `RefreshTotalScore` draw a target according to the row's zone, and the two setters drop it
 * unless it is a raise the budget allows. A new best also adds to the total and sets
 * `HasRefreshedByBest`, which blocks further raises of the total while it is set. The best
 * therefore has to be refreshed first; in the other order one refresh could raise the total twice.
 */
#include "meta/tournament/RankData.h"

#include <array>

#include "meta/tournament/ScoreMath.h"

namespace tarsel {
namespace {

// How eagerly a robot plays: the bounds of its starting total as shares of a base score, the
// percent chance of a raise, and the number of raises it may use.
struct ActivityClass {
  float lowShare;
  float highShare;
  int rate;
  int raises;
};

constexpr int kRareActivity = 3;
constexpr int kIdleActivity = 4;
// Indexed by the activity, so the order of the rows matters.
constexpr std::array<ActivityClass, 5> kActivityClasses{{
    {1, 1.2f, 20, 6},
    {0.7f, 1, 10, 5},
    {0.3f, 0.7f, 5, 4},
    {0.3f, 0.3f, 1, 3},
    {0, 0, 0, 0},
}};

/// Where a rare player's total starts from, once the field's totals are high enough.
constexpr float kRareTotal = 90;
/// The robots right next to the player keep their totals this close.
constexpr int kNeighbourGap = 500;
/// Added to the chance of the ten robots on either side of the player.
constexpr int kNearBonusRate = 10;
// Below 1, so `SetTotalScore` ignores it and callers need no check of their own.
constexpr int kNoTarget = -1;

// Works in double because the difference of two ints can overflow an int. The result is negative
// if `from` is the larger.
double Gap(int from, int to) { return static_cast<double>(to) - from; }
int Sum(int a, int b) { return FloorScore(static_cast<double>(a) + b); }

// For example, class 1 with a base of 2000 draws a total between about 1400 and 2000.
int DrawTotal(int activity, int base) {
  const ActivityClass& kind = kActivityClasses[activity];
  if (activity == kRareActivity && Scaled(base, 0.5f) > kRareTotal) {
    return FloorScore(Random::Range(kRareTotal, Scaled(base, kind.highShare)));
  }
  return DrawShare(base, kind.lowShare, kind.highShare);
}

/// The total after one or two more games nearly as good as the player's best.
int TotalAfterGames(int total, int playerBest, float limit) {
  const double games = Random::Range(1, 3);
  // One draw stands for both games: a total of 5000, a player's best of 1000 and two games at 900
  // give 6800. If the player's total is 6000, that is over the limit of 6600 for rows above and of
  // 5880 for rows below.
  const int target = FloorScore(total + games * DrawShare(playerBest, 0.8f, 1));
  return static_cast<float>(target) <= limit ? target : kNoTarget;
}

}  // namespace

// `BestScore` must be set before this call, as the total includes that game and may not be lower.
// A robot that is idle or has no best starts with its best as the total. An activity out of range
// changes nothing.
void RankData::InitActivity(int activity, int initScore) {
  if (activity < 0 || activity > kIdleActivity) return;
  const bool hasPlayed = activity != kIdleActivity && BestScore != 0;
  TotalScore = std::max(BestScore, hasPlayed ? DrawTotal(activity, initScore) : 0);
  TotalRefrshRate = kActivityClasses[activity].rate;
  TotalCanRefreshTimes = kActivityClasses[activity].raises;
}

void RankData::RefreshBestScore(int bestScore, int totalScore) {
  // A new best is added to the total as well, so the sum must not pass the player. With totals of
  // 4200 and 5000, a target of 900 would make 5100 and is dropped.
  const auto raiseBehindPlayer = [&](int target) {
    if (Sum(TotalScore, target) <= totalScore) SetBestScore(target);
  };
  switch (BestRankRefreshType) {
    case RankRefreshType::UpZone:
      if (Rate(10)) SetBestScore(CalculateBestUpZone(bestScore));
      break;
    case RankRefreshType::UpTen:
      if (Rate(20)) SetBestScore(CalculateBestUpZone(bestScore));
      break;
    case RankRefreshType::UpOne:
      SetBestScore(DrawShare(bestScore, 1, 1.05f));
      break;
    case RankRefreshType::Break:
      SetBestScore(CalculateBestBreakZone(bestScore));
      break;
    case RankRefreshType::DownOne:
      raiseBehindPlayer(DrawShare(bestScore, 0.9f, 1));
      break;
    case RankRefreshType::DownTen:
      if (Rate(5)) raiseBehindPlayer(CalculateBestDownZone(bestScore));
      break;
    case RankRefreshType::DownZone:
      if (Rate(20)) raiseBehindPlayer(CalculateBestDownZone(bestScore));
      break;
    case RankRefreshType::IsSelf:
      break;
  }
}

void RankData::RefreshTotalScore(int bestScore, int totalScore) {
  // A class 0 robot has a chance of 30 instead of 20 here. An idle one gets 10, but without raises
  // left `SetTotalScore` still refuses.
  const int nearRate = Sum(TotalRefrshRate, kNearBonusRate);
  int target = kNoTarget;
  switch (TotalRankRefreshType) {
    case RankRefreshType::UpZone:
      if (Rate(TotalRefrshRate)) target = CalculateTotalUpZone(bestScore, totalScore);
      break;
    case RankRefreshType::UpTen:
      if (Rate(nearRate)) target = CalculateTotalUpZone(bestScore, totalScore);
      break;
    case RankRefreshType::UpOne:
      target = CalculateTotalUpZone(bestScore, totalScore);
      // Skips the raise rather than trimming it: with the player at 3000, a target of 3600 leaves
      // the robot where it is.
      if (Gap(totalScore, target) > kNeighbourGap) return;
      break;
    case RankRefreshType::Break:
      target = CalculateTotalBreakZone(totalScore);
      break;
    case RankRefreshType::DownOne:
      target = CalculateTotalDownZone(bestScore, totalScore);
      if (Gap(target, totalScore) > kNeighbourGap) return;
      break;
    case RankRefreshType::DownTen:
      if (Rate(nearRate)) target = CalculateTotalDownZone(bestScore, totalScore);
      break;
    case RankRefreshType::DownZone:
      if (Rate(TotalRefrshRate)) target = CalculateTotalDownZone(bestScore, totalScore);
      break;
    case RankRefreshType::IsSelf:
      break;
  }
  SetTotalScore(target, false);
}

// True if the robot already leads on totals, or if a newly drawn best would still not carry its
// total past the player's. At totals of 7000 and 9000, a best of 2100 makes 9100, so the answer is
// no.
bool RankData::CheckCanBreak(int bestScore, int totalScore) const {
  return TotalScore > totalScore ||
         Sum(TotalScore, CalculateBestBreakZone(bestScore)) <= totalScore;
}

void RankData::SetBestScore(int newBestScore) {
  // The total's budget counts too, because the new best goes on to spend one raise of the total.
  if (newBestScore <= BestScore || BestCanRefreshTimes < 1 || TotalCanRefreshTimes < 1) return;
  --BestCanRefreshTimes;
  BestScore = newBestScore;
  SetTotalScore(Sum(TotalScore, newBestScore), true);  // the game that set it counts too
}

void RankData::SetTotalScore(int newToatalScore, bool hasRefreshedByBest) {
  // Targets that are missing, or no higher than the present total, end here without using up a
  // raise.
  if (newToatalScore < 1 || newToatalScore <= TotalScore) return;
  if (TotalCanRefreshTimes < 1 || HasRefreshedByBest) return;
  TotalScore = newToatalScore;
  --TotalCanRefreshTimes;
  HasRefreshedByBest = hasRefreshedByBest;
}

int RankData::CalculateBestUpZone(int bestScore) const {
  const int top = FloorScore(Scaled(bestScore, 1.2f));
  // Returning the present best means no change, since `SetBestScore` takes only higher values.
  if (BestScore > top) return BestScore;
  return Random::Range(Sum(BestScore, DrawShare(Gap(BestScore, bestScore), 0.1f, 0.2f)), top);
}

// Adds slightly more than the gap, so the robot lands just ahead: with 1000 against the player's
// 1200, the gap of 200 gives about 1210 to 1260. A robot already ahead has a negative gap and
// keeps its best.
int RankData::CalculateBestBreakZone(int bestScore) const {
  const double gap = Gap(BestScore, bestScore);
  const int low = FloorScore(Scaled(gap, 1.05f));
  const int high = FloorScore(Scaled(gap, 1.3f));
  return high < 0 ? BestScore : Random::Range(Sum(BestScore, low), Sum(BestScore, high));
}

int RankData::CalculateBestDownZone(int bestScore) const {
  if (BestScore > bestScore) return BestScore;
  // Closes at least a fifth of the gap but stays within the player's best: 600 against 1000 starts
  // from 680 to 760 and may reach up to 1000.
  return Random::Range(Sum(BestScore, DrawShare(Gap(BestScore, bestScore), 0.2f, 0.4f)), bestScore);
}

int RankData::CalculateTotalUpZone(int bestScore, int totalScore) const {
  return TotalAfterGames(TotalScore, bestScore, Scaled(totalScore, 1.1f));
}

int RankData::CalculateTotalBreakZone(int totalScore) const {
  // With 4000 against 5000 this gives about 5050 to 5200. For a robot already ahead the gap is
  // negative, and the setter drops the lower target.
  return Sum(TotalScore, DrawShare(Gap(TotalScore, totalScore), 1.05f, 1.2f));
}

int RankData::CalculateTotalDownZone(int bestScore, int totalScore) const {
  return TotalAfterGames(TotalScore, bestScore, Scaled(totalScore, 0.98f));
}

// The draw has 99 equally likely values, so a rate of 20 succeeds in 20 of 99 cases, 0 never does
// and 99 or more always does.
bool RankData::Rate(int rate) { return rate >= Random::RangeInclusive(1, 99); }

}  // namespace tarsel
