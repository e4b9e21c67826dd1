#pragma once

#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "tiny/blocks/BlockpieceConfig.h"
#include "tiny/levels/TinyGameMapData.h"

namespace tarsel {

class SceneObject;
class TinyBlock;

/// Makes the Quest blocks and fits them to the current board.
class TinyBlockManager : public Singleton<TinyBlockManager> {
 public:
  const tarsel::BlockpieceConfig& BlockpieceConfig();

  /// A block that lies on those `cells` of the tray, whose layer is `container`.
  static TinyBlock* InstantiateBlock(const std::vector<TinyCell>& cells, int colorId,
                                     SceneObject* container);

  /// Whether the block fits where it hovers. If so, its pieces are aimed at those cells.
  static bool IsBlockDroppable(TinyBlock& block);
  /// Whether the block lies in its own place; the block remembers the answer.
  static bool CheckoutBlockIsRightPos(TinyBlock& block);

  // These act on the cells that the block lies on or is aimed at.
  static void ChangeBlockCastedTileStatus(const TinyBlock& block, bool isEmpty);
  static void HighlightCastedTilesAsEmpty(const TinyBlock& block);
  static void UnhighlightCastedTiles(const TinyBlock& block);
  static void CancelCastedTiles(TinyBlock& block);

 private:
  std::optional<tarsel::BlockpieceConfig> blockPieceConfig;
};

}  // namespace tarsel
