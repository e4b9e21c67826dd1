#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Pointer.h"

namespace tarsel {

class DraggableTinyBlock;

/// A rectangle by which a Quest block can be picked up.
class TinyBlockDragArea : public Component, public PointerHandler {
 public:
  void InitDragBlock(DraggableTinyBlock* block);

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

 private:
  bool NeedsFrames() const override { return false; }

  Ref<DraggableTinyBlock> _dragBlock;
};

}  // namespace tarsel
