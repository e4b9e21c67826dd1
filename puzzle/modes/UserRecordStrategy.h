#pragma once

#include "puzzle/modes/IGameStrategy.h"

namespace tarsel {

/// Base of the strategies: no goal, and the normal game and Quest data of the user record.
class UserRecordStrategy : public IGameStrategy {
 public:
  bool HasReachedGoal() const override { return false; }
  GameData& GetGameData() override;
  TinyGameData& GetTinyGameData() override;
  void ClearGameData() override;
  void ClearTinyGameCurrentInfo() override;
};

}  // namespace tarsel
