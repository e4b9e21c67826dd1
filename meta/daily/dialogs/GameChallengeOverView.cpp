/*
 * Shows how a daily-challenge game ended and takes the player onward. Show compares the running
 * game's score with the goal and switches on either the celebration or the progress layout, never
 * both. The buttons wired in Start lead to a replay, straight back to the calendar, or, after a
 * win, to the calendar by way of an interstitial. The won day is left in GameManager on that last
 * path.
 */
#include "meta/daily/dialogs/GameChallengeOverView.h"

#include <fmt/core.h>

#include "core/GameManager.h"
#include "core/config/GameConst.h"
#include "platform/animation/Particles.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "screens/widgets/ButtonClick.h"
#include "screens/widgets/Interstitial.h"

namespace tarsel {
namespace {

constexpr int kGoal = GameConst::ScoreOfChallengeGoal;
constexpr float kParticleScale = 160;
constexpr float kBarSeconds = 1.5f;

// Needs a current daily challenge in GameManager, because its record is dereferenced here.
DateTime PlayedDay() {
  return GameManager::Instance().CurrentDailyChallengeItemData()->DailyDateTime;
}

void ReturnToCalendar(const std::string& from) {
  GameplayManager::Instance().HandleGameOverAndReturn(GameManager::TabName::Challenge, from);
}

}  // namespace

TARSEL_COMPONENT(GameChallengeOverView);

void GameChallengeOverView::Bind(Fields& fields) {
  fields.Bind("firework", firework);
  fields.Bind("confetti", confetti);
  fields.Bind("tipText", tipText);
  fields.Bind("btnRestart", btnRestart);
  fields.Bind("btnBackDailyChallenges", btnBackDailyChallenges);
  fields.Bind("btnReachedContinue", btnReachedContinue);
  fields.Bind("goalProgress", goalProgress);
  fields.Bind("failedContinueContent", failedContinueContent);
  fields.Bind("reachedContinueContent", reachedContinueContent);
  fields.Bind("progressText", progressText);
  fields.Bind("completeSprite", completeSprite);
  fields.Bind("congratulationSprite", congratulationSprite);
  fields.Bind("completeImg", completeImg);
  fields.Bind("Template", Template);
}

void GameChallengeOverView::Start() {
  OnTap(*btnRestart, this, [this] {
    // What follows Hide goes through the gameplay singleton and uses nothing of this view, which
    // Hide has given up for destruction.
    Hide();
    GameplayManager::Instance().HandleGameOverAndReplay("challenge_fail_then_restart");
  });
  btnBackDailyChallenges->onClick.Subscribe(this,
                                            [] { ReturnToCalendar("challenge_fail_then_return"); });
  OnTap(*btnReachedContinue, this, [this] {
    // A second tap during the wait replaces the first routine, so the return to the calendar is
    // not run twice.
    reachedGoalCoroutine.Stop();
    reachedGoalCoroutine = StartRoutine(ReachedGoalAndContinue());
  });
}

void GameChallengeOverView::Show() {
  Object()->SetActive(true);
  const int score = GameplayManager::Instance().GameData().CurrentScore;
  // A score exactly on the goal counts as a win.
  const bool reached = score >= kGoal;
  firework->SetActive(reached);
  confetti->SetActive(reached);
  tipText->Object()->SetActive(reached);
  reachedContinueContent->SetActive(reached);
  progressText->Object()->SetActive(!reached);
  failedContinueContent->SetActive(!reached);
  completeImg->SetSprite(reached ? congratulationSprite : completeSprite);
  completeImg->SetNativeSize();
  if (reached) {
    Celebrate();
  } else {
    // Integer division rounds down and the score is below the goal here, so a loss never reads
    // 100%: with a goal of 300, a score of 299 would give 29900 / 300 = 99.
    progressText->SetText(ProgressText(score * 100 / kGoal));
  }

  // The bar starts empty each time and fills to the score's share of the goal, clamped because a
  // winning score may exceed it.
  goalProgress->SetFillAmount(0);
  Tween::Fill(goalProgress, Clamp01(static_cast<float>(score) / kGoal), kBarSeconds)
      .SetEase(Ease::InOutSine);
}

void GameChallengeOverView::Celebrate() {
  // Without this, showing the view again would collect the same particles twice.
  uiParticles.clear();
  FindUIParticle(*firework);
  FindUIParticle(*confetti);
  for (Particles* particles : uiParticles) particles->SetDisplayScale(kParticleScale);
  tipText->SetText(fmt::format("You have completed the daily challenge for {}!",
                               PlayedDay().ToString("MMMM d")));
}

void GameChallengeOverView::FindUIParticle(const SceneObject& node) {
  for (Particles* particles : node.GetComponentsInChildren<Particles>(true)) {
    uiParticles.emplace_back(particles);
  }
}

std::string GameChallengeOverView::ProgressText(int progress) const {
  std::string text = "<voffset=0.4em>";
  // Each character becomes its own sprite tag: with the default Template, 45 gives yellow_4,
  // yellow_5 and yellow_%. A negative value is shown as 0%. Template is a bound field known only
  // at run time, hence fmt::runtime, and a malformed one throws here.
  for (const char character : fmt::format("{}%", std::max(progress, 0))) {
    text += fmt::format(fmt::runtime(Template), character);
  }
  return text;
}

Routine GameChallengeOverView::ReachedGoalAndContinue() {
  co_await WaitForInterstitial("complete_daily_challenge_continue");
  // Stored before the return, so that whatever the return sets off can already read it.
  GameManager::Instance().JustReachedDailyGoalDate = PlayedDay();
  ReturnToCalendar("challenge_reached_then_continue");
}

void GameChallengeOverView::Hide() {
  Object()->SetActive(false);
  Destroy(Object());
}

}  // namespace tarsel
