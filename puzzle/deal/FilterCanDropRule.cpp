/*
 * Tests the distinct candidates in pool order against the current board and returns the first that
 * `BlockManager` can place.
 */
#include "puzzle/deal/FilterCanDropRule.h"

#include "puzzle/blocks/BlockManager.h"
#include "puzzle/deal/DistinctTypes.h"

namespace tarsel {

std::optional<BlockType> FilterCanDropRule::Filter(
    const std::vector<BlockType>& blockTypePool) const {
  for (const BlockType type : DistinctTypes(blockTypePool)) {
    if (BlockManager::Instance().IsBlockFitsToBoard(type)) return type;
  }
  return std::nullopt;
}

}  // namespace tarsel
