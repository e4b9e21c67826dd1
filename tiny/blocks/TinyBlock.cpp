/*
 * Builds a rigid block from a list of tray cells and links its pieces to board tiles. Setup has to
 * run first: it makes the drag component, then the pieces, then the indices of the outermost
 * pieces, which the touch area and BottomMiddle read. Each piece holds the tile it is aimed at,
 * and clearing those links also marks the tiles empty.
 */
#include "tiny/blocks/TinyBlock.h"

#include <algorithm>

#include "tiny/TinyBoardManager.h"
#include "tiny/blocks/DraggableTinyBlock.h"
#include "tiny/blocks/TinyBlockDragArea.h"
#include "tiny/blocks/TinyBlockPiece.h"
#include "tiny/board/TinyBoard.h"
#include "tiny/board/TinyTile.h"
#include "tiny/levels/TinyGameMapManager.h"

namespace tarsel {

TARSEL_COMPONENT(TinyBlock);

void TinyBlock::Bind(Fields& fields) {
  fields.Bind("tinyBlockPiecePrefab", tinyBlockPiecePrefab);
  fields.Bind("dragObject", dragObject);
}

// The list must hold at least one cell. Pieces are made in its order, so an index into the cells
// is also an index into blockPieces.
void TinyBlock::Setup(const std::vector<TinyCell>& cells, int blockColorId) {
  colorId = blockColorId;
  auto* draggable = Object()->AddComponent<DraggableTinyBlock>();
  draggable->setup();
  dragObject->InitDragBlock(draggable);

  const TinyCell first = cells.front();
  for (const TinyCell cell : cells) {
    auto* piece = tinyBlockPiecePrefab.Instantiate<TinyBlockPiece>(Object());
    // Offsets count from the first cell: cells (3,1), (4,1) and (4,2) give (0,0), (1,0) and (1,1).
    piece->Setup(cell.x - first.x, cell.y - first.y, colorId);
    piece->InitDragBlock(draggable);
    blockPieces.emplace_back(piece);
  }
  // This must come before InitDragObject, which reads the indices and the size set here.
  InitBlockRect(cells);
  InitDragObject();

  Object()->SetScale(BlockInBlockPanelScale);
  // TinyCell counts from 0 and FindBlockTile from 1, hence the added ones.
  Object()->SetLocalPosition(TinyBoard::FindBlockTile(first.y + 1, first.x + 1));
  originPos = Object()->Position();
  tipsBlockPieces = TinyGameMapManager::Instance()
                        .GetTinyGameMapTipsByLevelId(TinyGameMapManager::kLevelInPlay)
                        .CellsOf(colorId);
}

void TinyBlock::InitBlockRect(const std::vector<TinyCell>& cells) {
  const auto indexOf = [&](auto cell) { return static_cast<int>(cell - cells.begin()); };
  minXBlockPieceIndex = indexOf(std::ranges::min_element(cells, {}, &TinyCell::x));
  maxXBlockPieceIndex = indexOf(std::ranges::max_element(cells, {}, &TinyCell::x));
  // Tray rows count downwards.
  maxYBlockPieceIndex = indexOf(std::ranges::min_element(cells, {}, &TinyCell::y));
  minYBlockPieceIndex = indexOf(std::ranges::max_element(cells, {}, &TinyCell::y));
  // Both ends count, hence the added 1: columns 3 to 4 make 4 - 3 + 1 = 2 cells.
  xTileCount = cells[maxXBlockPieceIndex].x - cells[minXBlockPieceIndex].x + 1;
  yTileCount = cells[minYBlockPieceIndex].y - cells[maxYBlockPieceIndex].y + 1;
  Object()->SetSize({xTileCount * BlockPieceWidth, yTileCount * BlockPieceHeight});
}

void TinyBlock::InitDragObject() {
  const Vec2 min{Piece(minXBlockPieceIndex).LocalPosition().x,
                 Piece(minYBlockPieceIndex).LocalPosition().y};
  const Vec2 max{Piece(maxXBlockPieceIndex).LocalPosition().x,
                 Piece(maxYBlockPieceIndex).LocalPosition().y};
  // With outer pieces at (0,0) and (100,-100) the centre is (50,-50), and the 200 by 200 block
  // gets an area of 300 by 300.
  dragObject->Object()->SetLocalPosition((min + max) / 2);
  dragObject->Object()->SetSize(Object()->Size() + Vec2{BlockPieceWidth, BlockPieceHeight});
}

SceneObject& TinyBlock::Piece(int index) const { return *blockPieces.at(index)->Object(); }

Vec2 TinyBlock::BottomMiddle() const {
  return {(Piece(minXBlockPieceIndex).Position().x + Piece(maxXBlockPieceIndex).Position().x) / 2,
          Piece(minYBlockPieceIndex).Position().y};
}

// Pieces without a tile are skipped, so positions in the result need not match piece indices.
std::vector<TinyTile*> TinyBlock::CastedTiles() const {
  std::vector<TinyTile*> tiles;
  for (const TinyBlockPiece* piece : blockPieces) {
    if (piece && piece->CastedTile()) tiles.push_back(piece->CastedTile());
  }
  return tiles;
}

void TinyBlock::CancelPieceStatus() {
  // The tiles are found through the pieces, so they must be emptied before the pieces forget them.
  for (TinyTile* tile : CastedTiles()) tile->SetIsEmpty(true);
  for (TinyBlockPiece* piece : blockPieces) {
    if (piece) piece->SetCastedTile(nullptr);
  }
}

void TinyBlock::ReturnToTray() {
  CancelPieceStatus();
  Object()->SetScale(BlockInBlockPanelScale);
  Object()->SetPosition(originPos);
  ChangeDragObjectStatus(true);
  isBlockInRightPos = false;
}

void TinyBlock::ChangeDragObjectStatus(bool isShown) { dragObject->Object()->SetActive(isShown); }

// Every cell in tipsBlockPieces must have a tile on the current board, as the lookup is used
// without a null check.
int TinyBlock::RefreshEmptyTipsTilesCount() {
  const TinyBoard& board = *TinyBoardManager::Instance().CurrentBoard();
  emptyBlockTipsTileCount = static_cast<int>(std::ranges::count_if(
      tipsBlockPieces, [&](TinyCell cell) { return board.TileAt(cell)->IsEmpty(); }));
  return emptyBlockTipsTileCount;
}

}  // namespace tarsel
