/*
 * Keeps the day's score and pays out each task as the score reaches it. `Initialize` starts a day
 * if one is due, builds the chain from the configuration and the saved score, and subscribes to
 * score changes. From then on `OnScoreUpdate` drives everything: it adds the points, claims the
 * tasks they reach, moves to the next series after a trophy and raises the events. Claimed props
 * enter the stock at once, while an offset per prop is held until the reward has been presented.
 */
#include "meta/milestones/PropTaskManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "ads_analytics/events/EventLogger.h"
#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "core/GameManager.h"
#include "core/data/DataManager.h"
#include "core/events/CurrencyOffsetService.h"
#include "core/store/CommonDataManager.h"
#include "core/time/TimeUtils.h"
#include "core/time/TimerService.h"
#include "platform/json/EnumName.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "puzzle/score/ScoreManager.h"

namespace tarsel {
namespace {

// Points made in other modes leave the milestone score untouched.
bool ModeCountsForMilestones() {
  const StrategyMode mode = GameplayManager::Instance().Mode();
  return mode == StrategyMode::Normal || mode == StrategyMode::DailyChallenge;
}

// Adds the item to the player's stock, and returns its part of the report.
std::string Grant(const PropRewardItem& item) {
  auto& scores = ScoreManager::Instance();
  auto& settings = CommonDataManager::Instance();
  switch (item.type) {
    case PropType::Rotate:
      scores.AddRotateCoins(item.count);
      // Raised before the claim is announced, because `ShouldDisplayPropOpenBoxDialog` reads this
      // flag to choose between box and flying icons.
      settings.SetNeedDisplayRotateGuide(true);
      return fmt::format("rotate{}_", item.count);
    case PropType::Undo:
      scores.AddUndoCoins(item.count);
      settings.SetNeedDisplayUndoGuide(true);
      return fmt::format("undo{}_", item.count);
    case PropType::BonusBlock:
      scores.AddBonusBlockCoins(item.count);
      settings.SetNeedDisplayBonusBlockGuide(true);
      return fmt::format("bonusblock{}_", item.count);
    default:
      return {};
  }
}

void LogReachMilestone(const PropRewardTask& task, const std::string& rewardText, int claimCount) {
  const DailyGameData& today = GameManager::Instance().UserData().DailyGameData.value();
  YuvEventTrackHelper::Get("reach_milestone")
      .With("milestone_id", task.id)
      .With("milestone_score", task.requirement)
      .With("reward_type", EnumName(task.taskType))
      .With("reward_content", rewardText)
      .With("total_reach_times", claimCount)
      .With("curr_nornal_start_times", today.NormalModeStartTimes)
      .With("curr_dailychanllenge_start_times", today.ChallengeModeStartTimes)
      .Send();
  EventLogger::ReachMilestone(task.id);
}

}  // namespace

void PropTaskManager::Initialize() {
  // Comes before the check of `hasInitialized`, since a new day clears that flag and so forces the
  // chain to be rebuilt.
  BeginDayIfDue();
  if (!hasInitialized) BuildChain();
  // `Initialize` runs at every game start, and a second subscription would count each point twice.
  if (!hasRegisterScoreEvent) {
    ScoreManager::Instance().OnScoreUpdate.Subscribe(this,
                                                     [this](int delta) { OnScoreUpdate(delta); });
    hasRegisterScoreEvent = true;
  }
}

void PropTaskManager::EnsureChain() {
  // With a chain in place this does not look at the date, so a running day is not replaced here.
  // The score subscription is left to `Initialize`.
  if (hasInitialized) return;
  BeginDayIfDue();
  BuildChain();
}

DailyMilestoneData& PropTaskManager::DailyMilestoneData() const {
  auto& day = GameManager::Instance().UserData().DailyMilestoneData;
  // The first access creates the record in the user data, so even a plain read can add it.
  return day ? *day : day.emplace();
}

// A new record is stamped with the minimum date, so that its first day is due at once.
void PropTaskManager::BeginDayIfDue() {
  auto& day = DailyMilestoneData();
  const DateTime now = TimerService::Instance().UtcNow();
  // The time is stored in UTC but compared as local dates, so the day turns at the player's
  // midnight. `UserClaimCount` survives the change.
  if (TimeUtils::IsSameDay(now.ToLocalTime(), day.TodayTime.ToLocalTime())) return;
  day.TodayTime = now;
  day.AccumulateScore = 0;
  hasInitialized = false;
}

void PropTaskManager::BuildChain() {
  taskState.clear();
  currentTask = 0;
  for (const PropRewardTask& task : DataManager::Instance().PropRewardTaskConfig().taskConfig) {
    // Tasks the saved score has already reached are marked, not claimed, so a restart on the same
    // day grants nothing twice. With requirements 100, 300 and 600, a score of 350 makes the third
    // task current.
    const bool completed = task.requirement <= AccumulateScore();
    taskState.push_back(std::make_shared<TaskState>(TaskState{task, completed}));
    if (completed) currentTask = taskState.size();
  }
  // With every task completed the index would be one past the end, so it stays on the last task.
  currentTask = std::min(currentTask, taskState.size() - 1);
  ScanTaskSeries();
  hasInitialized = true;
  OnTaskChainRebuilt.Raise();
}

void PropTaskManager::ScanTaskSeries() {
  std::size_t first = currentTask;
  if (AllCompleted() && first > 0) --first;
  while (first > 0 && !taskState[first - 1]->task.IsTrophy()) --first;

  curGameTaskSeries.clear();
  for (std::size_t i = first; i < taskState.size(); ++i) {
    curGameTaskSeries.push_back(taskState[i]);
    if (taskState[i]->task.IsTrophy()) break;
  }
  // These bounds are the scale of `TaskProgress`. If trophies stand at 300 and 900 and the current
  // task lies between them, they are 300 and 900; the first series starts from 0.
  lastGameTaskSeriesTrophyScore = RequirementBefore(first);
  curGameTaskSeriesTrophyScore = RequirementBefore(first + curGameTaskSeries.size());
}

int PropTaskManager::RequirementBefore(std::size_t index) const {
  return index == 0 ? 0 : taskState.at(index - 1)->task.requirement;
}

bool PropTaskManager::AllCompleted() const {
  // The index alone cannot tell whether the last task is still open, so its flag decides. For an
  // empty chain the first test fails and `back()` is not reached.
  return currentTask + 1 == taskState.size() && taskState.back()->completed;
}

int PropTaskManager::NextMilestoneScore() const {
  return taskState.empty() ? 0 : CurrentTaskState()->task.requirement;
}

float PropTaskManager::TaskProgress(int score) const {
  const int length = curGameTaskSeriesTrophyScore - lastGameTaskSeriesTrophyScore;
  // Avoids a division by zero. Otherwise, with bounds 300 and 900, a score of 450 gives 0.25 and
  // one of 1200 gives 1.5.
  if (length == 0) return 1;
  return static_cast<float>(score - lastGameTaskSeriesTrophyScore) / static_cast<float>(length);
}

void PropTaskManager::OnScoreUpdate(int deltaScore) {
  if (deltaScore <= 0 || !ModeCountsForMilestones()) return;
  int& score = DailyMilestoneData().AccumulateScore;
  // Caps the old score before adding, so the sum cannot overflow: 5 below the maximum plus 10 ends
  // exactly at the maximum.
  score = std::min(score, std::numeric_limits<int>::max() - deltaScore) + deltaScore;

  // One large gain can pass several tasks, and each is claimed in turn, even across a trophy into
  // the next series.
  while (!AllCompleted() && AccumulateScore() >= NextMilestoneScore()) {
    const auto claimed = CurrentTaskState();
    ClaimTaskReward(*claimed);
    // True once the last task has just been claimed. The index then stays where it is, so
    // `CurrentTaskState` remains valid.
    if (AllCompleted()) {
      OnAllTaskCompleted.Raise();
      break;
    }
    ++currentTask;
    if (claimed->task.IsTrophy()) {
      // Has to precede the event, so that listeners find the new series and its bounds.
      ScanTaskSeries();
      OnTaskSeriesChange.Raise();
    }
  }
  // Raised last on purpose: the progress bar first collects the claims and the series change, and
  // animates them all on this event.
  OnDailyMilestoneScoreUpdate.Raise();
}

void PropTaskManager::ClaimTaskReward(TaskState& state) {
  state.completed = true;
  std::string rewardText;
  for (const PropRewardItem& item : state.task.rewardItems) {
    rewardText += Grant(item);
    UpdatePropOffset(item.type, item.count);
  }
  LogReachMilestone(state.task, rewardText, ++DailyMilestoneData().UserClaimCount);
  OnTaskRewardClaim.Raise(state.task);
}

void PropTaskManager::UpdatePropOffset(PropType type, int count) {
  const auto stored = propOffsets.find(type);
  // Grants of the same prop share one group until it is cleared, so a single `ClearPropOffset`
  // releases all that are pending.
  const int group = stored == propOffsets.end() ? CurrencyOffsetService::kNewGroup : stored->second;
  propOffsets[type] = CurrencyOffsetService::Instance().AddCurrencyOffset(type, count, group);
}

void PropTaskManager::ClearPropOffset(PropType type) {
  // Takes the entry out of the map, so the next grant opens a new group. A prop without an entry
  // is ignored.
  const auto group = propOffsets.extract(type);
  if (group) CurrencyOffsetService::Instance().ClearCurrencyOffset(group.mapped());
}

void PropTaskManager::ClearAllPropOffsets() {
  while (!propOffsets.empty()) ClearPropOffset(propOffsets.begin()->first);
}

bool PropTaskManager::ShouldDisplayPropOpenBoxDialog(const PropRewardTask& task) const {
  if (task.IsTrophy()) return true;
  // The first prop with a guide decides: it gets a box if it is new to the player.
  const auto& settings = CommonDataManager::Instance();
  // A task with `Rotate` before `Undo` gets no box if the rotate guide has been displayed, even
  // when undo is new.
  for (const PropRewardItem& item : task.rewardItems) {
    switch (item.type) {
      case PropType::Rotate:
        return !settings.HasDisplayedRotateGuide() && settings.NeedDisplayRotateGuide();
      case PropType::Undo:
        return !settings.HasDisplayedUndoGuide() && settings.NeedDisplayUndoGuide();
      case PropType::BonusBlock:
        return !settings.HasDisplayedBonusBlockGuide() && settings.NeedDisplayBonusBlockGuide();
      default:
        break;
    }
  }
  return false;
}

}  // namespace tarsel
