#pragma once

#include "puzzle/modes/StrategyMode.h"

namespace tarsel {

struct GameData;
struct TinyGameData;

/// Where a mode keeps its records. Ask again rather than keep one: clearing replaces it.
class IGameDataProvider {
 public:
  virtual ~IGameDataProvider() = default;
  virtual GameData& GetGameData() = 0;
  virtual TinyGameData& GetTinyGameData() = 0;
  /// Replaces the running game with a fresh one.
  virtual void ClearGameData() = 0;
  /// Starts fresh statistics for a Quest level.
  virtual void ClearTinyGameCurrentInfo() = 0;
};

/// What differs between the modes of the play scene.
class IGameStrategy : public IGameDataProvider {
 public:
  virtual tarsel::StrategyMode StrategyMode() const = 0;
  virtual bool HasReachedGoal() const = 0;
};

}  // namespace tarsel
