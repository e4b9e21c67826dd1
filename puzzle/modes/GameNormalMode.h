/*
 * Adds only its mode; the record handling is what UserRecordStrategy provides.
 */
#pragma once

#include "puzzle/modes/UserRecordStrategy.h"

namespace tarsel {

class GameNormalMode final : public UserRecordStrategy {
 public:
  tarsel::StrategyMode StrategyMode() const override { return tarsel::StrategyMode::Normal; }
};

}  // namespace tarsel
