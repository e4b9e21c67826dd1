#pragma once

#include "platform/scene/Component.h"

namespace tarsel {

class TinyBlock;

/// Carries a Quest block between the tray and the board. The block's pieces and its drag area hand
/// it their touches; its own rectangle does not follow its shape, and takes none.
class DraggableTinyBlock : public Component {
 public:
  /// Takes the block of its own object.
  void setup();

  void OnPointerDown();
  /// Drops the block where it last fitted, or sends it back to the tray.
  void OnPointerUp();
  /// Follows the finger and marks the cells under the block.
  void OnDrag();

 private:
  void LateUpdate() override;
  /// Whether the block now lies in its own place.
  bool Settle();

  Ref<TinyBlock> block;
  Vec2 lastPointerPosition;
  /// Where the block goes when it is released.
  Vec2 lastBlockPos;
  /// A drag is in progress.
  bool canDrag = false;
  /// The block fitted at the last step of the drag.
  bool isInBoardPanel = false;
  /// From the finger to the block.
  Vec2 clickOffsetPos;
};

}  // namespace tarsel
