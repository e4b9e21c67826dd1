/*
 * Draws a series of tasks as a fill with markers and presents each claim when the fill passes its
 * marker. The task manager's events only note claims, series changes and line clears. The score
 * update that follows them calls `UpdateProgress`, which lists the markers to open and starts the
 * matching animation. Each animation step redraws the bar and may open a marker, which looks up
 * its waiting claim and hands it to the play screen. Model, view and `reachedGoals` are tied
 * together by index, so they are always rebuilt together.
 */
#include "meta/milestones/RewardProgressBar.h"

#include <algorithm>
#include <utility>

#include "core/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"
#include "screens/play/GameView.h"
#include "screens/play/UiDisplayManager.h"

namespace tarsel {
namespace {

constexpr float kLiveTrophyOffsetX = 36;
constexpr float kTrophyMarkerY = 17;
// Lets a line clear play out before a box covers the board.
constexpr float kLineClearPause = 0.8f;
// The trophy's marker opens before the next series takes its place.
constexpr float kSeriesEndPause = 0.6333333f;

PropTaskManager& Tasks() { return PropTaskManager::Instance(); }

}  // namespace

TARSEL_COMPONENT(RewardProgressBar);

void RewardProgressBar::Bind(Fields& fields) {
  fields.Bind("fill_animation_time", fill_animation_time);
  fields.Bind("propFlyEffect", propFlyEffect);
  fields.Bind("fill", image_fill);
  fields.Bind("fill_end", image_fillEnd);
  fields.Bind("fill_effect", effect_fill);
  fields.Bind("milestone_container", milestoneContainer);
  fields.Bind("milestone_object", milestoneTemplate);
  fields.Bind("trophy_object", trophyTemplate);
}

// Rewards still on their way go with the screen, and must not leave their props hidden.
void RewardProgressBar::OnDestroy() {
  if (isLive) Tasks().ClearAllPropOffsets();
}

void RewardProgressBar::Setup(std::vector<RewardModel> rewardModels, float progress,
                              float offsetX) {
  Clear();
  rewardProgressValues = std::move(rewardModels);
  rewardProgress = Clamp01(progress);
  // Must be set before `Initialize`, which places the markers with it.
  trophyOffsetX = offsetX;
  Initialize();
}

void RewardProgressBar::Setup(const PropTaskManager::TaskList& rewardTasks) {
  // Remembered here because the claim count has already risen by the time a marker opens.
  firstClaimReward = Tasks().UserClaimMilestoneCount() == 0;
  ShowSeries(rewardTasks);
  // A later call only shows the new series; subscribing again would handle each event twice.
  if (std::exchange(isLive, true)) return;

  Tasks().OnDailyMilestoneScoreUpdate.Subscribe(this, [this] { OnDailyMilestoneScoreUpdate(); });
  Tasks().OnTaskSeriesChange.Subscribe(this, [this] { OnTaskSeriesChange(); });
  Tasks().OnAllTaskCompleted.Subscribe(this, [this] { OnAllTaskComplete(); });
  Tasks().OnTaskRewardClaim.Subscribe(
      this, [this](const PropRewardTask& task) { OnTaskRewardClaim(task); });
  Tasks().OnTaskChainRebuilt.Subscribe(this, [this] { OnTaskChainRebuilt(); });
  GameManager::Instance().WillDropToClear.Subscribe(this, [this] { OnWillDropToClear(); });
}

Vec2 RewardProgressBar::fillEndPosition() const { return image_fillEnd->AnchoredPosition(); }

void RewardProgressBar::ShowSeries(const PropTaskManager::TaskList& rewardTasks) {
  std::vector<RewardModel> models;
  for (const auto& state : rewardTasks) {
    // Tasks already completed are built open, so no fill opens them a second time.
    models.push_back({.taskState = state,
                      .progress = Tasks().TaskProgress(state->task.requirement),
                      .state = state->completed});
  }
  Setup(std::move(models), Tasks().CurGameTaskProgress(), kLiveTrophyOffsetX);
}

void RewardProgressBar::RefreshTaskSeries() {
  shouldRefreshTaskSeries = false;
  // This rebuild reads the current progress from the task manager, not from the animation that was
  // running.
  ShowSeries(Tasks().CurGameTaskSeries());
  ReleaseUnshownClaims();
}

void RewardProgressBar::Initialize() {
  fillViewLength = image_fill->Object()->Size().x;
  mileStoneViewLength = milestoneContainer->Size().x;
  for (RewardModel& model : rewardProgressValues) AddMarkerView(model);
  UpdateProgressView(rewardProgress);
}

void RewardProgressBar::Clear() {
  for (const auto& view : mileStoneViews) {
    view->Object()->SetActive(false);
    Destroy(view->Object());
  }
  mileStoneViews.clear();
  reachedGoals.clear();
}

void RewardProgressBar::AddMarkerView(RewardModel& model) {
  const bool trophy = model.isTrophy();
  SceneObject* marker =
      Instantiate(trophy ? trophyTemplate : milestoneTemplate, milestoneContainer);
  marker->SetAnchoredPosition(
      {progress2X(model.progress, mileStoneViewLength), trophy ? kTrophyMarkerY : 0});
  auto* view = marker->GetComponent<Animator>();
  UpdateRewardView(model, *view);
  if (trophy) {
    marker->Find("container/open")->SetActive(model.state);
    marker->Find("container/close")->SetActive(!model.state);
  }
  // Markers are added in the order of the models to an emptied list, so this is also the model's
  // index in `rewardProgressValues`. `OpenNextGoal` relies on that.
  model.viewIndex = static_cast<int>(mileStoneViews.size());
  mileStoneViews.emplace_back(view);
}

void RewardProgressBar::UpdateRewardView(const RewardModel& model, Animator& view) {
  view.SetBool("isOpen", model.state);
}

void RewardProgressBar::TriggerRewardAnimation(Animator& view) { view.SetTrigger("open"); }

float RewardProgressBar::progress2X(float progress, float width) const {
  // Measures from the middle: on a width of 600, 0 gives -300 and 0.5 gives 0. Exactly 1 gives 300
  // plus the offset, so in a live bar the trophy and a full fill's end both stand at 336.
  return (progress - 0.5f) * width + (progress == 1 ? trophyOffsetX : 0);
}

void RewardProgressBar::UpdateProgress(float progress) {
  const float target = Clamp01(progress);
  // While a series change is under way, `rewardProgress` is in the measure of the next series.
  const float start = refreshTaskSequence.IsActive() && shouldRefreshTaskSeries
                          ? image_fill->FillAmount()
                          : rewardProgress;
  // Markers that a stopped fill had not opened are still closed in their models, so
  // `FindReachedGoals` lists them again and none is lost.
  progressAnimation.Kill();
  refreshTaskSequence.Kill();
  // Before a series change the old bar fills to its end, so all its closed markers are due. The
  // target belongs to the next series and says nothing about them.
  FindReachedGoals(shouldRefreshTaskSeries ? 1 : target);

  if (shouldRefreshTaskSeries) {
    PlaySeriesChange(start, target);
  } else if (target < start) {
    // A smaller value is drawn at once, without an animation.
    UpdateProgress_Interval(target);
  } else {
    progressAnimation = Fill(start, target).SetDelay(FillDelay());
  }
  // Cleared only after `FillDelay` has read it, so one line clear delays one update.
  hasBlockDrap = false;
  rewardProgress = target;
}

void RewardProgressBar::PlaySeriesChange(float from, float to) {
  // First the old series fills up and its trophy opens, then the new series replaces it and fills
  // from 0 to its own progress.
  refreshTaskSequence = Tween::Sequence(this)
                            .AppendInterval(FillDelay())
                            .Append(Fill(from, 1))
                            .AppendInterval(kSeriesEndPause)
                            .AppendCallback([this, to] {
                              // Replaces the markers and empties the list of goals, so the goals
                              // have to be looked up afterwards.
                              RefreshTaskSeries();
                              FindReachedGoals(to);
                            });
  // At 1 the refreshed bar is already drawn full, as when the whole chain is completed, and needs
  // no second fill.
  if (to < 1) refreshTaskSequence.Append(Fill(0, to));
}

Tween RewardProgressBar::Fill(float from, float to) {
  // The time follows the distance, so the fill keeps one speed: from 0.25 to 0.75 takes half of
  // `fill_animation_time`.
  return Tween::Value(this, from, to, (to - from) * fill_animation_time,
                      [this](float value) { UpdateProgress_Interval(value); })
      .SetEase(Ease::Linear)
      .OnComplete([this] { OpenRemainingGoals(); });
}

float RewardProgressBar::FillDelay() const {
  // Looks at `reachedGoals`, so `FindReachedGoals` must have run for this update.
  const bool boxIsDue = std::ranges::any_of(reachedGoals, [this](int index) {
    return ShouldDisplayPropOpenBoxDialog(rewardProgressValues[index].taskState->task);
  });
  return hasBlockDrap && boxIsDue ? kLineClearPause : 0;
}

void RewardProgressBar::FindReachedGoals(float progress) {
  reachedGoals.clear();
  for (const RewardModel& model : rewardProgressValues) {
    // Keeps the order of the models, which follows the rising requirements, so the front of the
    // queue is the next marker the fill meets.
    if (!model.state && model.progress <= progress) reachedGoals.push_back(model.viewIndex);
  }
}

void RewardProgressBar::UpdateProgress_Interval(float progress) {
  UpdateProgressView(progress);
  if (!reachedGoals.empty() && progress >= rewardProgressValues[reachedGoals.front()].progress) {
    OpenNextGoal();
  }
}

void RewardProgressBar::UpdateProgressView(float progress) {
  image_fill->SetFillAmount(progress);
  image_fillEnd->SetAnchoredPosition({progress2X(progress, fillViewLength), 0});
  effect_fill->SetPosition(image_fillEnd->Position());
  if (OnProgressChange) OnProgressChange(progress);
}

void RewardProgressBar::OpenNextGoal() {
  RewardModel& model = rewardProgressValues[reachedGoals.front()];
  reachedGoals.pop_front();
  TriggerRewardAnimation(*mileStoneViews[model.viewIndex]);
  CheckClaimReward(model);
  // Keeps later updates from listing this marker again.
  model.state = true;
}

// A step opens one marker at most, so a fill over long frames can end before its markers do.
void RewardProgressBar::OpenRemainingGoals() {
  while (!reachedGoals.empty()) OpenNextGoal();
}

bool RewardProgressBar::ShouldDisplayPropOpenBoxDialog(const PropRewardTask& task) const {
  // The player's very first claim gets a box whatever it contains.
  return firstClaimReward || Tasks().ShouldDisplayPropOpenBoxDialog(task);
}

void RewardProgressBar::CheckClaimReward(const RewardModel& model) {
  const auto claim =
      std::ranges::find(waitToClaimTask, model.taskState->task.id, &PropRewardTask::id);
  // A bar that does not follow the task manager has no waiting claims, so its markers open without
  // a reward.
  if (claim == waitToClaimTask.end()) return;

  GameView& view = UiDisplayManager::Instance().GameView();
  const Vec2 position = mileStoneViews[model.viewIndex]->Object()->Position();
  if (ShouldDisplayPropOpenBoxDialog(*claim)) {
    view.ShowMilestoneBoxDialog(position, *claim, claim->IsTrophy());
  } else {
    view.ShowMilestoneRewardEffect(propFlyEffect, position, model);
  }
  firstClaimReward = false;
  // Comes last, because `claim` points into this list and is used above.
  waitToClaimTask.erase(claim);
}

// No fill will pass the markers of these claims: they are gone, or were built open.
void RewardProgressBar::ReleaseUnshownClaims() {
  for (const PropRewardTask& task : std::exchange(waitToClaimTask, {})) {
    // The props were granted when the task was claimed, so only their offsets remain to be
    // cleared.
    for (const PropRewardItem& item : task.rewardItems) Tasks().ClearPropOffset(item.type);
  }
}

void RewardProgressBar::OnDailyMilestoneScoreUpdate() {
  UpdateProgress(Tasks().CurGameTaskProgress());
}

void RewardProgressBar::OnTaskChainRebuilt() {
  // Both animations were measured on the old chain and would otherwise go on drawing its progress
  // over the new markers.
  progressAnimation.Kill();
  refreshTaskSequence.Kill();
  RefreshTaskSeries();
}

}  // namespace tarsel
