#pragma once

#include "puzzle/deal/ISpawnBlockRule.h"

namespace tarsel {

/// Chooses a block that can complete two lines at once.
class FilterMultipleClearRule final : public ISpawnBlockRule {
 public:
  std::optional<BlockType> Filter(const std::vector<BlockType>& blockTypePool) const override;
  SpawnRule GetSpawnRule() const override { return SpawnRule::MultipleClear; }
};

}  // namespace tarsel
