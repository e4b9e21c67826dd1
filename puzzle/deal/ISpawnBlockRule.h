#pragma once

#include <boost/describe/enum.hpp>
#include <optional>
#include <vector>
#include "puzzle/catalogue/BlockType.h"

namespace tarsel {

enum class SpawnRule { ClearOne = 0, OnlyDrop = 1, MultipleClear = 2 };
BOOST_DESCRIBE_ENUM(SpawnRule, ClearOne, OnlyDrop, MultipleClear)

/// Chooses the first block of a deal by looking at the current board.
class ISpawnBlockRule {
 public:
  virtual ~ISpawnBlockRule() = default;
  /// A candidate that meets the rule, the earlier the better; none when there is no such block.
  virtual std::optional<BlockType> Filter(const std::vector<BlockType>& blockTypePool) const = 0;
  virtual SpawnRule GetSpawnRule() const = 0;
};

}  // namespace tarsel
