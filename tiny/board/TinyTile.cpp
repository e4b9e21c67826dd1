/*
 * Keeps the four images of a board cell in step with its state. `Setup` shows the background and
 * the lock by cell kind, the highlight pair switches the drag mark, and the tip pair starts and
 * ends a blink whose tween is also the record that a tip is on.
 */
#include "tiny/board/TinyTile.h"

#include "platform/ui/Image.h"
#include "tiny/blocks/TinyBlockManager.h"

namespace tarsel {
namespace {

constexpr float kBlinkAlpha = 0.5f;
constexpr float kBlinkFadeSeconds = 1;

const Sprite& PieceSprite(int colorId) {
  return TinyBlockManager::Instance().BlockpieceConfig().BlockpieceConfigDic.at(colorId);
}

}  // namespace

TARSEL_COMPONENT(TinyTile);

void TinyTile::Bind(Fields& fields) {
  fields.Bind("bgContent", bgContent);
  fields.Bind("hintImage", hintImage);
  fields.Bind("lockImage", lockImage);
  fields.Bind("tipsImage", tipsImage);
}

void TinyTile::Setup(TinyCellState state) {
  tileType = state;
  bgContent->SetEnabled(state == TinyCellState::GameArea || state == TinyCellState::Lock);
  lockImage->SetEnabled(state == TinyCellState::Lock);
}

void TinyTile::ClearTinyTile() { Destroy(Object()); }

void TinyTile::SetCoordinates(int row, int column) {
  xCoordinate = row;
  yCoordinate = column;
}

void TinyTile::SetBgImageByColorId(int colorId) { bgContent->SetSprite(PieceSprite(colorId)); }

void TinyTile::HighlightTileAsEmpty() { hintImage->SetEnabled(true); }

void TinyTile::UnHighlightTile() { hintImage->SetEnabled(false); }

void TinyTile::ShowTileTips(int hintColorId) {
  // A tip that is already blinking keeps its colour; showing another one needs `CloseTileTips`
  // first.
  if (IsBlinking()) return;
  tipsImage->SetEnabled(true);
  tipsImage->SetSprite(PieceSprite(hintColorId));
  tipsImage->SetAlpha(kBlinkAlpha);
  // Fades from 0.5 to 0 and back to 0.5, so each loop starts at the alpha where the last one
  // ended.
  sequence = Tween::Sequence(this)
                 .Append(Tween::Fade(tipsImage.Get(), 0, kBlinkFadeSeconds))
                 .Append(Tween::Fade(tipsImage.Get(), kBlinkAlpha, kBlinkFadeSeconds))
                 .SetLoops(-1);
}

void TinyTile::CloseTileTips() {
  sequence.Kill();
  // Killing the tween leaves the alpha wherever the fade had got to.
  tipsImage->SetAlpha(1);
  tipsImage->SetEnabled(false);
}

}  // namespace tarsel
