/*
 * Drives one game from start to end. The strategy made from the game state supplies the mode and
 * its records, and SetGameplayState records each new state before it runs what the state calls
 * for. DetectGameState leads on to game over or the second chance, whose answer comes back through
 * OnChanceAnswered. Paths that restart or leave a game first complete a drop still under way, then
 * clear or keep the records. Quest levels share this flow but must not touch the saved normal
 * game.
 */
#include "puzzle/gameplay/GameplayManager.h"

#include <stdexcept>
#include <utility>
#include "ads_analytics/events/EventLogger.h"
#include "ads_analytics/events/UmengEventNameConstant.h"
#include "ads_analytics/events/YuvEventNameConstant.h"
#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "core/store/CommonDataManager.h"
#include "core/user/GameStarts.h"
#include "meta/milestones/PropTaskManager.h"
#include "platform/analytics/Umeng.h"
#include "platform/base/Log.h"
#include "puzzle/board/Board.h"
#include "puzzle/board/BoardManager.h"
#include "puzzle/drag/DraggableSlotManager.h"
#include "puzzle/modes/GameChallengeMode.h"
#include "puzzle/modes/GameHelpMode.h"
#include "puzzle/modes/GameNormalMode.h"
#include "puzzle/modes/HelpManager.h"
#include "puzzle/score/ScoreManager.h"
#include "puzzle/slots/SlotManager.h"
#include "screens/play/GameView.h"
#include "screens/play/GameplayEvent.h"
#include "screens/play/UiDisplayManager.h"
#include "screens/props/HolderSlot.h"
#include "tiny/GameTinyMode.h"
#include "tiny/TinyBoardManager.h"

namespace tarsel {
namespace {

// States without a game of their own throw here, so the scene fails at once and not later in a
// method that needs the strategy.
std::unique_ptr<IGameStrategy> MakeStrategy(GameState state) {
  switch (state) {
    case GameState::Gameplay:
      return std::make_unique<GameNormalMode>();
    case GameState::Challenge:
      return std::make_unique<GameChallengeMode>();
    case GameState::Help:
      return std::make_unique<GameHelpMode>();
    case GameState::TinyGame:
      return std::make_unique<GameTinyMode>();
    default:
      throw std::logic_error("The play scene was loaded without a game to play");
  }
}

/// A game that was left at its result or its second chance cannot be taken up again.
void DiscardEndedGame(IGameStrategy& strategy) {
  const GameplayState saved = strategy.GetGameData().GameplayState;
  if (saved == GameplayState::GameOver || saved == GameplayState::GameChanceToContinue) {
    strategy.ClearGameData();
  }
}

// Completing with PlayOn would run the game-over test, which could change the state in the middle
// of a restart or exit.
void CompleteLastDrop() {
  DraggableSlotManager::Instance().CompletePendingDrop(DraggableSlotManager::Then::Abandon);
}

void ClearBoardAndSlots() {
  BoardManager::Instance().CurrentBoard().Clear();
  SlotManager::Instance().ClearSlots();
}

void SetUpBoardAndSlots(IGameStrategy& strategy) {
  BoardManager::Instance().InitializeBoard(strategy);
  SlotManager::Instance().Initialize(strategy);
}

}  // namespace

TARSEL_COMPONENT(GameplayManager);

void GameplayManager::OnCreate() {
  // A duplicate leaves before it has a strategy or a state, so Update does nothing for it.
  if (const GameplayManager* other = Existing(); other && other != this) {
    Destroy(Object());
    return;
  }
  gameStrategy = MakeStrategy(GameManager::Instance().GameState());
  // Must precede GameStart, which overwrites the saved state and with it the mark of an ended
  // game. Quest is left out because its GetGameData is the saved normal game, which this could
  // wipe.
  if (Mode() != StrategyMode::TinyGame) DiscardEndedGame(*gameStrategy);
  SetGameplayState(GameplayState::GameStart);
}

void GameplayManager::Update() {
  // Time spent at the result or the second chance does not count as play time.
  if (gameplayState != GameplayState::GameStart || !gameStrategy) return;
  if (Mode() != StrategyMode::TinyGame) GameData().UseTime += Time::UnscaledDeltaTime();
  auto& level = TinyGameData().TinyCurrentGameInfoModel;
  if (level) level->UseTime += Time::UnscaledDeltaTime();
}

IGameStrategy& GameplayManager::GameStrategy() const {
  if (!gameStrategy) throw std::logic_error("No game is being played");
  return *gameStrategy;
}

void GameplayManager::SetGameplayState(tarsel::GameplayState state) {
  // Recorded first because StartGame can go straight on to GameOver through DetectGameState;
  // recording afterwards would put GameStart back over it.
  EnterState(state);
  const bool isQuest = Mode() == StrategyMode::TinyGame;
  switch (state) {
    case GameplayState::GameStart:
      return isQuest ? StartTinyGame() : StartGame();
    case GameplayState::GameOver:
      return isQuest ? UiDisplayManager::Instance().DoTinyGameOver()
                     : UiDisplayManager::Instance().DoGameOver();
    case GameplayState::GameChanceToContinue:
      return UiDisplayManager::Instance().GameView().DisplayChanceToContinue(
          [self = Ref(this)](bool canContinue) {
            if (self) self->OnChanceAnswered(canContinue);
          });
    case GameplayState::None:
      return;
  }
}

void GameplayManager::EnterState(tarsel::GameplayState state) {
  gameplayState = state;
  // In a Quest level the record is the saved normal game, which is not being played.
  if (state != GameplayState::None && Mode() != StrategyMode::TinyGame)
    GameData().GameplayState = state;
}

// Serves new and resumed games alike. The exchange sets the flag and returns its old value, so the
// best score is noted once per record: a game begun at a best of 500 still compares with 500 when
// resumed, even if the best is 600 by then.
void GameplayManager::StartGame() {
  tarsel::GameData& game = GameData();
  if (!std::exchange(game.HasInitializedHighestScoreBefore, true))
    game.HighestScoreBefore = GameManager::Instance().UserData().HighestScore;
  SetUpBoardAndSlots(*gameStrategy);
  // Leaving here also spares the tutorial the game-over test, which could end a step whose blocks
  // are prepared not to fit.
  if (Mode() == StrategyMode::Help) return;

  const bool isNormal = Mode() == StrategyMode::Normal;
  if (isNormal) ScoreManager::Instance().SyncTodayBestInNormalMode();
  PropTaskManager::Instance().Initialize();
  // Read after the sync above, so the noted value is the synced one. The mode is tested first,
  // which leaves a challenge's flag unset.
  if (isNormal && !std::exchange(game.HasInitializedTodayBestScoreBefore, true)) {
    game.TodayBestScoreBefore = ScoreManager::Instance().TodayBestInfo()->BestScore;
  }
  // A resumed game may already be stuck, and then no drop would come to trigger the test.
  DetectGameState();
}

// Clears on each start because ClearGameplayData returns early for a Quest level and leaves this
// to the restart.
void GameplayManager::StartTinyGame() {
  gameStrategy->ClearTinyGameCurrentInfo();
  TinyBoardManager::Instance().ClearBoard();
  TinyBoardManager::Instance().InitializeBoard(*gameStrategy);
}

// Any block that fits, in a slot or in the holder, lets play go on. Otherwise, with the holder
// empty, two stuck blocks end the game, since parking one still leaves the other. One stuck block
// leads to the holder guide if a use is left, and to the second chance if not.
void GameplayManager::DetectGameState() {
  Slot* deadSlot = nullptr;
  int deadBlocks = 0;
  for (const Ref<Slot>& slot : SlotManager::Instance().Slots()) {
    if (slot->IsEmpty()) continue;
    if (slot->CanFitToBoard()) return;
    deadSlot = slot;
    ++deadBlocks;
  }
  HolderSlot& holder = SlotManager::Instance().HolderSlot();
  if (!holder.IsEmpty() && holder.CanFitToBoard()) return;

  // Parking the last block brings a new deal, so the holder can still save the game.
  if (!holder.IsEmpty() || deadBlocks > 1) {
    SetGameplayState(GameplayState::GameOver);
  } else if (!holder.HasEnoughTimes()) {
    SetGameplayState(GameplayState::GameChanceToContinue);
  } else if (deadSlot) {
    UiDisplayManager::Instance().GameView().DisplayUseHolderGuide(*deadSlot, holder);
  }
}

void GameplayManager::OnChanceAnswered(bool canContinue) {
  if (canContinue) {
    // EnterState only records the state; SetGameplayState would run StartGame and set the board up
    // again.
    EnterState(GameplayState::GameStart);
  } else {
    SetGameplayState(GameplayState::GameOver);
  }
}

// The drop is completed first so that its score is in the record, and the replay is counted before
// clearing because the report reads that record. Listeners are told last, when the new game is set
// up.
void GameplayManager::HandleGameOverAndReplay(const std::string& from) {
  CompleteLastDrop();
  if (Mode() == StrategyMode::Normal) CountNormalReplay(from);
  if (Mode() == StrategyMode::DailyChallenge) CountChallengeReplay(from);
  ClearGameplayData();
  SetGameplayState(GameplayState::GameStart);
  GameOverAndReplay.Raise();
}

void GameplayManager::CountNormalReplay(const std::string& from) {
  CountNormalStart();
  ReportSavedGame(YuvEventNameConstant::RESTART_NOMAL_GAME, GameData(), from);
  EventLogger::LogStartNormalGame(from, "new");
  Umeng::Event(UmengEventNameConstant::restart_normal_game);
}

void GameplayManager::CountChallengeReplay(const std::string& from) {
  DailyChallengeItemData& day = *GameManager::Instance().CurrentDailyChallengeItemData();
  CountChallengeStart(day, from, false);
  Umeng::Event(UmengEventNameConstant::restart_dailychallenge,
               {{"challenge_id", std::to_string(day.ChallengeData.Index)}});
}

void GameplayManager::ClearGameplayData() {
  // Does nothing when the caller has already completed the drop, since the drag manager forgets it
  // on completion.
  CompleteLastDrop();
  // A Quest level has no part in the saved normal game, nor in its board.
  if (Mode() == StrategyMode::TinyGame) return;
  gameStrategy->ClearGameData();
  ClearBoardAndSlots();
}

void GameplayManager::HandleGameOverAndReturn(GameManager::TabName homeBottomTab,
                                              const std::string& from) {
  ClearGameplayData();
  GameManager::Instance().BackHome(homeBottomTab, from);
}

void GameplayManager::HandleDirectReturn(GameManager::TabName homeBottomTab,
                                         const std::string& from) {
  // PlayOn, because this game is kept: its record then includes the next deal and the outcome of
  // the game-over test.
  DraggableSlotManager::Instance().CompletePendingDrop();
  GameManager::Instance().BackHome(homeBottomTab, from);
}

void GameplayManager::HandleHelpOver(const std::string& action) {
  CompleteLastDrop();
  // Reset before the branch, so the tutorial begins at its first step next time, whichever way it
  // ends.
  HelpManager::Instance().SetHelpStep(HelpManager::Step1HorizontalLineBegin);
  if (!CommonDataManager::Instance().IsShowHelpOnLaunch()) {
    HandleGameOverAndReturn(GameManager::TabName::Main, action);
    return;
  }
  GameManager::Instance().SetGameState(GameState::Gameplay);
  // Must run while the tutorial's strategy is still in place. After the swap below, ClearGameData
  // would wipe the saved normal game instead of the tutorial's record.
  ClearGameplayData();
  gameStrategy = std::make_unique<GameNormalMode>();
  DiscardEndedGame(*gameStrategy);
  CountNormalStart();
  EventLogger::LogStartNormalGame("guide_complete", "new");
  SetGameplayState(GameplayState::GameStart);
  HelpOverAndReplay.Raise();
  CommonDataManager::Instance().SetIsShowHelpOnLaunch(false);
}

// The new step must be set in HelpManager beforehand, as the board and hand are prepared from it.
// The strategy and its records carry over.
void GameplayManager::AppearNextHelp() {
  CompleteLastDrop();
  ClearBoardAndSlots();
  SetUpBoardAndSlots(*gameStrategy);
}

void GameplayManager::CompleteHolderHelp() { SlotManager::Instance().CompleteHolderHelp(); }

void GameplayManager::SaveTinyGameUserData() { TinyBoardManager::Instance().SaveWonLayout(); }

void GameplayManager::LogGameState() const {
  Log::Info("=========start game state=======");
  Log::Info("slots:\n");
  int id = 0;
  for (const Ref<Slot>& slot : SlotManager::Instance().Slots()) {
    Log::Info("id:{} isEmpty:{}", ++id, slot->IsEmpty() ? "True" : "False");
    Log::Info("\n");
  }
  Log::Info("=========end game state=======");
}

}  // namespace tarsel
