/*
 * Runs the root of the play screen: it picks the normal or the tiny view, opens the tutorial or
 * the challenge introduction, manages the banner ad and leads from a finished game to its result
 * screen. DoGameOver starts a routine that records the outcome, waits until both of the view's
 * flags are clear, plays an end banner and opens the results; leaving through the pause panel
 * stops it. For a tiny game that routine ends after the recording, and DoTinyGameOver opens the
 * result window.
 */
#include "screens/play/UiDisplayManager.h"

#include <algorithm>

#include "ads_analytics/ads/AdRewardManager.h"
#include "core/GameManager.h"
#include "core/audio/SoundManager.h"
#include "core/audio/VibrationManager.h"
#include "core/store/CommonDataManager.h"
#include "meta/daily/dialogs/GameChallengeOverView.h"
#include "meta/tournament/RankManager.h"
#include "platform/resources/Fields.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Screen.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "screens/dialogs/CommonTransitionView.h"
#include "screens/dialogs/WindowUtils.h"
#include "screens/play/CoolEffect.h"
#include "screens/play/GameOverStatistics.h"
#include "screens/play/GameView.h"
#include "screens/props/RotatePropButton.h"
#include "screens/results/GameOverView.h"
#include "screens/settings/PausePanel.h"
#include "screens/tutorial/HelpCompletePanel.h"
#include "screens/tutorial/HelpPanel.h"
#include "screens/widgets/Interstitial.h"
#include "tiny/screens/TinyGameOverView.h"
#include "tiny/screens/TinyGameView.h"

namespace tarsel {
namespace {

constexpr float kBannerHeight = 150;
constexpr float kPraiseDelaySeconds = 0.17094018f;
constexpr float kPraiseSideMargin = 200;

StrategyMode Mode() { return GameplayManager::Instance().Mode(); }

}  // namespace

TARSEL_COMPONENT(UiDisplayManager);

Ref<UiDisplayManager> UiDisplayManager::Find() {
  static Ref<UiDisplayManager> instance;
  // The cached Ref becomes empty when its component is destroyed with the scene, so the next call
  // searches again and finds the one in the new scene.
  if (!instance) instance = Scenes::FindComponent<UiDisplayManager>();
  return instance;
}

// Dereferences the result without a check, so it is for callers that run while the play screen
// exists; others use Find and test the Ref.
UiDisplayManager& UiDisplayManager::Instance() { return *Find(); }

GameView& UiDisplayManager::GameView() const { return *gameView; }
TinyGameView& UiDisplayManager::TinyGameView() const { return *tinyGameView; }
SceneObject& UiDisplayManager::DroppingBlockPanel() const { return *droppingBlockPanel; }
SceneObject& UiDisplayManager::UiRootCanvas() const { return *uiRootCanvas; }
std::string UiDisplayManager::AdPlace() { return AdPlaceGame; }

bool UiDisplayManager::IsInRotateMode() const {
  // The view is tested first, so the answer is simply false when there is none.
  return gameView && gameView->RotatePropButton().IsOnPropMode();
}

void UiDisplayManager::Bind(Fields& fields) {
  fields.Bind("gameView", gameView);
  fields.Bind("tinyGameView", tinyGameView);
  fields.Bind("droppingBlockPanel", droppingBlockPanel);
  fields.Bind("floatingScorePanel", floatingScorePanel);
  fields.Bind("coolEffect", coolEffect);
  fields.Bind("uiRootCanvas", uiRootCanvas);
}

// The view is chosen before the game is set up on it, so the other one is never drawn.
void UiDisplayManager::OnCreate() {
  const bool isTiny = GameManager::Instance().GameState() == GameState::TinyGame;
  gameView->Object()->SetActive(!isTiny);
  tinyGameView->Object()->SetActive(isTiny);
}

void UiDisplayManager::Start() {
  OpenIntroduction();
  if (Mode() != StrategyMode::Help) RequestBannerIfRoom();
  // The handlers below work on gameView, which is inactive in a tiny game, so none are subscribed
  // for it.
  if (Mode() == StrategyMode::TinyGame) return;

  auto& gameplay = GameplayManager::Instance();
  gameplay.GameOverAndReplay.Subscribe(this, [this] {
    gameView->GameOverReplay();
    // DisplayGameOver has removed the banner by the time a finished game is replayed, so it has to
    // be requested again.
    RequestBannerIfRoom();
  });
  gameplay.HelpOverAndReplay.Subscribe(this, [this] { gameView->HelpPanelOver(); });
}

void UiDisplayManager::OnDestroy() { AdRewardManager::Instance().DestroyBanner(AdPlaceGame); }

void UiDisplayManager::OpenIntroduction() {
  auto& settings = CommonDataManager::Instance();
  if (Mode() == StrategyMode::Help) {
    helpPanel = &WindowUtils::ShowHelpWindow(*uiRootCanvas);
    helpPanel->HelpAnimation([this] { ShowHelpEndPanel(); });
  } else if (Mode() == StrategyMode::DailyChallenge && !settings.HasDisplayChallengeCourse() &&
             settings.IsDailyChallengeUnlocked()) {
    WindowUtils::ShowChallengeCourseDialog(*uiRootCanvas);
    // Saved as soon as the dialog opens, so the course is not offered again even if the player
    // leaves it early.
    settings.SetHasDisplayChallengeCourse(true);
  }
}

void UiDisplayManager::RequestBannerIfRoom() {
  const SceneObject& lowestControl =
      Mode() == StrategyMode::TinyGame ? tinyGameView->BannerContainer() : gameView->PropsBorder();
  // The lowest control has to leave the banner's full height free below it: at y = 150 the banner
  // is requested, at 149 it is not.
  if (lowestControl.Position().y >= kBannerHeight) {
    AdRewardManager::Instance().DisplayBanner(this, AdPlaceGame);
  }
}

void UiDisplayManager::ShowHelpEndPanel() {
  WindowUtils::ShowHelpCompleteDialog(*uiRootCanvas).Show();
}

void UiDisplayManager::DisplayStreak(int continuousTimes, int clearableSetCount, int score,
                                     Vec2 position) {
  StartRoutine(ShowPraise(continuousTimes, clearableSetCount, score, position));
  // A single set without a streak (1 and 1) gives no vibration; a 2 in either count is enough.
  if (continuousTimes >= 2 || clearableSetCount >= 2) VibrationManager::Instance().VibratePeek();
}

Routine UiDisplayManager::ShowPraise(int continuousTimes, int clearableSetCount, int score,
                                     Vec2 position) {
  co_await Seconds(kPraiseDelaySeconds);
  auto* popup = coolEffect.Instantiate<CoolEffect>(floatingScorePanel);
  // Keeps the popup away from the sides: on a screen 1080 wide, x = 50 becomes 200 and x = 1000
  // becomes 880. std::clamp needs its lower bound not to exceed the upper one, which here means a
  // width of at least 400.
  position.x = std::clamp(position.x, kPraiseSideMargin, Screen::Width() - kPraiseSideMargin);
  popup->Object()->SetPosition(position);
  popup->Show(continuousTimes, clearableSetCount, score);
}

void UiDisplayManager::DisplayPausePanel() {
  pausePanel = &WindowUtils::ShowPauseDialog(*uiRootCanvas);
  // A player who leaves while the game is ending must not meet its result screen.
  const auto stopEnding = [this] { gameOverRoutine.Stop(); };
  pausePanel->OnPauseHome.Subscribe(this, stopEnding);
  pausePanel->OnPauseRestart.Subscribe(this, stopEnding);
}

void UiDisplayManager::DoGameOver() {
  // A second call replaces the sequence in progress, so two of them cannot both open a result
  // screen.
  gameOverRoutine.Stop();
  gameOverRoutine = StartRoutine(OnGameOver());
}

Routine UiDisplayManager::OnGameOver() {
  // Comes before all the waits, so the outcome is already recorded if the pause panel stops the
  // routine later.
  const GameOutcome outcome = RecordGameOver();
  if (Mode() == StrategyMode::TinyGame) co_return;

  // Remembered now because the flag is false after the wait, and the choice about the interstitial
  // further down still depends on it.
  const bool needShowNewRecordDialog = gameView->isShowingNewRecordReward;
  if (needShowNewRecordDialog)
    co_await While([this] { return gameView->isShowingNewRecordReward; });
  // Checked after the record wait, since a milestone can raise its flag while the record reward is
  // still on show.
  if (gameView->IsShowingMilestoneBoxDialog) {
    co_await While([this] { return gameView->IsShowingMilestoneBoxDialog; });
  }

  if (outcome.reachedGoal) {
    co_await gameView->OnChallengeSuccess();
  } else {
    co_await gameView->OnGameFailed();
    // The record dialog has led through an interstitial of its own.
    if (outcome.currentScore >= kNotableScore && !needShowNewRecordDialog) {
      co_await WaitForInterstitial("game_failed");
    }
  }
  DisplayGameOver();
  RankManager::Instance().CheckRankStateTransferOnGameOver(outcome.updateBest);
}

void UiDisplayManager::DisplayGameOver() {
  // Left open under the result screen, it would still cover the next game.
  if (pausePanel) pausePanel->Hide();
  if (Mode() == StrategyMode::DailyChallenge) {
    // The steps in this callback belong to the transition, so they may still be pending when
    // DisplayGameOver returns. They use only members, not locals of this method.
    CommonTransitionView::Cover(*this, [this] {
      SoundManager::Instance().PlayGameResult();
      gameView->DismissGameFailedView();
      WindowUtils::ShowChallengeOverWindow(*uiRootCanvas).Show();
    });
  } else {
    WindowUtils::ShowGameOverWindow(*uiRootCanvas).Show();
    gameView->DismissNoSpaceLeftTip();
  }
  // Removes the banner on the way to the results; OnDestroy does the same for a player who leaves
  // without reaching them.
  AdRewardManager::Instance().DestroyBanner(AdPlaceGame);
}

void UiDisplayManager::DoTinyGameOver() {
  // Both updates are finished before the result window is created, so whatever it reads from them
  // is already up to date.
  GameplayManager::Instance().SaveTinyGameUserData();
  GameManager::Instance().UpdateTinyGameCurrentLevelId();
  DisplayTinyGameOver();
}

void UiDisplayManager::DisplayTinyGameOver() {
  WindowUtils::ShowTinyGameOverWindow(*uiRootCanvas).Show();
}

}  // namespace tarsel
