#pragma once

#include <optional>
#include "core/Singleton.h"
#include "puzzle/catalogue/BlockGrid.h"
#include "puzzle/catalogue/BlockType.h"

namespace tarsel {

class Block;

/// Makes block views, and tests where a block fits on the current board.
class BlockManager : public Singleton<BlockManager> {
 public:
  struct FitsToBoardInfo {
    bool CanFitBoard = false;
    bool OnlyOnePlace = false;
    /// The top left of the block's grid in that one place, counted from 0.
    BlockGrid::Cell FitPlace;

    friend bool operator==(const FitsToBoardInfo&, const FitsToBoardInfo&) = default;
  };

  /// A new block view at the top of the scene.
  Block& GetBlock(BlockType blockType) const;

  /// Whether the block lies over free cells. If so, each piece is cast on its cell.
  bool IsBlockDroppable(Block& block) const;
  /// Whether the block lies over the empty holder.
  bool IsBlockCanDropToTempSlot(const Block& block) const;
  /// The looks of a lifted and of a resting block; one that fits nowhere is grey in both.
  void HighLightBlock(Block& block, bool canFillToBoard) const;
  void UnHighLightBlock(Block& block, bool canFillToBoard) const;

  bool IsBlockFitsToBoard(BlockType blockType) const;
  /// None when it fits nowhere.
  std::optional<FitsToBoardInfo> GetFitsToBoardInfo(BlockType blockType) const;
  /// Whether the grid, with its top left there (counted from 0), lies on free cells only.
  static bool IsFitOnSpecificBoardPlace(int row, int column, const BlockGrid& childPositionData);
};

}  // namespace tarsel
