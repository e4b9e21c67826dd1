#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "meta/milestones/PropTaskManager.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"

namespace tarsel {

class Animator;
class Image;

/// The bar of the daily milestones: a fill, and a marker for each task that opens as it is passed.
class RewardProgressBar : public Component {
 public:
  /// One marker.
  struct RewardModel {
    int viewIndex = 0;
    std::shared_ptr<PropTaskManager::TaskState> taskState;
    float progress = 0;  ///< place along the bar, 0 to 1
    bool state = false;  ///< open

    bool isTrophy() const { return taskState->task.IsTrophy(); }
    bool isMileStone() const { return !isTrophy(); }
  };

  /// A bar that only moves through `UpdateProgress`. What stands at its end is shifted by
  /// `offsetX`.
  void Setup(std::vector<RewardModel> rewardModels, float progress, float offsetX);
  /// A bar that follows the task manager and hands its claims to the play screen.
  void Setup(const PropTaskManager::TaskList& rewardTasks);
  void UpdateProgress(float progress);
  /// The anchored position of the end of the fill, from the middle of the bar.
  Vec2 fillEndPosition() const;

  /// Called with every progress that is drawn.
  std::function<void(float)> OnProgressChange;

 private:
  void Bind(Fields& fields) override;
  void OnDestroy() override;
  bool NeedsFrames() const override { return false; }

  void Initialize();
  void Clear();
  void ShowSeries(const PropTaskManager::TaskList& rewardTasks);
  void RefreshTaskSeries();
  void AddMarkerView(RewardModel& model);
  static void UpdateRewardView(const RewardModel& model, Animator& view);
  static void TriggerRewardAnimation(Animator& view);
  float progress2X(float progress, float width) const;

  void PlaySeriesChange(float from, float to);
  Tween Fill(float from, float to);
  float FillDelay() const;
  void FindReachedGoals(float progress);
  void UpdateProgress_Interval(float progress);
  void UpdateProgressView(float progress);
  void OpenNextGoal();
  void OpenRemainingGoals();

  bool ShouldDisplayPropOpenBoxDialog(const PropRewardTask& task) const;
  void CheckClaimReward(const RewardModel& model);
  void ReleaseUnshownClaims();

  void OnDailyMilestoneScoreUpdate();
  void OnTaskRewardClaim(const PropRewardTask& task) { waitToClaimTask.push_back(task); }
  void OnTaskSeriesChange() { shouldRefreshTaskSeries = true; }
  void OnAllTaskComplete() { shouldRefreshTaskSeries = true; }
  void OnWillDropToClear() { hasBlockDrap = true; }
  void OnTaskChainRebuilt();

  float fill_animation_time = 1;  // seconds for the whole bar
  std::vector<RewardModel> rewardProgressValues;
  Prefab propFlyEffect;
  Ref<Image> image_fill;
  Ref<SceneObject> image_fillEnd;
  Ref<SceneObject> effect_fill;
  Ref<SceneObject> milestoneContainer;
  Ref<SceneObject> milestoneTemplate;
  Ref<SceneObject> trophyTemplate;
  float fillViewLength = 0;
  float mileStoneViewLength = 0;
  std::vector<Ref<Animator>> mileStoneViews;
  float rewardProgress = 0;
  bool firstClaimReward = false;
  Tween progressAnimation;
  Tween refreshTaskSequence;
  float trophyOffsetX = 0;
  std::deque<int> reachedGoals;  // the markers that the running update has yet to open
  std::vector<PropRewardTask> waitToClaimTask;
  bool shouldRefreshTaskSeries = false;
  bool hasBlockDrap = false;
  bool isLive = false;
};

}  // namespace tarsel
