#include "puzzle/board/ClearableTileSet.h"

#include "puzzle/board/Tile.h"
#include "puzzle/deal/SmartFilterInfo.h"

namespace tarsel {

bool ClearableTileSet::CanClearWithOneLuckyBlock(SmartFilterInfo& smartFilterInfo) const {
  smartFilterInfo.Reset();
  for (const Ref<Tile>& tile : tiles) {
    if (tile->IsEmpty() && !smartFilterInfo.TryAdd(*tile)) {
      smartFilterInfo.Reset();
      return false;
    }
  }
  const auto freeCells = std::ssize(smartFilterInfo.EmptyTileSet);
  const bool isOneRun = freeCells == smartFilterInfo.RowSpan() + smartFilterInfo.ColumnSpan() + 1;
  // A line that puzzle pieces keep full has no free cell, and fails both tests.
  if (isOneRun || freeCells == 2) return true;
  smartFilterInfo.Reset();
  return false;
}

}  // namespace tarsel
