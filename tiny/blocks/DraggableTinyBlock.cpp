/*
 * Lets a finger carry a block from the tray or the board and drop it on the picture. OnPointerDown
 * takes the shared drag lock and lifts the block, LateUpdate moves it through OnDrag, and
 * OnPointerUp settles it, counts the release and tests for a win. During the drag lastBlockPos
 * holds the place where a release would put the block, and Settle looks up the tile there.
 */
#include "tiny/blocks/DraggableTinyBlock.h"

#include <algorithm>

#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "core/audio/SoundManager.h"
#include "platform/ui/Input.h"
#include "screens/play/UiDisplayManager.h"
#include "tiny/TinyBoardManager.h"
#include "tiny/blocks/DraggableTinyBlockManager.h"
#include "tiny/blocks/TinyBlock.h"
#include "tiny/blocks/TinyBlockManager.h"
#include "tiny/board/TinyBoard.h"
#include "tiny/board/TinyTile.h"
#include "tiny/levels/TinyGameMapManager.h"
#include "tiny/screens/TinyGameView.h"

namespace tarsel {
namespace {

constexpr float kLiftedScale = 1.06f;
/// From the finger to the bottom middle of the block that it carries.
constexpr Vec2 kCarryOffset{-50, 200};

TinyBoard& CurrentBoard() { return *TinyBoardManager::Instance().CurrentBoard(); }

void CountRelease() {
  TinyCurrentGameInfoModel& statistics = TinyBoardManager::Progress().Statistics();
  // Counted before the event is built, so the event includes this release.
  ++statistics.BlockNums;
  YuvEventTrackHelper::Get("place_tinygame_block")
      .PlaceTinygameBlock(TinyGameMapManager::Instance().CurrentLevelId(), statistics.InitialBlock,
                          statistics.BlockNums, statistics.WholeSeconds())
      .Send();
}

}  // namespace

void DraggableTinyBlock::setup() { block = GetComponent<TinyBlock>(); }

void DraggableTinyBlock::OnPointerDown() {
  auto& lock = DraggableTinyBlockManager::Instance();
  if (!block->CanMove() || !lock.CanDrag(this)) return;
  lock.OnDragStart(this);
  const auto touch = Input::Touch();
  // The touch is already gone. As canDrag is not yet set, OnPointerUp just gives the lock back.
  if (!touch) return OnPointerUp();
  if (CurrentBoard().IsGuideLevel()) CurrentBoard().StopGuideAnimation();

  lastBlockPos = Object()->Position();
  const Vec2 bottom = block->BottomMiddle();
  // Raises the block until its bottom is 200 above the finger, but never lowers it. With the touch
  // at y 300 and the bottom at 350 the lift is 150, which puts the bottom at 500; a bottom at 550
  // stays where it is.
  const float lift = std::max(touch->y + kCarryOffset.y - bottom.y, 0.f);
  clickOffsetPos = {lastBlockPos.x - bottom.x + kCarryOffset.x, lastBlockPos.y - touch->y + lift};
  Object()->SetScale(kLiftedScale);
  Object()->SetAsLastSibling();
  TinyBlockManager::HighlightCastedTilesAsEmpty(*block);
  // Frees the tiles that the block is leaving; Settle passes false to take them again.
  TinyBlockManager::ChangeBlockCastedTileStatus(*block, true);
  canDrag = true;
}

void DraggableTinyBlock::LateUpdate() {
  auto& lock = DraggableTinyBlockManager::Instance();
  if (!lock.CanDrag(this)) return;
  // Gives back the lock that OnPointerUp kept. If OnDrag noticed the release itself, this happens
  // in the next frame.
  if (!canDrag) return lock.OnDragEnd();
  lock.OnDragStart(this);
  OnDrag();
}

void DraggableTinyBlock::OnDrag() {
  if (!canDrag) return;
  const auto touch = Input::Touch();
  if (!touch) return OnPointerUp();
  // A touch at the origin or one that has not moved changes nothing, so isInBoardPanel keeps the
  // result of the last real move.
  if (*touch == Vec2{} || *touch == lastPointerPosition) return;
  lastPointerPosition = *touch;
  Object()->SetPosition(*touch + clickOffsetPos);

  isInBoardPanel = TinyBlockManager::IsBlockDroppable(*block);
  if (isInBoardPanel) {
    TinyBlockManager::HighlightCastedTilesAsEmpty(*block);
    lastBlockPos = Object()->Position();
  } else {
    TinyBlockManager::UnhighlightCastedTiles(*block);
    TinyBlockManager::CancelCastedTiles(*block);
    // Away from a valid place, the release point falls back to the block's origin.
    lastBlockPos = block->OriginPos();
  }
}

void DraggableTinyBlock::OnPointerUp() {
  auto& lock = DraggableTinyBlockManager::Instance();
  if (!lock.CanDrag(this)) return;
  if (!block->CanMove() || !canDrag) return lock.OnDragEnd();
  // Held to the end of the frame, so that no other block is picked up in it.
  lock.OnDragStart(this);
  canDrag = false;
  clickOffsetPos = {};

  const bool isInItsPlace = Settle();
  CountRelease();
  if (CurrentBoard().IsGuideLevel()) CurrentBoard().ShowTinyGuideHelp(isInItsPlace);
  // Must come after Settle, which marks the tiles under the block as taken.
  if (TinyBoardManager::Instance().IsAllGameAreaTileNotEmpty()) {
    StartRoutine(UiDisplayManager::Instance().TinyGameView().StartGameOverAnimation());
  }
}

// Gives true when the block lies in its right place, which the guide uses. A block goes back to
// the tray if its last move was not droppable, if no tile lies at lastBlockPos, or if that tile is
// not part of the picture.
bool DraggableTinyBlock::Settle() {
  const TinyTile* tile = CurrentBoard().FindTile(lastBlockPos);
  TinyBlockManager::UnhighlightCastedTiles(*block);
  if (!isInBoardPanel || !tile || tile->TileType() != TinyCellState::GameArea) {
    block->ReturnToTray();
    SoundManager::Instance().PlayCancelDrag();
    return false;
  }
  Object()->SetScale(1);
  // Snaps the block to the tile by copying its local position, which relies on both parents
  // sharing one coordinate space.
  Object()->SetLocalPosition(tile->Object()->LocalPosition());
  TinyBlockManager::ChangeBlockCastedTileStatus(*block, false);
  SoundManager::Instance().PlayDropOnce();
  // On the board the area would overlap the neighbours' pieces.
  block->ChangeDragObjectStatus(false);
  return TinyBlockManager::CheckoutBlockIsRightPos(*block);
}

}  // namespace tarsel
