/*
 * Shows the block that a slot's record names, lets the player turn it and tells where it fits.
 * Setup gets a new view for the record, and Adopt seats a view and notes its type and angle, to
 * which RevertRotate returns. The answers about fitting are kept from the last
 * UpdateCanFilterState, so it has to run again once the board changes; turning the block does that
 * itself. The record is shared, so Clear empties it for the other holders too.
 */
#include "puzzle/slots/Slot.h"

#include <stdexcept>
#include "platform/ui/Image.h"
#include "puzzle/blocks/Block.h"
#include "puzzle/board/Board.h"
#include "puzzle/board/BoardManager.h"
#include "puzzle/catalogue/BlockInformations.h"
#include "puzzle/drag/DraggableSlot.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "puzzle/modes/HelpManager.h"

namespace tarsel {
namespace {

constexpr Vec2 kBlockInBonusSlotPosition{0, -30};
constexpr float kQuarterTurn = -90;
constexpr float kFlagQuarterTurnSeconds = 2.5f;
constexpr float kFlagPressedScale = 0.8f;
constexpr float kTurnStepSeconds = 0.1f;
constexpr Vec2 kTurningPivot{0.521f, 0.57f};
constexpr Vec2 kRestingPivot{0.5f, 0.5f};

/// However the block is turned, its pieces keep their lit side up.
void StandPiecesUpright(Block& block) {
  for (const Ref<BlockPiece>& piece : block.BlockPieces()) {
    // The pieces get the opposite angle: in a block at -90 degrees they stand at 90, which cancels
    // out.
    piece->Object()->SetRotation(-block.Object()->Rotation());
    piece->Object()->SetPivot(kRestingPivot);
  }
}

}  // namespace

TARSEL_COMPONENT(Slot);

void Slot::Bind(Fields& fields) {
  fields.Bind("IsTempSlot", IsTempSlot);
  fields.Bind("IsBonusSlot", IsBonusSlot);
  // Only its own child will do: a wider search would find the marker of another slot.
  if (SceneObject* flag = Object()->Find("rotateFlag")) rotateFlag = flag->GetComponent<Image>();
}

void Slot::Setup(std::shared_ptr<Slot_Save> slotSave) {
  if (blockInSlot) Destroy(blockInSlot->Object());
  blockInSlot = nullptr;
  _slotSave = std::move(slotSave);
  // IsEmpty reads the new record here; a null or empty one leaves the slot without a view.
  if (!IsEmpty()) Adopt(_slotSave, BlockManager::Instance().GetBlock(_slotSave->Block));
  HideRotateFlag();
}

void Slot::Adopt(std::shared_ptr<Slot_Save> slotSave, Block& block) {
  _slotSave = std::move(slotSave);
  blockInSlot = &block;
  SceneObject& view = *block.Object();
  view.SetParent(Object(), false);
  view.SetAsFirstSibling();
  view.SetScale(Block::InSlotFloatScaleFactor);
  view.SetLocalPosition(IsBonusSlot  ? kBlockInBonusSlotPosition
                        : IsTempSlot ? blockInHolderPosition
                                     : Vec2());
  if (auto* draggable = GetComponent<DraggableSlot>()) draggable->Setup();
  if (rotateFlag) rotateFlag->Object()->SetLocalPosition({});

  block.KeepRotation();
  // The type and angle at this moment become the starting point, so IsRotateShape is false until
  // the next turn.
  OriginalBlockType = block.BlockType();
  OriginalBlockRotate = view.Rotation();
}

void Slot::Clear(bool destroyBlockIn) {
  // The turn has to end while the slot still has its block. When the view is not destroyed it
  // lives on for whoever takes it over, and should not arrive there half turned.
  CompleteBlockTurn();
  if (blockInSlot && destroyBlockIn) Destroy(blockInSlot->Object());
  blockInSlot = nullptr;
  if (_slotSave) _slotSave->IsEmpty = true;
  HideRotateFlag();
}

int Slot::Id() const {
  if (!_slotSave) throw std::logic_error("The slot has not been set up");
  return _slotSave->Id;
}

bool Slot::IsRotateShape() const {
  return !IsEmpty() && blockInSlot->BlockType() != OriginalBlockType;
}

void Slot::UpdateCanFilterState() {
  if (!blockInSlot) return;
  if (GameplayManager::Instance().Mode() == StrategyMode::Help) {
    // The help mode prepares its own answer and gives no place, so only this one field is set.
    fitsToBoardInfo = {.CanFitBoard = HelpManager::Instance().PreparedFit(IsTempSlot)};
  } else {
    fitsToBoardInfo = BlockManager::Instance().GetFitsToBoardInfo(blockInSlot->BlockType());
  }
  blockInSlot->SetPiecesState(CanFitToBoard() ? BlockPiece::PieceState::Normal
                                              : BlockPiece::PieceState::Died);
}

bool Slot::FlagCanFilterTileIfNeed() {
  if (!blockInSlot || !fitsToBoardInfo || !fitsToBoardInfo->OnlyOnePlace) return false;
  const Board& board = BoardManager::Instance().CurrentBoard();
  const BlockGrid::Cell place = fitsToBoardInfo->FitPlace;
  flaggedTileSet.clear();
  for (const Ref<BlockPiece>& piece : blockInSlot->BlockPieces()) {
    const Vec2 offset = piece->LogicCoordinateOfBlock - blockInSlot->UpLeftCornerPieceCoordinate();
    // Tiles count from 1 and rows grow downwards, while the offset's y grows upwards. With the
    // place at row 4, column 2, a piece at offset (1, -2) lies at row 4 + 1 + 2 = 7 and column 2 +
    // 1 + 1 = 4.
    flaggedTileSet.emplace_back(board.FindTile(place.row + 1 - static_cast<int>(offset.y),
                                               place.column + 1 + static_cast<int>(offset.x)));
    flaggedTileSet.back()->PlayTileHintAnimation();
  }
  return true;
}

void Slot::UnflagCanFilterTile() {
  for (Tile* tile : flaggedTileSet) {
    if (tile) tile->StopTileHintAnimation();
  }
  flaggedTileSet.clear();
}

void Slot::StartRotateAnimation() {
  if (!rotateFlag || isInRotateAnimation) return;
  // A shape that does not turn gets no marker, but an empty slot does.
  if (blockInSlot && !BlockInformations::CanRotateBlockType(blockInSlot->BlockType())) return;
  SceneObject* flag = rotateFlag->Object();
  flag->SetActive(true);
  flag->SetRotation(0);
  // Incremental loops go on from the angle reached, so the quarter turns join into one endless
  // spin instead of jumping back.
  rotateTween = Tween::Rotate(flag, kQuarterTurn, kFlagQuarterTurnSeconds)
                    .SetEase(Ease::Linear)
                    .SetLoops(-1, LoopType::Incremental);
  isInRotateAnimation = true;
}

void Slot::StopRotateAnimation() {
  if (isInRotateAnimation) HideRotateFlag();
}

void Slot::HideRotateFlag() {
  isInRotateAnimation = false;
  // The spin has no end of its own and must be killed. The marker keeps the angle it had, which
  // StartRotateAnimation sets back to 0.
  rotateTween.Kill();
  if (!rotateFlag) return;
  rotateFlag->Object()->SetLocalPosition({});
  rotateFlag->Object()->SetActive(false);
}

bool Slot::TryRotateBlockIn() {
  if (!blockInSlot) return false;
  const auto successor = BlockInformations::TryGetRotateBlockType(blockInSlot->BlockType());
  if (!successor) return false;
  // The type changes before anything moves, so the fit is worked out for the new shape and the
  // animation only catches up with it.
  blockInSlot->ChangeBlockTypeCourseOfRotate(*successor, false);
  UpdateCanFilterState();

  // A turn still under way must finish first, because the target angle is reckoned from the
  // present one: after a turn from 0 to -90 the next one aims at -180, not at some angle in
  // between.
  CompleteBlockTurn();
  // The callback captures this pointer rather than the slot, whose block may be another one by
  // then.
  Block* block = blockInSlot;
  for (const Ref<BlockPiece>& piece : block->BlockPieces())
    piece->Object()->SetPivot(kTurningPivot);
  const float angle = block->Object()->Rotation() + kQuarterTurn;
  // The block waits for one step while the marker shrinks, then turns while the marker grows back.
  blockRotateTween =
      Tween::Sequence(block)
          .Insert(kTurnStepSeconds,
                  Tween::Rotate(block->Object(), angle, kTurnStepSeconds).SetEase(Ease::OutSine))
          .OnComplete([block] { StandPiecesUpright(*block); });
  if (rotateFlag) {
    blockRotateTween
        .Insert(0, Tween::Scale(rotateFlag->Object(), kFlagPressedScale, kTurnStepSeconds))
        .Insert(kTurnStepSeconds, Tween::Scale(rotateFlag->Object(), 1, kTurnStepSeconds));
  }
  return true;
}

void Slot::CompleteBlockTurn() { blockRotateTween.Kill(true); }

void Slot::RevertRotate() {
  if (!IsRotateShape()) return;
  // The running turn is ended first, or it would go on changing the angle set below. The pieces
  // are stood upright last, since their angle is taken from the block's.
  CompleteBlockTurn();
  blockInSlot->Object()->SetRotation(OriginalBlockRotate);
  blockInSlot->ChangeBlockTypeCourseOfRotate(OriginalBlockType, true);
  StandPiecesUpright(*blockInSlot);
  UpdateCanFilterState();
}

}  // namespace tarsel
