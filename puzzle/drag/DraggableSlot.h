#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Pointer.h"
#include "puzzle/drag/DraggableSlotManager.h"

namespace tarsel {

class Block;
class Group;
class Slot;

/// Turns touches on a slot into a drag of its block. Pointer events are only noted as they come,
/// and handled late in the frame. The slot's parent needs a `Group`.
class DraggableSlot final : public Component, public PointerHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  /// Binds the block that the slot holds now.
  void Setup();
  /// How far above the finger the block floats.
  float OffsetY() const;

  /// Sends the block back to its slot.
  void CancelDrag();
  /// Ends the drag without moving the block.
  void InterruptDragState();
  /// Refreshes the dragged block's hint and look after an undo changed the board.
  void OtherSlotUndoWhileInDragState();

  // The two drops. Start them on the application controller, which outlives every screen.
  Routine DoBlockDrop();
  /// Asks for a rewarded video first when the holder has no use left.
  Routine DoDropToTempSlot();

 private:
  friend class DraggableSlotManager;

  void OnDisable() override;
  void LateUpdate() override;
  void HandleRotateModeInput(bool pressed, bool released);
  void HandlePointerDownEvent(const PointerEvent& event);
  void OnDrag();
  void HandlePointerUpEvent();
  void LetGo();
  void MoveBlockAbove(Vec2 pointer);
  void ClearPreview();
  void UnhighlightCastedTiles();
  void HighlightCastedTilesAsEmpty();
  void ResetBlockPieceInTileState();
  void DetectClearableOnDrag();
  void SetAreaOpen(bool open);
  void CompleteBlockDrop(DraggableSlotManager::Then then);

  Ref<Block> block;
  Ref<Slot> slot;
  Ref<Group> canvasGroup;
  /// Relative to the slot, which a dialog may move meanwhile.
  Vec2 startPosition;
  Vec2 lastPointerPosition;
  bool canDrag = false;
  float _rotateIntervalTime = DraggableSlotManager::kDefaultRotateInterval;
  /// The hint of the only fitting place is showing.
  bool isInDetectingFilterLoop = false;
  /// The block's own highlight has been drawn over that hint.
  bool isInterruptFilter = false;
  bool droppable = false;
  bool canDropToTempSlot = false;
  bool onPointerDown = false;
  bool onPointerUp = false;
  bool isPointerLost = false;
  PointerEvent pointerDownEventData;
  double pointerDownTime = 0;
  /// In rotate mode, a press that is not yet known to be a tap or a drag.
  bool isInPointerDown = false;
};

}  // namespace tarsel
