/*
 * Shows the points still missing for the next milestone and how much of the current stretch is
 * covered. Setup hooks the bar's progress callback before it sets up the bar, so the indicator can
 * follow the end of the fill from the first change.
 */
#include "screens/results/GameOverRewardItem.h"

#include <algorithm>
#include <utility>
#include "meta/milestones/RewardProgressBar.h"
#include "platform/ui/Text.h"

namespace tarsel {
namespace {

constexpr float kIndicatorOffset = 11;
constexpr float kTrophyOffset = 12;
constexpr float kBoxOffset = 24;

}  // namespace

TARSEL_COMPONENT(GameOverRewardItem);

void GameOverRewardItem::Bind(Fields& fields) {
  fields.Bind("gameRewardProgressBar", gameRewardProgressBar);
  fields.Bind("nextRewardScore", nextRewardScore);
  fields.Bind("rewardProgressIndicator", rewardProgressIndicator);
}

void GameOverRewardItem::Setup(const std::shared_ptr<PropTaskManager::TaskState>& nextTaskState) {
  const auto& milestones = PropTaskManager::Instance();
  const PropRewardTask& task = nextTaskState->task;
  // Once every milestone is claimed, the day's score lies beyond the last one.
  const int missing = std::max(task.requirement - milestones.AccumulateScore(), 0);
  // With a requirement of 300, a last requirement of 100 and 250 accumulated, 50 points are
  // missing, the span is 200 and the bar stands at (200 - 50) / 200 = 0.75. The floor of 1 keeps
  // the division away from zero.
  const int span = std::max(task.requirement - milestones.LastTaskRequirement(), 1);
  nextRewardScore->SetText(std::to_string(missing));

  gameRewardProgressBar->Object()->Find("fill_effect")->SetActive(false);
  gameRewardProgressBar->OnProgressChange = [this](float) {
    rewardProgressIndicator->SetAnchoredPosition(
        {gameRewardProgressBar->fillEndPosition().x + kIndicatorOffset,
         rewardProgressIndicator->AnchoredPosition().y});
  };
  gameRewardProgressBar->Setup({{.taskState = nextTaskState, .progress = 1}},
                               static_cast<float>(span - missing) / span,
                               task.IsTrophy() ? kTrophyOffset : kBoxOffset);
}

}  // namespace tarsel
