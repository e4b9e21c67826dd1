#pragma once

#include "core/Singleton.h"

namespace tarsel {

class DraggableSlot;

/// Knows which slot is being dragged, and which drop is still under way.
class DraggableSlotManager : public Singleton<DraggableSlotManager> {
 public:
  static constexpr float kDefaultRotateInterval = 0.15f;

  /// What follows a drop that is completed early.
  enum class Then {
    /// The next deal and the game-over test, as after any drop.
    PlayOn,
    /// Nothing: the game is about to be thrown away.
    Abandon,
  };

  /// Null when nothing is dragged.
  DraggableSlot* InDragSlot() const { return _inDragSlot; }
  void OnDragStart(DraggableSlot& slot);
  void OnDragEnd() { _inDragSlot = nullptr; }
  /// Ends the drag and leaves its block where it is.
  void InterruptDragSlot();
  void Clear() { _inDragSlot = nullptr; }

  void OnDropStart(DraggableSlot& slot);
  /// A drop fills its cells a moment before it clears and scores. Whatever saves, undoes or leaves
  /// the game calls this first, so as never to meet half a drop. Safe in any scene.
  void CompletePendingDrop(Then then = Then::PlayOn);

  /// In rotate mode, the longest press in seconds that is a tap. Development builds only.
  float RotateInterval = kDefaultRotateInterval;

 private:
  Ref<DraggableSlot> _inDragSlot;
  Ref<DraggableSlot> _droppingSlot;
};

}  // namespace tarsel
