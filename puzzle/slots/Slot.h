#pragma once

#include <memory>
#include <optional>
#include <vector>
#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"
#include "puzzle/blocks/BlockManager.h"
#include "puzzle/record/Slot_Save.h"

namespace tarsel {

class Block;
class Image;
class Tile;

/// Holds one block of the player's hand. Fields: IsTempSlot, IsBonusSlot; its child "rotateFlag",
/// if any, is the marker of the rotate prop.
class Slot : public Component {
 public:
  static constexpr Vec2 blockInHolderPosition{-2, 0};

  /// Binds the record and shows its block, if it has one.
  void Setup(std::shared_ptr<Slot_Save> slotSave);
  /// Marks the record empty and lets go of the block view.
  void Clear(bool destroyBlockIn);

  const std::shared_ptr<Slot_Save>& SlotSave() const { return _slotSave; }
  /// Null when there is none.
  Block* BlockInSlot() const { return blockInSlot; }
  int Id() const;
  bool IsEmpty() const { return !_slotSave || _slotSave->IsEmpty; }
  /// As of the last `UpdateCanFilterState`.
  bool CanFitToBoard() const { return fitsToBoardInfo && fitsToBoardInfo->CanFitBoard; }
  /// The block was turned, and the turn is not yet paid for.
  bool IsRotateShape() const;

  /// Finds out where the block fits, and greys it when that is nowhere.
  void UpdateCanFilterState();
  /// Pulses the cells of the only place where the block fits; false unless there is just one.
  bool FlagCanFilterTileIfNeed();
  void UnflagCanFilterTile();

  /// Shows and hides the spinning marker of the rotate prop.
  void StartRotateAnimation();
  void StopRotateAnimation();
  /// Turns the block a quarter clockwise; false for a shape that does not turn.
  bool TryRotateBlockIn();
  /// Ends the animation of a turn at once.
  void CompleteBlockTurn();
  void RevertRotate();

  /// The block's type and angle before any unpaid turn.
  BlockType OriginalBlockType{};
  float OriginalBlockRotate = 0;
  bool IsTempSlot = false;
  bool IsBonusSlot = false;

 protected:
  void Bind(Fields& fields) override;
  /// Binds the record with a block view that exists already: the view is seated in this slot as it
  /// is turned now, and can be dragged from here.
  void Adopt(std::shared_ptr<Slot_Save> slotSave, Block& block);

 private:
  void HideRotateFlag();

  std::shared_ptr<Slot_Save> _slotSave;
  Ref<Block> blockInSlot;
  Ref<Image> rotateFlag;
  std::optional<BlockManager::FitsToBoardInfo> fitsToBoardInfo;
  std::vector<Ref<Tile>> flaggedTileSet;
  Tween rotateTween;
  bool isInRotateAnimation = false;
  Tween blockRotateTween;
};

}  // namespace tarsel
