#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "meta/milestones/DailyMilestoneData.h"
#include "meta/milestones/PropRewardTask.h"
#include "platform/base/Event.h"

namespace tarsel {

/// Turns the points of a milestone day into props, along a chain of tasks cut into series.
/// `Initialize` must have run before the chain or the day is read.
class PropTaskManager : public Singleton<PropTaskManager> {
 public:
  struct TaskState {
    PropRewardTask task;
    bool completed = false;
  };
  using TaskList = std::vector<std::shared_ptr<TaskState>>;

  /// At every start of a normal or daily-challenge game; begins a new day when one is due.
  void Initialize();
  /// For readers that can come before any such start, as a tutorial's end does.
  void EnsureChain();

  tarsel::DailyMilestoneData& DailyMilestoneData() const;
  int UserClaimMilestoneCount() const { return DailyMilestoneData().UserClaimCount; }
  int AccumulateScore() const { return DailyMilestoneData().AccumulateScore; }

  bool AllCompleted() const;
  /// The next task to claim; the last one once all are claimed.
  std::shared_ptr<TaskState> CurrentTaskState() const { return taskState.at(currentTask); }
  /// 0 while there is no chain.
  int NextMilestoneScore() const;
  /// Of the task before the current one; 0 at the head of the chain.
  int LastTaskRequirement() const { return RequirementBefore(currentTask); }
  const TaskList& CurGameTaskSeries() const { return curGameTaskSeries; }
  /// Where a score lies in the current series: 0 at its start, 1 at its end, not clamped.
  float TaskProgress(int score) const;
  float CurGameTaskProgress() const { return TaskProgress(AccumulateScore()); }

  /// Whether a claim is shown as a box rather than as flying icons.
  bool ShouldDisplayPropOpenBoxDialog(const PropRewardTask& task) const;
  /// Lets the prop's button show everything that has been granted.
  void ClearPropOffset(PropType type);
  /// The same for every prop, when the rewards can no longer be presented.
  void ClearAllPropOffsets();

  Event<const PropRewardTask&> OnTaskRewardClaim;
  /// A claimed trophy has opened the next series.
  Event<> OnTaskSeriesChange;
  /// Once for each score change, after its claims.
  Event<> OnDailyMilestoneScoreUpdate;
  Event<> OnAllTaskCompleted;
  /// The chain was built anew, as for a new day.
  Event<> OnTaskChainRebuilt;

 private:
  void BeginDayIfDue();
  void BuildChain();
  void ScanTaskSeries();
  int RequirementBefore(std::size_t index) const;
  void OnScoreUpdate(int deltaScore);
  void ClaimTaskReward(TaskState& state);
  void UpdatePropOffset(PropType type, int count);

  TaskList taskState;
  std::size_t currentTask = 0;
  TaskList curGameTaskSeries;
  int curGameTaskSeriesTrophyScore = 0;
  int lastGameTaskSeriesTrophyScore = 0;
  bool hasRegisterScoreEvent = false;
  std::map<PropType, int> propOffsets;  // group ids of the offset service
  bool hasInitialized = false;
};

}  // namespace tarsel
