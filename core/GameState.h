#pragma once

#include <boost/describe/enum.hpp>

namespace tarsel {

/// What the application is doing. All but the first two are played in the game scene.
enum class GameState { Init = 0, Home = 1, Gameplay = 2, Challenge = 3, Help = 4, TinyGame = 5 };
BOOST_DESCRIBE_ENUM(GameState, Init, Home, Gameplay, Challenge, Help, TinyGame)

struct Constants {
  static constexpr const char* HomeSceneName = "HomeScene";
  static constexpr const char* GameSceneName = "GameScene";
};

}  // namespace tarsel
