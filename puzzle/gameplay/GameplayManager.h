#pragma once

#include <memory>
#include <string>
#include "core/GameManager.h"
#include "core/MonoSingleton.h"
#include "platform/base/Event.h"
#include "puzzle/modes/IGameStrategy.h"
#include "puzzle/record/GameData.h"

namespace tarsel {

/// Runs one game in the play scene: starts it, tests for its end, restarts and leaves it. Outside
/// that scene `Existing()` is null, and `Instance()` must not be asked.
class GameplayManager : public MonoSingleton<GameplayManager> {
 public:
  tarsel::GameplayState GameplayState() const { return gameplayState; }
  IGameStrategy& GameStrategy() const;
  /// Short for `GameStrategy().StrategyMode()`.
  StrategyMode Mode() const { return GameStrategy().StrategyMode(); }
  tarsel::GameData& GameData() const { return GameStrategy().GetGameData(); }
  tarsel::TinyGameData& TinyGameData() const { return GameStrategy().GetTinyGameData(); }

  void SetGameplayState(tarsel::GameplayState state);
  /// The game-over test: plays on, offers the holder or the second chance, or ends the game.
  void DetectGameState();

  /// Starts a new game of the same mode in this scene.
  void HandleGameOverAndReplay(const std::string& from);
  /// Ends the game for good and goes home.
  void HandleGameOverAndReturn(GameManager::TabName homeBottomTab, const std::string& from);
  /// Goes home and keeps the game for later.
  void HandleDirectReturn(GameManager::TabName homeBottomTab, const std::string& from);
  /// Ends the tutorial; that of the first launch turns into a normal game.
  void HandleHelpOver(const std::string& action);
  /// Sets board and slots up for the tutorial's current step.
  void AppearNextHelp();
  void CompleteHolderHelp();
  /// Records the final layout of the Quest level that was just won.
  void SaveTinyGameUserData();
  void LogGameState() const;

  /// A replay has started a new game.
  Event<> GameOverAndReplay;
  /// The tutorial has turned into a normal game.
  Event<> HelpOverAndReplay;

 private:
  void OnCreate() override;
  void Update() override;
  void EnterState(tarsel::GameplayState state);
  void StartGame();
  void StartTinyGame();
  void OnChanceAnswered(bool canContinue);
  void CountNormalReplay(const std::string& from);
  void CountChallengeReplay(const std::string& from);
  void ClearGameplayData();

  tarsel::GameplayState gameplayState = tarsel::GameplayState::None;
  std::unique_ptr<IGameStrategy> gameStrategy;
};

}  // namespace tarsel
