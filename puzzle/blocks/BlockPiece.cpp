/*
 * Carries one cell of a block through its life. Setup fixes its place in the block, DoDisperse and
 * DoClose move it between two spacings, SetParentAsCastedTile hands it to a tile, and DoDrop sends
 * it off the screen. A state change is only noted; LateUpdate swaps the sprite when the noted
 * state differs from the shown one. A challenge piece also holds a shared record of the clears it
 * needs.
 */
#include "puzzle/blocks/BlockPiece.h"

#include <string>
#include "meta/daily/ChallengeBlockPiece.h"
#include "platform/random/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "puzzle/blocks/Block.h"
#include "puzzle/blocks/PieceFall.h"
#include "puzzle/board/Tile.h"
#include "screens/play/GameView.h"
#include "screens/play/UiDisplayManager.h"

namespace tarsel {
namespace {

constexpr Vec2 kRestSpacing{Block::BlockPieceWidth, Block::BlockPieceHeight};
constexpr Vec2 kSpreadSpacing{Block::PieceDisperseWidth, Block::PieceDisperseHeight};
constexpr Vec2 kCloseOvershoot{1.1f, 1.2f};
constexpr float kSpreadSeconds = 0.2f;
constexpr int kMinDrift = 150;
constexpr int kMaxDrift = 199;

}  // namespace

TARSEL_COMPONENT(BlockPiece);

void BlockPiece::Bind(Fields& fields) {
  fields.Bind("blockInTileSprite", blockInTileSprite);
  fields.Bind("blockHighlightSprite", blockHighlightSprite);
  fields.Bind("blockNormalSprite", blockNormalSprite);
  fields.Bind("blockClearableSprite", blockClearableSprite);
  fields.Bind("blockDiedSprite", blockDiedSprite);
}

void BlockPiece::OnCreate() {
  image = GetComponent<Image>();
  // Both states start as Normal, so LateUpdate alone would not paint the first look.
  ShowState();
}

void BlockPiece::LateUpdate() {
  if (_pieceState != _displayPieceState) ShowState();
}

void BlockPiece::ShowState() {
  if (!image) return;
  _displayPieceState = _pieceState;
  image->SetSprite(SpriteOf(_pieceState));
  image->SetNativeSize();
}

const Sprite& BlockPiece::SpriteOf(PieceState state) const {
  switch (state) {
    case PieceState::HighLight:
      return blockHighlightSprite;
    case PieceState::InTile:
      return blockInTileSprite;
    case PieceState::Clearable:
      return blockClearableSprite;
    case PieceState::Died:
      return blockDiedSprite;
    case PieceState::Normal:
      break;
  }
  return blockNormalSprite;
}

void BlockPiece::Setup(float xCoordinateOfBlock, float yCoordinateOfBlock) {
  DisplayXCoordinateOfBlock = xCoordinateOfBlock;
  DisplayYCoordinateOfBlock = yCoordinateOfBlock;
  LogicCoordinateOfBlock =
      OriginalLogicCoordinateOfBlock = {xCoordinateOfBlock, yCoordinateOfBlock};
  Object()->SetLocalPosition(PlaceAtSpacing(kRestSpacing));
}

Vec2 BlockPiece::PlaceAtSpacing(Vec2 spacing) const {
  // Cell (-1, 0.5) rests at (-105, 50) and spreads to (-120, 60). A turn changes only the logical
  // coordinates, so the display ones still fit the view.
  return Vec2{DisplayXCoordinateOfBlock, DisplayYCoordinateOfBlock} * spacing;
}

void BlockPiece::SetCastedTile(Tile* tile) { castedTile = tile; }

void BlockPiece::SetParentAsCastedTile() {
  // The cast tile must be set by now. Older moves end before the parent changes, since their local
  // targets belong to the old parent.
  disperseTween.Kill(true);
  CompleteSnap();
  Object()->SetParent(castedTile->Object());
  Object()->SetRotation(0);
  XCoordinateOfTile = castedTile->XCoordinate();
  YCoordinateOfTile = castedTile->YCoordinate();
  _dropTweenSequence =
      Tween::Sequence(this)
          .Append(Tween::LocalMove(Object(), Block::InTileLocalPosition, kAlignTweenDuration))
          .Join(Tween::Scale(Object(), Block::InTileScaleFactor, kAlignTweenDuration));
}

void BlockPiece::DoDisperse() {
  disperseTween.Kill();
  disperseTween = Tween::LocalMove(Object(), PlaceAtSpacing(kSpreadSpacing), kSpreadSeconds);
}

void BlockPiece::DoClose() {
  disperseTween.Kill();
  // The piece first jumps beyond the spread, to 132 by 144 for each cell, and then moves in to 105
  // by 100.
  Object()->SetLocalPosition(PlaceAtSpacing(kSpreadSpacing * kCloseOvershoot));
  disperseTween = Tween::LocalMove(Object(), PlaceAtSpacing(kRestSpacing), kSpreadSeconds);
}

void BlockPiece::DoDrop(int divide) {
  _pieceState = PieceState::HighLight;
  // The snap aims at a place inside the cell, which the piece has left by now.
  _dropTweenSequence.Kill();
  // The y coordinate is the column. A piece in column `divide` itself goes left.
  const float sign = YCoordinateOfTile > divide ? 1 : -1;
  StartPieceFall(*Object(), sign * Random::RangeInclusive(kMinDrift, kMaxDrift));
}

void BlockPiece::MarkAsChallengePiece(std::shared_ptr<ChallengeBlockPiece> challengeBlockPiece) {
  _challengeBlockPiece = std::move(challengeBlockPiece);
  const GameView& view = UiDisplayManager::Instance().GameView();
  instantiateClearTimesLabel = view.ClearTimesLabelPrefab().Instantiate(Object());
  // The label ends up outside the piece, so destroying the piece does not take it along; Clear has
  // to remove it.
  instantiateClearTimesLabel->SetParent(&view.BlockPiecesClearTimesContainer());
  UpdateClearTimes();
}

void BlockPiece::UpdateClearTimes() {
  // A piece that needs just one more clear looks like an ordinary one, so the number goes at 1.
  if (RequirementOfClearTimes() <= 1) {
    Clear();
  } else if (instantiateClearTimesLabel) {
    instantiateClearTimesLabel->GetComponentInChildren<Text>(true)->SetText(
        std::to_string(RequirementOfClearTimes()));
  }
}

int BlockPiece::RequirementOfClearTimes() const {
  return _challengeBlockPiece ? _challengeBlockPiece->RequirementOfClearTimes : 1;
}

void BlockPiece::SetRequirementOfClearTimes(int times) {
  // The record is shared, so its other holders see the new count too. An ordinary piece has no
  // record and ignores the number.
  if (_challengeBlockPiece) _challengeBlockPiece->RequirementOfClearTimes = times;
  UpdateClearTimes();
}

void BlockPiece::Clear() {
  Destroy(instantiateClearTimesLabel);
  instantiateClearTimesLabel = nullptr;
}

}  // namespace tarsel
