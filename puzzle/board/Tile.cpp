/*
 * Draws one board cell and finds the piece in it. Other code only sets HighlightState; LateUpdate
 * compares it with the look last drawn, so several changes within a frame cost one redraw at most.
 */
#include "puzzle/board/Tile.h"

#include "platform/ui/Image.h"
#include "puzzle/blocks/BlockPiece.h"

namespace tarsel {
namespace {

constexpr float kHintAlpha = 0.75f;
constexpr float kHintFadeSeconds = 0.85f;

}  // namespace

TARSEL_COMPONENT(Tile);

void Tile::Bind(Fields& fields) {
  fields.Bind("highlightAsEmptySprite", highlightAsEmptySprite);
  fields.Bind("bgContent", bgContent);
}

void Tile::OnCreate() { ShowHighlightState(); }

void Tile::LateUpdate() {
  if (HighlightState != displayHighlightState) ShowHighlightState();
}

BlockPiece* Tile::BlockPieceChild() const {
  for (int i = 0; i < Object()->ChildCount(); ++i) {
    const SceneObject* child = Object()->Child(i);
    auto* piece = child->GetComponent<BlockPiece>();
    // A piece being destroyed can still be listed as a child, and must not count as the cell's
    // piece.
    if (piece && !child->IsBeingDestroyed()) return piece;
  }
  return nullptr;
}

void Tile::StopTileHintAnimation() {
  UnHighlightTile();
  tileHintTween.Kill();
}

void Tile::ShowHighlightState() {
  displayHighlightState = HighlightState;
  tileHintTween.Kill();
  bgContent->SetSprite(HighlightState == TileHighlightState::Unhighlight ? Sprite()
                                                                         : highlightAsEmptySprite);
  bgContent->SetAlpha(HighlightState == TileHighlightState::Highlight ? 1 : 0);
  if (HighlightState != TileHighlightState::Fade) return;
  // One pulse climbs from the alpha 0 set above to 0.75 and back, in 0.85 + 0.85 = 1.7 seconds.
  tileHintTween = Tween::Sequence(this)
                      .Append(Tween::Fade(bgContent, kHintAlpha, kHintFadeSeconds))
                      .Append(Tween::Fade(bgContent, 0, kHintFadeSeconds))
                      .SetLoops(-1);
}

}  // namespace tarsel
