/*
 * Shows one cell of a block at its offset from the first piece, remembers the board tile it is
 * aimed at, and throws the piece off the board at the end of a level. Setup places it within the
 * block; DoDrop relies on a tile having been set.
 */
#include "tiny/blocks/TinyBlockPiece.h"

#include "platform/random/Random.h"
#include "platform/ui/Image.h"
#include "puzzle/blocks/PieceFall.h"
#include "tiny/blocks/TinyBlock.h"
#include "tiny/blocks/TinyBlockManager.h"
#include "tiny/board/TinyTile.h"

namespace tarsel {
namespace {

// Bounds of the sideways drift before DoDrop gives it a sign.
constexpr int kLeastDrift = 75;
constexpr int kDriftLimit = 125;

}  // namespace

TARSEL_COMPONENT(TinyBlockPiece);

void TinyBlockPiece::Setup(int columnOffset, int rowOffset, int colorId) {
  offsetColumns = columnOffset;
  offsetRows = rowOffset;
  auto* image = GetComponent<Image>();
  image->SetSprite(TinyBlockManager::Instance().BlockpieceConfig().BlockpieceConfigDic.at(colorId));
  image->SetNativeSize();
  // Rows count downwards but local y grows upwards, so the row is negated: offset (1,2) lies at
  // (100,-200).
  Object()->SetLocalPosition(
      {columnOffset * TinyBlock::BlockPieceWidth, -rowOffset * TinyBlock::BlockPieceHeight});
}

void TinyBlockPiece::SetCastedTile(TinyTile* tile) { castedTile = tile; }

void TinyBlockPiece::DoDrop(int dividingColumn) {
  // The piece must have a tile. With dividing column 4, a piece in column 5 drifts by a positive
  // amount and one in column 4 by a negative amount.
  const int sign = castedTile->YCoordinate() > dividingColumn ? 1 : -1;
  StartPieceFall(*Object(), static_cast<float>(sign * Random::Range(kLeastDrift, kDriftLimit)));
}

}  // namespace tarsel
