/*
 * Fills the main tab of the home screen: play buttons, today's challenge and the tournament entry.
 * Start wires the buttons and draws everything once; after that RankManager's events update the
 * countdown and the finish, and HomeView calls RefreshRankBtn when the player returns to the tab.
 * RefreshRankBtn is the centre of the tournament part, choosing between hidden, locked, running
 * and finished looks and opening the result dialog for the last.
 */
#include "screens/home/MainPanel.h"

#include <fmt/format.h>
#include <utility>
#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "core/GameManager.h"
#include "core/audio/SoundManager.h"
#include "core/config/GameConst.h"
#include "core/config/TextUtils.h"
#include "core/store/CommonDataManager.h"
#include "core/user/UserData.h"
#include "meta/tournament/RankManager.h"
#include "meta/tournament/dialogs/TournamentsCompletedPanel.h"
#include "platform/base/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/dialogs/CommonTransitionView.h"
#include "screens/dialogs/WindowUtils.h"
#include "screens/home/HomeView.h"
#include "screens/home/NormalGameLauncher.h"
#include "screens/settings/SettingPanel.h"
#include "screens/widgets/ButtonClick.h"

namespace tarsel {
namespace {

// The challenge entry grows while it stands alone.
constexpr float kLoneEntryScale = 1.2f;
// The unlock text counts games from the one that reveals the tournament.
constexpr int kGamesBeforeEntryShows = 3;
// Shown both when the time has run out and when no tournament is running.
constexpr const char* kNoTimeLeft = "-D  -H";

}  // namespace

TARSEL_COMPONENT(MainPanel);

void MainPanel::Bind(Fields& fields) {
  fields.Bind("dateTimeText", dateTimeText);
  fields.Bind("dayNumberText", dayNumberText);
  fields.Bind("scoreText", scoreText);
  fields.Bind("dailyChallengeLockDescText", dailyChallengeLockDescText);
  fields.Bind("playBtnsContinueContent", playBtnsContinueContent);
  fields.Bind("playBtnsNewGameContent", playBtnsNewGameContent);
  fields.Bind("continueContent_continue", continueContent_continue);
  fields.Bind("continueContent_NewGame", continueContent_NewGame);
  fields.Bind("newGameContent_newGame", newGameContent_newGame);
  fields.Bind("btnChallengeNow", btnChallengeNow);
  fields.Bind("ChallengeCompleteStatus", ChallengeCompleteStatus);
  fields.Bind("ChallengeLockedState", ChallengeLockedState);
  fields.Bind("ChallengeUnlockedState", ChallengeUnlockedState);
  fields.Bind("btnSettings", btnSettings);
  fields.Bind("challengeEnter", challengeEnter);
  fields.Bind("rankEnter", rankEnter);
  fields.Bind("transRankRoot", transRankRoot);
  fields.Bind("tournlockDesc", tournlockDesc);
  fields.Bind("lastTime", lastTime);
  fields.Bind("tournUnlock", tournUnlock);
  fields.Bind("tournLock", tournLock);
  fields.Bind("btnPlayGame", btnPlayGame);
  fields.Bind("rankChangedRedPoint", rankChangedRedPoint);
}

void MainPanel::Start() {
  auto& controller = GameManager::Instance();
  _homeView = Object()->Parent()->GetComponent<HomeView>();
  SetUpPlayButtons();
  SetUpChallengeEntry(controller.DailyChallengeDayTime);
  OnTap(*btnSettings, this, [this] { OpenSettings(); });
  btnPlayGame->onClick.Subscribe(this, [this] { OpenLeaderboard(); });
  YuvEventTrackHelper::Get("show_home_page").With("show_way", controller.TabActionFrom()).Send();

  // RankFinish refreshes the entry only while Main is the recorded panel, so this is set before
  // its subscription.
  HomeManager::Instance().SetHomePanel(HomePanel::Main);
  RefreshRankBtn();
  RankManager::Instance().TimeCountOut.Subscribe(this, [this] { TimeCount(); });
  RankManager::Instance().FinishEvent.Subscribe(this, [this] { RankFinish(); });
}

void MainPanel::Update() {
  // Read again on every update, so a changed best score needs no event to show up.
  scoreText->SetText(std::to_string(GameManager::Instance().UserData().HighestScore));
}

void MainPanel::SetUpPlayButtons() {
  const bool canContinue = GameManager::Instance().HasGameRecord();
  playBtnsContinueContent->SetActive(canContinue);
  playBtnsNewGameContent->SetActive(!canContinue);
  OnTap(*continueContent_continue, this, [this] { Launch(LaunchSavedGame(LaunchOrigin::Home)); });
  // Each layout has its own new-game button, and only the one in the visible layout is wired.
  OnTap(canContinue ? *continueContent_NewGame : *newGameContent_newGame, this,
        [this] { Launch(LaunchNewGame(LaunchOrigin::Home)); });
}

void MainPanel::Launch(Routine routine) {
  // Stops a launch already under way, so two quick taps do not leave two launch routines running.
  _videoCoroutine.Stop();
  _videoCoroutine = StartRoutine(std::move(routine));
}

void MainPanel::SetUpChallengeEntry(DateTime day) {
  dateTimeText->SetText(day.ToString("MMMM d"));
  dayNumberText->SetText(std::to_string(day.Day()));
  // The day is captured by value because the tap comes long after this method has returned.
  OnTap(*btnChallengeNow, this, [day] { GameManager::Instance().PlayChallenge(day, "home_play"); });

  const bool unlocked = CommonDataManager::Instance().IsDailyChallengeUnlocked();
  ChallengeUnlockedState->SetActive(unlocked);
  ChallengeLockedState->SetActive(!unlocked);
  if (!unlocked) {
    dailyChallengeLockDescText->SetText(TextUtils::LockDailyChallengeTemplate +
                                        std::to_string(GameConst::ScoreOfUnlockChallenge));
    // A locked entry has no result to show, so the completion mark and the play button are left as
    // they are.
    return;
  }
  const auto record = GameManager::Instance().FindChallengeItemDataByDate(day);
  // A day without a record counts as not completed, which keeps its play button visible.
  const bool completed = record && record->ChallengeData.HasReachedGoal;
  ChallengeCompleteStatus->SetActive(completed);
  btnChallengeNow->Object()->SetActive(!completed);
}

void MainPanel::OpenSettings() {
  YuvEventTrackHelper::Get("click_setting_button").Send();
  // Opened under this panel's parent, so the dialog is not a child of the tab's own content. It
  // comes back only made, hence the call to Show.
  WindowUtils::ShowSettingDialog(*Object()->Parent()).Show();
}

void MainPanel::StartTinyNewGame() {
  auto& controller = GameManager::Instance();
  controller.PlayTinyGame(controller.UserData().TinyGameData.CurrentTinyGamePregressLevel);
}

void MainPanel::RefreshRankBtn() {
  auto& tournament = RankManager::Instance();
  // Must precede reading the state, so that a tournament whose time is up is not drawn as running.
  tournament.CheckRankFinish();
  const RankState state = tournament.CurRankState();
  const bool hidden = state == RankState::HideEnter;
  rankEnter->SetActive(!hidden);
  challengeEnter->SetScale(hidden ? kLoneEntryScale : 1);
  if (hidden) return;

  SetEnterRankPoint(tournament.BestRnakChanged());
  // Empty until Start has run, and HomeView can call this method too, hence the check.
  if (_homeView) _homeView->SetNewScoreHint();

  const bool locked = state == RankState::ShowEnter;
  tournLock->SetActive(locked);
  tournUnlock->SetActive(!locked);
  if (locked) {
    // Both numbers drop the games played before the entry appears: 5 games played with 8 needed
    // reads "Play (2/5) games to unlock".
    tournlockDesc->SetText(
        fmt::format("Play ({}/{}) games to unlock",
                    CommonDataManager::Instance().HistoryGameFailNums() - kGamesBeforeEntryShows,
                    tournament.ActiveSettleTimes() - kGamesBeforeEntryShows));
    return;
  }

  // Hidden and locked have returned above, so any state other than Active is treated as finished
  // from here on.
  const bool running = state == RankState::Active;
  btnPlayGame->Object()->SetActive(running);
  // Looked up by name, so the child in the template must keep this one.
  tournUnlock->Find("CompleteStatus")->SetActive(!running);
  if (running) {
    TimeCount();
  } else {
    lastTime->SetText(kNoTimeLeft);
    ShowTournamentResult();
  }
}

void MainPanel::ShowTournamentResult() {
  // Each of these dialogs hands out the medals and starts the next tournament.
  if (resultDialog) return;
  auto& tournament = RankManager::Instance();
  const int totalRank = tournament.CurTotalRank();
  const int bestRank = tournament.CurBestRank();
  // Remembered so that another refresh, from a tab change or RankFinish, does not stack a second
  // dialog or send the two result events again.
  resultDialog =
      &WindowUtils::ShowTournamentsCompletedPanel(*transRankRoot, this, totalRank, bestRank);
  YuvEventTrackHelper::Get("show_total_score_rank_result")
      .ShowTotalScoreRankResult(totalRank)
      .Send();
  YuvEventTrackHelper::Get("show_max_score_rank_result").ShowMaxScoreRankResult(bestRank).Send();
}

void MainPanel::OpenLeaderboard() {
  // Ignores taps during a transition, which would otherwise open a second cover and a second
  // leaderboard.
  if (CommonTransitionView::IsInTrans()) return;
  SoundManager::Instance().PlayButtonClick();
  // Passing this panel as the owner drops the callback if the panel is destroyed before the screen
  // is covered, so its captured pointer is not used after that.
  CommonTransitionView::Cover(*this,
                              [this] { WindowUtils::ShowRankPanel(*transRankRoot, true, this); });
}

void MainPanel::SetEnterRankPoint(bool show) { rankChangedRedPoint->SetActive(show); }

void MainPanel::TimeCount() {
  const TimeSpan left = RankManager::Instance().EndLastTime();
  if (left.TotalSeconds() <= 0) {
    Log::Info("Finish");
    lastTime->SetText(kNoTimeLeft);
  } else {
    // Minutes are not shown, so with 30 minutes left the text reads "0D  0H"; the dashes appear
    // only at zero or below.
    lastTime->SetText(fmt::format("{}D  {}H", left.Days(), left.Hours()));
  }
}

void MainPanel::RankFinish() {
  lastTime->SetText(kNoTimeLeft);
  // On another tab only the text changes; the result dialog waits until OnMainTabClicked refreshes
  // the entry.
  if (HomeManager::Instance().CurPanel() == HomePanel::Main) RefreshRankBtn();
}

}  // namespace tarsel
