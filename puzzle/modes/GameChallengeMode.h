#pragma once

#include "platform/base/Ref.h"
#include "puzzle/modes/IChallengeDataProvider.h"
#include "puzzle/modes/UserRecordStrategy.h"

namespace tarsel {

/// Plays the selected day's puzzle, and awards its medal and the month's trophy.
class GameChallengeMode final : public UserRecordStrategy,
                                public IChallengeDataProvider,
                                public Tracked {
 public:
  GameChallengeMode();

  tarsel::StrategyMode StrategyMode() const override {
    return tarsel::StrategyMode::DailyChallenge;
  }
  bool HasReachedGoal() const override;
  GameData& GetGameData() override;
  /// Also restores the day's preset pieces.
  void ClearGameData() override;
  ChallengeData& GetChallengeData() override;
  DailyChallengeItemData& ChallengeItemData() override;

 private:
  void OnScoreUpdate();
};

}  // namespace tarsel
