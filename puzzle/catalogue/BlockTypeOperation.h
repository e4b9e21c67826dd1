#pragma once

#include "puzzle/catalogue/BlockType.h"

namespace tarsel {

class BlockTypeOperation {
 public:
  static bool IsSameBlockType(BlockType a, BlockType b) { return a == b; }
  /// Whether both are of one family, however turned or mirrored.
  static bool IsSameShape(BlockType a, BlockType b);
  /// Whether a counted type has four cells or more.
  static bool IsSingleManyPieceCount(BlockType type);
};

}  // namespace tarsel
