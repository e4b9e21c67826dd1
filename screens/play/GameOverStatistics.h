#pragma once

namespace tarsel {

// From this score on a lost game is reported separately, and may be followed by an interstitial.
inline constexpr int kNotableScore = 100;

struct GameOutcome {
  int currentScore = 0;
  // A daily challenge was won.
  bool reachedGoal = false;
  // The game raised the best score of the player's tournament row.
  bool updateBest = false;
};

// Enters the running game, which has just ended, into every counter and record, and reports it.
GameOutcome RecordGameOver();

}  // namespace tarsel
