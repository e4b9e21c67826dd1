#pragma once

#include "core/Singleton.h"
#include "puzzle/board/ClearableTileSet.h"

namespace tarsel {

class Board;
class IGameStrategy;

class BoardManager : public Singleton<BoardManager> {
 public:
  /// Throws outside the play scene.
  Board& CurrentBoard() const;
  void InitializeBoard(IGameStrategy& gameStrategy);
  /// Whether every cell of the line is filled or lies under the dragged block.
  bool IsClearableTileFlagged(const ClearableTileSet& set) const;

  /// The lines that the dragged block would complete; the drop clears exactly these.
  ClearableTileSets TileSetsWillBeClear;
};

}  // namespace tarsel
