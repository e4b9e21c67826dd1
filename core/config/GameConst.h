#pragma once

namespace tarsel {

struct GameConst {
  /// Completes a daily challenge.
  static constexpr int ScoreOfChallengeGoal = 500;
  /// In a normal game, unlocks the daily challenge.
  static constexpr int ScoreOfUnlockChallenge = 600;
  /// The deal rules count a normal game with this score as a good one.
  static constexpr int ScoreRequiredForEasyMode = 600;
  /// Games below that score, in a row, after which dealing gets easier.
  static constexpr int IntervalTimesRequiredForEasyMode = 3;
  // In seconds.
  static constexpr float PlusScoreAnimationDurationShort = 0.4f;
  static constexpr float PlusScoreAnimationDurationLong = 0.6f;
  /// From this many cells on, the deal filters call a block large.
  static constexpr int ManyPiecesCountOfSingle = 4;
};

}  // namespace tarsel
