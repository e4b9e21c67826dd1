/*
 * Names the states of a game and tests for two of them; FindGameDataFault relies on their numbers
 * being one unbroken range.
 */
#pragma once

namespace tarsel {

enum class GameplayState { None = 0, GameStart = 1, GameOver = 2, GameChanceToContinue = 3 };

struct GameplayStateExtensive {
  static constexpr bool IsInPlayingState(GameplayState state) {
    return state == GameplayState::GameStart;
  }
  static constexpr bool IsInChanceToContinueState(GameplayState state) {
    return state == GameplayState::GameChanceToContinue;
  }
};

}  // namespace tarsel
