#pragma once

#include "platform/animation/Tween.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace tarsel {

class BlockPiece;
class Image;

enum class TileHighlightState { Highlight = 0, Unhighlight = 1, Fade = 2 };

/// A cell's occupancy on its own. The board is saved as `GameData::Tiles` instead.
struct Tile_Save {
  bool Status = false;
};

/// One cell of the board. Fields: highlightAsEmptySprite, bgContent.
class Tile final : public Component {
 public:
  bool IsEmpty() const { return isEmpty; }
  /// The row, from 1 at the top.
  int XCoordinate() const { return xCoordinate; }
  /// The column, from 1 at the left.
  int YCoordinate() const { return yCoordinate; }
  /// The piece in the cell, or null.
  BlockPiece* BlockPieceChild() const;

  /// Marks where the dragged block would land.
  void HighlightTileAsEmpty() { HighlightState = TileHighlightState::Highlight; }
  void UnHighlightTile() { HighlightState = TileHighlightState::Unhighlight; }
  /// Pulses to show the only place where a block fits.
  void PlayTileHintAnimation() { HighlightState = TileHighlightState::Fade; }
  void StopTileHintAnimation();

  /// The wanted look; it is drawn late in the frame.
  TileHighlightState HighlightState = TileHighlightState::Unhighlight;
  int ShouldClearTimes = 0;

 private:
  // The board alone changes occupancy, so that the game record always agrees.
  friend class Board;

  void Bind(Fields& fields) override;
  void OnCreate() override;
  void LateUpdate() override;
  void ShowHighlightState();

  bool isEmpty = true;
  int xCoordinate = 0;
  int yCoordinate = 0;
  Sprite highlightAsEmptySprite;
  Ref<Image> bgContent;
  TileHighlightState displayHighlightState = TileHighlightState::Unhighlight;
  Tween tileHintTween;
};

}  // namespace tarsel
