#pragma once

#include "core/Singleton.h"
#include "tiny/blocks/DraggableTinyBlock.h"

namespace tarsel {

/// The lock that lets one Quest block be dragged at a time. A block that is gone holds no lock.
class DraggableTinyBlockManager : public Singleton<DraggableTinyBlockManager> {
 public:
  DraggableTinyBlock* InDragTinyBlock() const { return _inDragTinyBlock; }
  void OnDragStart(DraggableTinyBlock* block) { _inDragTinyBlock = block; }
  void OnDragEnd() { _inDragTinyBlock = nullptr; }
  /// No other block holds the lock.
  bool CanDrag(const DraggableTinyBlock* block) const {
    return !_inDragTinyBlock || _inDragTinyBlock.Get() == block;
  }

 private:
  Ref<DraggableTinyBlock> _inDragTinyBlock;
};

}  // namespace tarsel
