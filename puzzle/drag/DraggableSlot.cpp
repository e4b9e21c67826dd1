/*
 * Turns touches on a slot into a drag, a rotation or a drop. The pointer callbacks just set flags,
 * which `LateUpdate` consumes once a frame, press before release. While a drag lasts, `OnDrag`
 * moves the block and rebuilds the preview of covered tiles and completed lines; the release then
 * starts a drop or puts the block back. The previewed lines live in `BoardManager` and are shared
 * by the slots, so a drop still waiting for its animation must be completed before a new drag
 * changes them.
 */
#include "puzzle/drag/DraggableSlot.h"

#include "core/audio/SoundManager.h"
#include "platform/host/Host.h"
#include "platform/ui/Group.h"
#include "platform/ui/Input.h"
#include "puzzle/blocks/Block.h"
#include "puzzle/board/Board.h"
#include "puzzle/board/BoardManager.h"
#include "puzzle/drag/BlockDrop.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "puzzle/slots/SlotManager.h"
#include "screens/play/GameView.h"
#include "screens/play/UiDisplayManager.h"
#include "screens/props/HolderSlot.h"
#include "screens/props/RotatePropButton.h"

namespace tarsel {
namespace {

// The second-chance state counts too, so a block can still be moved while that offer is open.
bool GameTakesMoves() {
  const GameplayState state = GameplayManager::Instance().GameplayState();
  return GameplayStateExtensive::IsInPlayingState(state) ||
         GameplayStateExtensive::IsInChanceToContinueState(state);
}

bool IsTutorial() { return GameplayManager::Instance().Mode() == StrategyMode::Help; }

bool IsInRotateMode() { return UiDisplayManager::Instance().IsInRotateMode(); }

ClearableTileSets& PreviewedLines() { return BoardManager::Instance().TileSetsWillBeClear; }

void ShowPreviewedLinesAs(BlockPiece::PieceState state) {
  for (const auto& line : PreviewedLines()) {
    for (const Tile* tile : line->Tiles()) {
      if (BlockPiece* piece = tile ? tile->BlockPieceChild() : nullptr)
        piece->SetBlockPieceState(state);
    }
  }
}

}  // namespace

TARSEL_COMPONENT(DraggableSlot);

void DraggableSlot::OnPointerDown(const PointerEvent& event) {
  pointerDownEventData = event;
  // The press waits for `LateUpdate`, where its order relative to a release is fixed.
  onPointerDown = true;
}

void DraggableSlot::OnPointerUp(const PointerEvent& event) {
  onPointerUp = true;
  isPointerLost = event.cancelled;
}

void DraggableSlot::Setup() {
  // Must come first, while `slot` and `block` still name what is being dragged.
  if (canDrag) InterruptDragState();
  slot = GetComponent<Slot>();
  block = slot->BlockInSlot();
  startPosition = block->Object()->LocalPosition();
  canvasGroup = Object()->Parent()->GetComponent<Group>();
}

float DraggableSlot::OffsetY() const {
  // Lifts the block clear of the finger by one cell plus half its height: three tiles give 2.5
  // cell heights.
  return (1 + block->YTileCount() * 0.5f) * Block::PieceDisperseHeight;
}

void DraggableSlot::OnDisable() {
  // Input left over from before would otherwise be acted on when the slot is enabled again.
  onPointerDown = onPointerUp = isInPointerDown = false;
  if (canDrag) InterruptDragState();
}

void DraggableSlot::LateUpdate() {
  // The slot can be emptied under the finger, as by a restart.
  if (canDrag && slot->IsEmpty()) InterruptDragState();
  // No touch and no release event means the release was missed. It is treated as lost, which
  // cancels the drag and does not drop the block.
  if ((canDrag || isInPointerDown) && !onPointerUp && !Input::Touch())
    onPointerUp = isPointerLost = true;
  if (!onPointerDown && !onPointerUp && !isInPointerDown && !canDrag) return;

  // Reading a flag also resets it, so an event is handled once. A quick tap can set both in one
  // frame.
  const bool pressed = std::exchange(onPointerDown, false);
  const bool released = std::exchange(onPointerUp, false);
  // A drag that has already begun keeps the ordinary release handling, even in rotate mode.
  if (IsInRotateMode() && !canDrag) {
    HandleRotateModeInput(pressed, released);
  } else {
    isInPointerDown = false;
    if (pressed) HandlePointerDownEvent(pointerDownEventData);
    if (released) HandlePointerUpEvent();
  }
  if (canDrag) OnDrag();
}

void DraggableSlot::HandleRotateModeInput(bool pressed, bool released) {
  if (pressed) {
    pointerDownTime = Time::Now();
    isInPointerDown = true;
  }
  if (Host::Current().IsDevelopmentBuild())
    _rotateIntervalTime = DraggableSlotManager::Instance().RotateInterval;
  // Separates a tap, which rotates on release, from a hold, which turns into a drag.
  const bool isShort = Time::Now() - pointerDownTime <= _rotateIntervalTime;
  if (released) {
    isInPointerDown = false;
    if (isShort && !isPointerLost) {
      DraggableSlotManager::Instance().CompletePendingDrop();
      UiDisplayManager::Instance().GameView().RotatePropButton().TapSlotInRotateMode(
          *GetComponent<Slot>());
    }
  } else if (isInPointerDown && !isShort) {
    // The hold is over before the drag starts from the stored press. `OnDrag` in the same frame
    // then brings the block to the finger's present place.
    isInPointerDown = false;
    HandlePointerDownEvent(pointerDownEventData);
  }
}

void DraggableSlot::HandlePointerDownEvent(const PointerEvent& event) {
  // A drop from another slot area may not have read its lines yet.
  DraggableSlotManager::Instance().CompletePendingDrop();
  if (canDrag || !GameTakesMoves() || !slot || slot->IsEmpty()) return;
  canDrag = true;
  // Results of the previous drag must not decide a release that comes before the first movement.
  droppable = canDropToTempSlot = isInterruptFilter = false;
  DraggableSlotManager::Instance().OnDragStart(*this);

  slot->CompleteBlockTurn();
  MoveBlockAbove(event.position);
  block->Object()->SetScale(Block::InSlotDragScaleFactor);
  BlockManager::Instance().HighLightBlock(*block, slot->CanFitToBoard());
  for (const Ref<BlockPiece>& piece : block->BlockPieces()) piece->DoDisperse();
  Object()->SetAsLastSibling();
  // The slot area takes no further presses during the drag. The paths that end it have to open the
  // area again.
  SetAreaOpen(false);
  isInDetectingFilterLoop = !IsTutorial() && slot->FlagCanFilterTileIfNeed();
  GameManager::Instance().DragStart();
}

void DraggableSlot::MoveBlockAbove(Vec2 pointer) {
  lastPointerPosition = pointer;
  block->Object()->SetPosition(pointer + Vec2{0, OffsetY()});
}

void DraggableSlot::OnDrag() {
  const std::optional<Vec2> touch = Input::Touch();
  // A finger at rest keeps the present preview and its results.
  if (!touch || *touch == lastPointerPosition) return;
  if (IsInRotateMode()) slot->StopRotateAnimation();
  // The old preview is removed while the pieces still point at its tiles; the tests below work
  // with the new position.
  ClearPreview();
  MoveBlockAbove(*touch);

  const BlockManager& blocks = BlockManager::Instance();
  droppable = slot->CanFitToBoard() && blocks.IsBlockDroppable(*block);
  // The board has priority over the holder. Blocks from the holder itself and bonus blocks cannot
  // be parked.
  canDropToTempSlot = !droppable && !slot->IsTempSlot && !slot->IsBonusSlot &&
                      SlotManager::Instance().HolderSlot().IsReachable() &&
                      blocks.IsBlockCanDropToTempSlot(*block);
  if (droppable) {
    HighlightCastedTilesAsEmpty();
    DetectClearableOnDrag();
    // Notes that the marks for fitting places were on when the block reached a valid place. Once
    // it leaves, the branch below sets them again, one time.
    isInterruptFilter = isInDetectingFilterLoop;
  } else if (std::exchange(isInterruptFilter, false)) {
    isInDetectingFilterLoop = slot->FlagCanFilterTileIfNeed();
  }
}

void DraggableSlot::HandlePointerUpEvent() {
  if (!canDrag) return;
  // Ends the drag state first, but keeps `droppable` and `canDropToTempSlot` for the choice below.
  LetGo();
  // The second chance may have run out during the drag.
  const bool isMove = !isPointerLost && GameTakesMoves();
  // The lessons accept only a drop that clears.
  if (isMove && droppable && !(IsTutorial() && PreviewedLines().empty())) {
    GameManager::Instance().StartRoutine(DoBlockDrop());
  } else if (isMove && canDropToTempSlot) {
    GameManager::Instance().StartRoutine(DoDropToTempSlot());
  } else {
    SetAreaOpen(true);
    CancelDrag();
  }
}

void DraggableSlot::LetGo() {
  canDrag = isInDetectingFilterLoop = isInterruptFilter = false;
  DraggableSlotManager::Instance().OnDragEnd();
  if (slot) slot->UnflagCanFilterTile();
}

// Uses the position saved by `Setup` and undoes the scaling, highlighting and spreading of the
// pieces that began with the drag.
void DraggableSlot::CancelDrag() {
  if (IsInRotateMode()) slot->StartRotateAnimation();
  SoundManager::Instance().PlayCancelDrag();
  ClearPreview();
  block->Object()->SetLocalPosition(startPosition);
  block->Object()->SetScale(Block::InSlotFloatScaleFactor);
  BlockManager::Instance().UnHighLightBlock(*block, slot->CanFitToBoard());
  for (const Ref<BlockPiece>& piece : block->BlockPieces()) piece->DoClose();
  GameManager::Instance().DragCancel();
}

// Drops the drag state without moving the block back, for cases where the slot may be empty or
// about to change.
void DraggableSlot::InterruptDragState() {
  LetGo();
  droppable = canDropToTempSlot = false;
  SetAreaOpen(true);
  ClearPreview();
}

void DraggableSlot::OtherSlotUndoWhileInDragState() {
  if (!canDrag) return;
  if (isInDetectingFilterLoop) {
    slot->UnflagCanFilterTile();
    isInDetectingFilterLoop = slot->FlagCanFilterTileIfNeed();
  }
  BlockManager::Instance().HighLightBlock(*block, slot->CanFitToBoard());
  // The preview was made for the board as it was before the undo.
  ClearPreview();
  // Stays false until the finger moves and the fit is tested on the changed board.
  droppable = false;
}

void DraggableSlot::ClearPreview() {
  UnhighlightCastedTiles();
  // Walks through the previewed lines, so the list can be emptied only after it.
  ResetBlockPieceInTileState();
  PreviewedLines().clear();
}

void DraggableSlot::UnhighlightCastedTiles() {
  // There is no block before the first `Setup`.
  if (!block) return;
  for (BlockPiece* piece : block->BlockPieces()) {
    if (!piece || !piece->CastedTile()) continue;
    piece->CastedTile()->UnHighlightTile();
    piece->SetCastedTile(nullptr);
  }
}

void DraggableSlot::HighlightCastedTilesAsEmpty() {
  // Requires a tile under each piece, which holds because the caller has found the block
  // droppable.
  for (const Ref<BlockPiece>& piece : block->BlockPieces())
    piece->CastedTile()->HighlightTileAsEmpty();
}

void DraggableSlot::ResetBlockPieceInTileState() {
  ShowPreviewedLinesAs(BlockPiece::PieceState::InTile);
}

void DraggableSlot::DetectClearableOnDrag() {
  std::vector<Tile*> cells;
  for (const Ref<BlockPiece>& piece : block->BlockPieces()) cells.push_back(piece->CastedTile());
  const BoardManager& boards = BoardManager::Instance();
  PreviewedLines() = boards.CurrentBoard().FindClearableSet(cells);
  // Unflagged lines are removed before the rest are shown, so what is highlighted is what the drop
  // will clear.
  std::erase_if(PreviewedLines(),
                [&boards](const auto& line) { return !boards.IsClearableTileFlagged(*line); });
  ShowPreviewedLinesAs(BlockPiece::PieceState::Clearable);
}

void DraggableSlot::SetAreaOpen(bool open) {
  if (canvasGroup) canvasGroup->SetBlocksRaycasts(open);
}

Routine DraggableSlot::DoBlockDrop() {
  // The tiles are filled at once, so the board counts the block as placed during the snap
  // animation. `BlockDrop` is made anew for the second half and does not live across the wait.
  BlockDrop(*slot).FillCells();
  DraggableSlotManager::Instance().OnDropStart(*this);
  co_await Seconds(BlockPiece::kAlignTweenDuration);
  // A new press or a tap in rotate mode can complete the drop before this wait is over.
  DraggableSlotManager::Instance().CompletePendingDrop();
}

void DraggableSlot::CompleteBlockDrop(DraggableSlotManager::Then then) {
  SetAreaOpen(true);
  BlockDrop(*slot).SettleOnBoard();
  // Other values of `then` settle the block without dealing or testing for the end of the game.
  if (then == DraggableSlotManager::Then::PlayOn) BlockDrop::AfterBlockDrop();
}

Routine DraggableSlot::DoDropToTempSlot() {
  // The video can outlast these objects, so they are held by `Ref` and tested again afterwards.
  const Ref<DraggableSlot> self = this;
  const Ref<Block> released = block;
  const Ref<HolderSlot> holder = &SlotManager::Instance().HolderSlot();
  if (!holder->HasEnoughTimes()) co_await holder->PlayHolderVideo();
  if (!self || !holder) co_return;

  SetAreaOpen(true);
  // The second-chance offer parks the stuck block itself as soon as the video is over.
  if (!released || slot->BlockInSlot() != released) co_return;
  // The same block may have been picked up again during the video.
  if (canDrag) InterruptDragState();
  // Uses left, an empty holder and a running game are tested after the wait, since each may have
  // changed. If one fails, the block returns to its slot.
  if (holder->HasEnoughTimes() && holder->IsEmpty() && GameTakesMoves()) {
    BlockDrop(*slot).ParkInHolder();
  } else {
    CancelDrag();
  }
}

}  // namespace tarsel
