/*
 * Passes presses and releases on a touch rectangle to the drag component given by InitDragBlock;
 * while there is none, touches do nothing.
 */
#include "tiny/blocks/TinyBlockDragArea.h"

#include "tiny/blocks/DraggableTinyBlock.h"

namespace tarsel {

TARSEL_COMPONENT(TinyBlockDragArea);

void TinyBlockDragArea::InitDragBlock(DraggableTinyBlock* block) { _dragBlock = block; }

void TinyBlockDragArea::OnPointerDown(const PointerEvent&) {
  if (_dragBlock) _dragBlock->OnPointerDown();
}

void TinyBlockDragArea::OnPointerUp(const PointerEvent&) {
  if (_dragBlock) _dragBlock->OnPointerUp();
}

}  // namespace tarsel
