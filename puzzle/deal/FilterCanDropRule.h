#pragma once

#include "puzzle/deal/ISpawnBlockRule.h"

namespace tarsel {

/// Chooses a block that fits somewhere.
class FilterCanDropRule final : public ISpawnBlockRule {
 public:
  std::optional<BlockType> Filter(const std::vector<BlockType>& blockTypePool) const override;
  SpawnRule GetSpawnRule() const override { return SpawnRule::OnlyDrop; }
};

}  // namespace tarsel
