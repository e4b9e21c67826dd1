#pragma once

#include "puzzle/catalogue/BlockGrid.h"
#include "puzzle/deal/ISpawnBlockRule.h"

namespace tarsel {

struct SmartFilterInfo;

/// Chooses a block that can complete a line; the lines are tried in random order.
class FilterCanClearRule final : public ISpawnBlockRule {
 public:
  std::optional<BlockType> Filter(const std::vector<BlockType>& blockTypePool) const override;
  SpawnRule GetSpawnRule() const override { return SpawnRule::ClearOne; }

  /// The first candidate that can cover all the cells of `smartFilter` and lie on free cells only.
  /// A type that is listed twice is tried twice.
  static std::optional<BlockType> IsCorrectSmartFilter(const std::vector<BlockType>& blockTypePool,
                                                       const SmartFilterInfo& smartFilter);
  /// Whether the block lies on free cells when its grid cell `blockPivot` is on the board cell
  /// `tilePivot`.
  static bool BlockWithCurrentPivotCanFillBoard(BlockGrid::Cell tilePivot,
                                                BlockGrid::Cell blockPivot,
                                                const BlockGrid& blockInformation);
};

}  // namespace tarsel
