/*
 * Connects the play screen's buttons, hint counter and win sequence to the board and the saved
 * progress. Each button handler sends its event before it acts, so the figures describe the game
 * as it stood at the tap. A win is recorded first, then animated, and the game state changes at
 * the end. Records and events use the current level id, so it must not move on before they are
 * written.
 */
#include "tiny/screens/TinyGameView.h"

#include <fmt/format.h>

#include "ads_analytics/ads/AdRewardManager.h"
#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "core/GameManager.h"
#include "core/audio/SoundManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "screens/props/Tips.h"
#include "tiny/TinyBoardManager.h"
#include "tiny/board/TinyBoard.h"
#include "tiny/levels/TinyGameMapManager.h"

namespace tarsel {
namespace {

constexpr double kTumbleSeconds = 1;

int LevelId() { return TinyGameMapManager::Instance().CurrentLevelId(); }

}  // namespace

TARSEL_COMPONENT(TinyGameView);

void TinyGameView::Bind(Fields& fields) {
  fields.Bind("board", board);
  fields.Bind("backBtn", backBtn);
  fields.Bind("showTipsBtn", showTipsBtn);
  fields.Bind("refreshBtn", refreshBtn);
  fields.Bind("levelName", levelName);
  fields.Bind("tinyPropsCount", tinyPropsCount);
  fields.Bind("tipsImage", tipsImage);
  fields.Bind("noTipsImage", noTipsImage);
  fields.Bind("gameOverPanel", gameOverPanel);
  fields.Bind("_noAdTips", _noAdTips);
  fields.Bind("_bannerContainer", _bannerContainer);
}

void TinyGameView::Start() {
  backBtn->onClick.Subscribe(this, [this] { BackToMainPanel(); });
  showTipsBtn->onClick.Subscribe(this, [this] { ShowTinyBlockTips(); });
  refreshBtn->onClick.Subscribe(this, [this] { RefreshTinyBoard(); });
  // The message announces later changes only, so the first count is drawn here.
  RefreshPropsCount();
  MessageCenter::AddEvent(Message::Tiny_Hint_Props_Count_Change,
                          {this, &TinyGameView::RefreshPropsCount});
}

void TinyGameView::OnDestroy() {
  // Names the same object and method as in `Start`, so that no count change reaches a destroyed
  // view.
  MessageCenter::RemoveEvent(Message::Tiny_Hint_Props_Count_Change,
                             {this, &TinyGameView::RefreshPropsCount});
}

void TinyGameView::UpdateLevelName(int levelId) {
  levelName->SetText(fmt::format("Level {}", levelId));
}

void TinyGameView::RefreshPropsCount(const EventArgs&) {
  const int hints = TinyBoardManager::Progress().TinyHintNums;
  tipsImage->SetActive(hints > 0);
  noTipsImage->SetActive(hints <= 0);
  // At 0 or below the text keeps its old number, and only the images switch.
  if (hints > 0) tinyPropsCount->SetText(std::to_string(hints));
}

void TinyGameView::ShowHintNoAdsTip() {
  _noAdTips->ShowPropsTip(NoAdsNow, _noAdTips->Object()->LocalPosition());
}

Routine TinyGameView::StartGameOverAnimation() {
  gameOverPanel->SetActive(true);
  // Runs before the wait, so the win is counted even if the routine does not get to its end.
  TinyGameOver();
  board->CancelAllTileTips();
  board->OnLevelOverAnimation();
  SoundManager::Instance().PlayBlockClear();
  co_await Seconds(kTumbleSeconds);
  gameOverPanel->SetActive(false);
  // Set after the wait, so whatever reacts to the game over does not cut into the tumble.
  GameplayManager::Instance().SetGameplayState(GameplayState::GameOver);
}

void TinyGameView::TinyGameOver() {
  TinyGameData& progress = TinyBoardManager::Progress();
  // `try_emplace` leaves an existing record alone. A level without one gets a record with one
  // start, since a win implies a start, and so reports 1 start and 1 success. The key is the level
  // id as decimal text, such as "12".
  TinyLevelInfoModel& level =
      progress.TinyLevelsInfos
          .try_emplace(std::to_string(LevelId()), TinyLevelInfoModel{.StartTimes = 1})
          .first->second;
  // Counted before the event is built, so the report includes this win: 2 earlier successes are
  // sent as 3.
  ++level.SuccessTimes;
  ++progress.TinySuccessTimes;

  const TinyCurrentGameInfoModel& statistics = progress.Statistics();
  YuvEventTrackHelper::Get("success_tinygame")
      .With("tiny_id", LevelId())
      .With("start_times", level.StartTimes)
      .With("success_times", level.SuccessTimes)
      .With("is_interstitial", statistics.IsInterstitial)
      .With("initial_block", statistics.InitialBlock)
      .With("block_nums", statistics.BlockNums)
      .With("use_prop_nums", statistics.UsePropNums)
      .With("watch_video_nums", statistics.WatchVideoNums)
      .With("use_time", statistics.UseTime)
      .Send();
}

void TinyGameView::BackToMainPanel() {
  const TinyCurrentGameInfoModel& statistics = TinyBoardManager::Progress().Statistics();
  YuvEventTrackHelper::Get("click_exit_tinygame")
      .ClickExitTinygame(LevelId(), statistics.WholeSeconds(), statistics.InitialBlock,
                         statistics.BlockNums)
      .Send();
  GameManager::Instance().BackHome(GameManager::TabName::Tiny, "TinyGame_back_home");
  AdRewardManager::Instance().DestroyBanner("game");
}

void TinyGameView::ShowTinyBlockTips() {
  // On a guide level the tap does nothing and is not reported.
  if (board->IsGuideLevel()) return;
  TinyGameData& progress = TinyBoardManager::Progress();
  // Sent before the board shows the tip, so the hint counts are those from before this use.
  YuvEventTrackHelper::Get("click_hint_prop")
      .ClickHintProp(LevelId(), progress.Statistics().UsePropNums, progress.TinyHintNums)
      .Send();
  board->ShowBlockTip();
}

void TinyGameView::RefreshTinyBoard() {
  if (board->IsGuideLevel()) return;
  TinyGameData& progress = TinyBoardManager::Progress();
  TinyLevelInfoModel& level = progress.LevelInfo(LevelId());
  ++level.ResetNums;
  // A reset is also a new attempt: a level with 1 start and no resets goes to 2 starts and 1
  // reset.
  ++level.StartTimes;
  const TinyCurrentGameInfoModel& statistics = progress.Statistics();
  // Goes out before the refresh, while the block figures still belong to the attempt being given
  // up.
  YuvEventTrackHelper::Get("click_reset_board")
      .ClickResetBoard(LevelId(), level.ResetNums, statistics.InitialBlock, statistics.BlockNums)
      .Send();
  TinyBoardManager::Instance().RefreshCurrentBoard();
}

}  // namespace tarsel
