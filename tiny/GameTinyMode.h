#pragma once

#include "puzzle/modes/UserRecordStrategy.h"

namespace tarsel {

/// The Quest mode. It has no goal, and shares the running game record with the normal mode.
class GameTinyMode final : public UserRecordStrategy {
 public:
  tarsel::StrategyMode StrategyMode() const override { return tarsel::StrategyMode::TinyGame; }

  bool IsGuideLevel() const { return isGuideLevel; }
  void SetIsGuideLevel(bool guided) { isGuideLevel = guided; }

 private:
  bool isGuideLevel = false;
};

}  // namespace tarsel
