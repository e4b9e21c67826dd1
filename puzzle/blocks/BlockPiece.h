#pragma once

#include <memory>
#include "platform/animation/Tween.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace tarsel {

class Image;
class Tile;
struct ChallengeBlockPiece;

/// One cell of a block: first in the hand, then on the board, last falling off the screen.
/// Fields: the five sprites.
class BlockPiece final : public Component {
 public:
  enum class PieceState { Normal = 0, HighLight = 1, InTile = 2, Clearable = 3, Died = 4 };

  /// Seconds that the snap into a cell takes.
  static constexpr float kAlignTweenDuration = 0.03f;

  /// Puts the piece at its place in a new block: cells from the centre, y up.
  void Setup(float xCoordinateOfBlock, float yCoordinateOfBlock);

  /// Moves into the cast cell and snaps to its centre.
  void SetParentAsCastedTile();
  void CompleteSnap() { _dropTweenSequence.Kill(true); }
  /// Spreads away from the other pieces of the lifted block.
  void DoDisperse();
  /// Springs back to them.
  void DoClose();
  /// Tumbles off the screen, to the right when its column is beyond `divide`, and is destroyed.
  void DoDrop(int divide);

  /// Ties the piece to a puzzle cell that needs several clears, and shows their number.
  void MarkAsChallengePiece(std::shared_ptr<ChallengeBlockPiece> challengeBlockPiece);
  void UpdateClearTimes();
  /// 1 for an ordinary piece.
  int RequirementOfClearTimes() const;
  void SetRequirementOfClearTimes(int times);
  /// Removes the number.
  void Clear();

  /// The cell under the dragged piece, or null.
  Tile* CastedTile() const { return castedTile; }
  void SetCastedTile(Tile* tile);
  PieceState BlockPieceState() const { return _pieceState; }
  /// The look follows late in the frame.
  void SetBlockPieceState(PieceState state) { _pieceState = state; }
  SceneObject* Rect() const { return Object(); }

  /// Its place in the block's view, which never changes.
  float DisplayXCoordinateOfBlock = 0;
  float DisplayYCoordinateOfBlock = 0;
  /// Its place in the block as that is turned now, and where a revert puts it.
  Vec2 LogicCoordinateOfBlock;
  Vec2 OriginalLogicCoordinateOfBlock;
  /// The row and column of the cell that it was put into.
  int XCoordinateOfTile = 0;
  int YCoordinateOfTile = 0;

 private:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void LateUpdate() override;
  void ShowState();
  const Sprite& SpriteOf(PieceState state) const;
  Vec2 PlaceAtSpacing(Vec2 spacing) const;

  Ref<Tile> castedTile;
  PieceState _pieceState = PieceState::Normal;
  PieceState _displayPieceState = PieceState::Normal;
  Sprite blockInTileSprite;
  Sprite blockHighlightSprite;
  Sprite blockNormalSprite;
  Sprite blockClearableSprite;
  Sprite blockDiedSprite;
  Ref<Image> image;
  Tween _dropTweenSequence;
  /// The spread or the close.
  Tween disperseTween;
  std::shared_ptr<ChallengeBlockPiece> _challengeBlockPiece;
  Ref<SceneObject> instantiateClearTimesLabel;
};

}  // namespace tarsel
