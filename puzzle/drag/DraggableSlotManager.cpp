#include "puzzle/drag/DraggableSlotManager.h"

#include <utility>
#include "puzzle/drag/DraggableSlot.h"

namespace tarsel {

void DraggableSlotManager::OnDragStart(DraggableSlot& slot) { _inDragSlot = &slot; }

void DraggableSlotManager::InterruptDragSlot() {
  if (DraggableSlot* slot = std::exchange(_inDragSlot, nullptr)) slot->InterruptDragState();
}

void DraggableSlotManager::OnDropStart(DraggableSlot& slot) { _droppingSlot = &slot; }

void DraggableSlotManager::CompletePendingDrop(Then then) {
  // Forgotten first, since the drop's listeners may save the game and so come back here.
  if (DraggableSlot* slot = std::exchange(_droppingSlot, nullptr)) slot->CompleteBlockDrop(then);
}

}  // namespace tarsel
