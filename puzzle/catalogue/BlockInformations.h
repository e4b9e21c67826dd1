#pragma once

#include <optional>
#include "puzzle/catalogue/BlockGrid.h"
#include "puzzle/catalogue/BlockType.h"

namespace tarsel {

/// The catalogue of block shapes.
class BlockInformations {
 public:
  /// False for a number that names no shape, as a damaged save may hold.
  static bool IsKnown(BlockType type);
  /// Whether it is one of the types that pools may deal.
  static bool IsCounted(BlockType type);

  static const BlockGrid& GetChildPositionData(BlockType type);
  /// The shape after a quarter turn clockwise; none for one that looks the same.
  static std::optional<BlockType> TryGetRotateBlockType(BlockType source);
  static bool CanRotateBlockType(BlockType type);
  /// Throws for a type that is not counted.
  static int GetBlockTypePiecesCount(BlockType type);
};

}  // namespace tarsel
