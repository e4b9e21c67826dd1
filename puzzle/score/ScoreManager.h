#pragma once

#include <memory>
#include <string>
#include "core/Singleton.h"
#include "core/time/TimerTask.h"
#include "platform/base/Event.h"

namespace tarsel {

struct TodayBestInfo;

/// Keeps the score, the streak, the bests and the prop stocks, all of which live in the saved
/// records. Score and streak are those of the running game, so they need the play scene.
class ScoreManager : public Singleton<ScoreManager> {
 public:
  /// What a block of `cells` cells scores when it clears `lines` lines.
  static int PointsOfDrop(int lines, int cells);
  /// The bucket of a final score in events.
  static std::string ScoreRangeText(int score);

  /// Scores a drop and moves the streak on; gives the points.
  int ObtainScore(int clearableSetCount, int totalPiecesNum);
  int CurrentScore() const;
  /// In a normal game this also raises the bests and unlocks the daily challenge.
  void SetCurrentScore(int value);
  int ContinuousTimes() const;
  void SetContinuousTimes(int value);

  /// Null before the first normal game.
  tarsel::TodayBestInfo* TodayBestInfo() const;
  int HistoryHighestScore() const;
  /// Starts a new day's best if one is due, and waits for the next midnight.
  void SyncTodayBestInNormalMode();

  int RotateCoins() const;
  int UndoCoins() const;
  int BonusCoins() const;
  void AddRotateCoins(int value);
  void AddUndoCoins(int value);
  void AddBonusBlockCoins(int value);
  /// Spending a turn or a bonus block also drops the game's undo records.
  void SpendRotateCoins(int value);
  void SpendBonusBlockCoins(int value);
  void SpendUndoCoins(int value);

  /// The change of the score, negative after an undo.
  Event<int> OnScoreUpdate;
  /// Whether a new day began, and the score.
  Event<bool, int> OnTodayBestScoreUpdate;
  Event<int> OnHistoryBestScoreUpdate;
  /// This game has just passed today's best, the all-time best, or both, for the first time.
  Event<bool, bool> ReachedNewBestScore;
  Event<> OnRotateCoinsUpdate;
  Event<> OnUndoCoinsUpdate;
  Event<> OnBonusPieceCoinsUpdate;

  /// Drops on the board since the program started.
  int DropTimes = 0;

 private:
  void OnNormalScore(int value, int delta);
  void ArmMidnightTask();
  void OnMidnight();

  std::shared_ptr<TimerTask> _dailyRefreshTask;
};

}  // namespace tarsel
