/*
 * Reaches the play screen's board, prepares it for a game, and tells whether a line would be full
 * with the dragged block in place.
 */
#include "puzzle/board/BoardManager.h"

#include <algorithm>
#include "puzzle/board/Board.h"
#include "screens/play/GameView.h"
#include "screens/play/UiDisplayManager.h"

namespace tarsel {

Board& BoardManager::CurrentBoard() const {
  return UiDisplayManager::Instance().GameView().Board();
}

void BoardManager::InitializeBoard(IGameStrategy& gameStrategy) {
  // Setup builds new cells, so lines noted on an earlier board must go first.
  TileSetsWillBeClear.clear();
  Board& board = CurrentBoard();
  board.Setup(gameStrategy);
  board.Object()->SetActive(true);
}

bool BoardManager::IsClearableTileFlagged(const ClearableTileSet& set) const {
  return std::ranges::count_if(set.Tiles(), [](const Ref<Tile>& tile) {
           return !tile->IsEmpty() || tile->HighlightState == TileHighlightState::Highlight;
         }) == Board::columnCount;
}

}  // namespace tarsel
