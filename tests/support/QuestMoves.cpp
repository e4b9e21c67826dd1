/*
 * Drags Quest blocks for the tests by pressing, moving and releasing through the Driver, with each
 * helper built on the one before it.
 */
#include "support/QuestMoves.h"

#include "tiny/TinyBoardManager.h"
#include "tiny/blocks/TinyBlock.h"
#include "tiny/board/TinyBoard.h"
#include "tiny/board/TinyTile.h"

namespace tarsel {

void CarryQuestBlock(Driver& driver, const TinyBlock& block, Vec2 to) {
  const Ref<SceneObject> carried = block.Object();
  const Vec2 grip = carried->Position();
  const Vec2 lifted = grip + Vec2{0, 1};
  driver.Press(grip);
  driver.MoveTo(lifted, 1);
  // After the short lift the block need not sit under the pointer, so the move is measured from
  // where it now is. If it hangs 100 above the pointer, the pointer stops 100 below the target.
  if (carried) driver.MoveTo(lifted + to - carried->Position(), 2);
}

void DropQuestBlock(Driver& driver, const TinyBlock& block, TinyCell cell) {
  const TinyBoard& board = *TinyBoardManager::Instance().CurrentBoard();
  CarryQuestBlock(driver, block, board.TileAt(cell)->Object()->Position());
  driver.Release();
}

bool PlaceNextQuestBlock(Driver& driver) {
  for (const TinyBlock* block : TinyBoardManager::Instance().CurrentBoard()->Blocks()) {
    if (!block || !block->CanMove() || block->IsBlockInRightPos()) continue;
    DropQuestBlock(driver, *block, block->TipsBlockPieces().front());
    return true;
  }
  return false;
}

}  // namespace tarsel
