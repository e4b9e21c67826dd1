/*
 * Keeps the numbers at the top of the play screen in step with ScoreManager. Start subscribes to
 * its updates, which make a Counter run from its last value to the new one, while Refresh sets the
 * values without animation. Bind has to come first, since it fills in the text references.
 * ShowBarOfMode picks the text that the current score is written to, so it belongs before Refresh
 * when the mode changes. In a daily challenge a bar also fills towards the goal.
 */
#include "screens/play/ScoreDisplay.h"

#include <string>

#include "core/GameManager.h"
#include "core/config/GameConst.h"
#include "core/user/UserData.h"
#include "platform/resources/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "puzzle/score/ScoreManager.h"
#include "screens/widgets/CountUp.h"

namespace tarsel {
namespace {

constexpr float kGoalBarSeconds = 0.5f;

// The float parameter keeps this from being an integer division: half the goal gives 0.5. The
// clamp holds the bar at full once the goal is passed.
float GoalProgress(float score) { return Clamp01(score / GameConst::ScoreOfChallengeGoal); }

}  // namespace

TARSEL_COMPONENT(ScoreDisplay);

void ScoreDisplay::Counter::Show(int value) {
  // A count that is still running would overwrite the number set here with its next step.
  tween.Kill();
  last = value;
  text->SetText(std::to_string(value));
}

void ScoreDisplay::Counter::CountTo(int value) {
  tween.Kill();
  tween = CountUp(*text, last, value, GameConst::PlusScoreAnimationDurationShort);
  // Holds the target at once, not the number on the screen. If a count to 30 is cut off at 20 by a
  // new value of 50, the next count starts from 30.
  last = value;
}

void ScoreDisplay::Bind(Fields& fields) {
  fields.Bind("currentScoreNormalMode", currentScoreNormalMode);
  fields.Bind("currentScoreChallengeMode", currentScoreChallengeMode);
  fields.Bind("highestScore", highestScore.text);
  fields.Bind("todayBestScore", todayBestScore.text);
  fields.Bind("ScoreBarNormal", ScoreBarNormal);
  fields.Bind("ScoreBarChallenge", ScoreBarChallenge);
  fields.Bind("dailyChallengeDateText", dailyChallengeDateText);
  fields.Bind("dailyChallengeGoalText", dailyChallengeGoalText);
  fields.Bind("dailyChallengeGoalObj", dailyChallengeGoalObj);
  fields.Bind("challengeProgressImg", challengeProgressImg);
  // Gives the counter a text to write to until ShowBarOfMode chooses by mode.
  currentScore.text = currentScoreNormalMode;
}

void ScoreDisplay::Start() {
  auto& scores = ScoreManager::Instance();
  scores.OnScoreUpdate.Subscribe(this, [this](int) { OnScoreUpdate(); });
  scores.OnHistoryBestScoreUpdate.Subscribe(this,
                                            [this](int score) { highestScore.CountTo(score); });
  scores.OnTodayBestScoreUpdate.Subscribe(
      this, [this](bool isNewDay, int score) { OnTodayNewBestChanged(isNewDay, score); });
}

void ScoreDisplay::ShowBarOfMode() {
  const StrategyMode mode = GameplayManager::Instance().Mode();
  const bool isNormal = mode == StrategyMode::Normal;
  const bool isChallenge = mode == StrategyMode::DailyChallenge;
  currentScore.text = isNormal ? currentScoreNormalMode : currentScoreChallengeMode;
  ScoreBarNormal->SetActive(isNormal);
  // Every mode but Normal uses this bar, so a tutorial game has it too, with the goal and the date
  // hidden.
  ScoreBarChallenge->SetActive(!isNormal);
  dailyChallengeGoalObj->SetActive(isChallenge);
  dailyChallengeDateText->Object()->SetActive(isChallenge);
  if (!isChallenge) return;
  const auto day = GameManager::Instance().CurrentDailyChallengeItemData();
  dailyChallengeDateText->SetText(day->DailyDateTime.ToString("MMMM d"));
  dailyChallengeGoalText->SetText(std::to_string(GameConst::ScoreOfChallengeGoal));
}

void ScoreDisplay::Refresh() {
  const auto& scores = ScoreManager::Instance();
  currentScore.Show(scores.CurrentScore());
  highestScore.Show(scores.HistoryHighestScore());
  const TodayBestInfo* today = scores.TodayBestInfo();
  todayBestScore.Show(today ? today->BestScore : 0);
  // A bar animation left from an earlier score would otherwise replace the fill that is set below.
  goalTween.Kill();
  challengeProgressImg->SetFillAmount(GoalProgress(currentScore.last));
}

// Writes the text only. The counter's last value stays as it was, so the next count starts from
// there and not from this number.
void ScoreDisplay::ShowCurrentScore(int score) {
  currentScore.text->SetText(std::to_string(score));
}

void ScoreDisplay::OnScoreUpdate() {
  // Read before CountTo, which replaces it with the new score; the bar needs the old one as its
  // starting point.
  const int before = currentScore.last;
  currentScore.CountTo(ScoreManager::Instance().CurrentScore());
  if (GameplayManager::Instance().Mode() != StrategyMode::DailyChallenge) return;
  goalTween.Kill();
  goalTween = Tween::Value(this, before, currentScore.last, kGoalBarSeconds, [this](float score) {
                challengeProgressImg->SetFillAmount(GoalProgress(score));
              }).SetEase(Ease::Linear);
}

void ScoreDisplay::OnTodayNewBestChanged(bool isNewDay, int score) {
  // The number on show belongs to an earlier day, so the count restarts from 0 instead of running
  // on from the old best.
  if (isNewDay) todayBestScore.Show(0);
  todayBestScore.CountTo(score);
}

}  // namespace tarsel
