/*
 * Creates blocks and tests them against the current board. IsBlockDroppable locates the tile under
 * the first piece, derives the others from the piece offsets, and aims the pieces only when all of
 * them fit. The highlight, occupancy and right-place checks then work on those aimed tiles, so
 * they depend on an earlier successful fit.
 */
#include "tiny/blocks/TinyBlockManager.h"

#include <stdexcept>

#include "core/config/ConfigsManager.h"
#include "puzzle/blocks/PrefabSettings.h"
#include "tiny/TinyBoardManager.h"
#include "tiny/blocks/TinyBlock.h"
#include "tiny/blocks/TinyBlockPiece.h"
#include "tiny/board/TinyBoard.h"
#include "tiny/board/TinyTile.h"

namespace tarsel {

const BlockpieceConfig& TinyBlockManager::BlockpieceConfig() {
  // Loaded on first use and kept for later calls.
  if (!blockPieceConfig) blockPieceConfig = BlockpieceConfig::Load("Configs/BlockPieceConfig");
  return *blockPieceConfig;
}

TinyBlock* TinyBlockManager::InstantiateBlock(const std::vector<TinyCell>& cells, int colorId,
                                              SceneObject* container) {
  const PrefabSettings* prefabs = ConfigsManager::Instance().PrefabSetting();
  if (!prefabs) throw std::runtime_error("The Quest block's template is not configured");
  auto* block = Prefab::Load(prefabs->tinyBlockPrefab).Instantiate<TinyBlock>(container);
  block->Setup(cells, colorId);
  return block;
}

bool TinyBlockManager::IsBlockDroppable(TinyBlock& block) {
  const TinyBoard& board = *TinyBoardManager::Instance().CurrentBoard();
  const auto& pieces = block.TinyBlockPieces();
  const TinyTile* first = board.FindTile(pieces.front()->Object()->Position());
  if (!first) return false;

  std::vector<TinyTile*> targets;
  for (const TinyBlockPiece* piece : pieces) {
    // A tile's YCoordinate is its column and its XCoordinate its row, while TinyCell takes the
    // column first. With the first piece on row 2, column 5, an offset of (1,0) asks for cell
    // {6,2}.
    TinyTile* tile = board.TileAt({first->YCoordinate() + piece->DisplayXCoordinateOfBlock(),
                                   first->XCoordinate() + piece->DisplayYCoordinateOfBlock()});
    // Leaving here keeps the earlier aim untouched, so the block still knows the last place where
    // it fitted.
    if (!tile || !tile->TakesPiece()) return false;
    targets.push_back(tile);
  }
  // The highlight is removed first because cancelling forgets the tiles, and the new aim is set
  // last because cancelling would wipe it.
  UnhighlightCastedTiles(block);
  CancelCastedTiles(block);
  for (size_t i = 0; i < pieces.size(); ++i) pieces[i]->SetCastedTile(targets[i]);
  return true;
}

bool TinyBlockManager::CheckoutBlockIsRightPos(TinyBlock& block) {
  const auto& solution = block.TipsBlockPieces();
  for (size_t i = 0; i < solution.size(); ++i) {
    const TinyTile* tile = block.TinyBlockPieces().at(i)->CastedTile();
    if (!tile) return false;
    // Piece i must lie on solution cell i, so the two lists have to share one order.
    if (TinyCell{tile->YCoordinate(), tile->XCoordinate()} != solution[i]) {
      block.SetIsBlockInRightPos(false);
      return false;
    }
  }
  block.SetIsBlockInRightPos(true);
  return true;
}

// Only the tiles change; the pieces stay aimed at them.
void TinyBlockManager::ChangeBlockCastedTileStatus(const TinyBlock& block, bool isEmpty) {
  for (TinyTile* tile : block.CastedTiles()) tile->SetIsEmpty(isEmpty);
}

void TinyBlockManager::HighlightCastedTilesAsEmpty(const TinyBlock& block) {
  for (TinyTile* tile : block.CastedTiles()) TinyBoard::HighlightTileAsEmpty(*tile);
}

void TinyBlockManager::UnhighlightCastedTiles(const TinyBlock& block) {
  for (TinyTile* tile : block.CastedTiles()) TinyBoard::UnHighlightTile(*tile);
}

void TinyBlockManager::CancelCastedTiles(TinyBlock& block) { block.CancelPieceStatus(); }

}  // namespace tarsel
