#pragma once

#include <array>
#include <memory>
#include <vector>
#include "platform/scene/Component.h"
#include "puzzle/board/ClearableTileSet.h"
#include "puzzle/board/Tile.h"
#include "puzzle/record/BoardCells.h"

namespace tarsel {

class BlockPiece;
class IGameStrategy;

/// The grid of the play screen. Rows and columns count from 1.
/// Fields: tilePrefab, blockPiecePrefab, tilesContainer.
class Board final : public Component {
 public:
  static constexpr int rowCount = kBoardSide;
  static constexpr int columnCount = kBoardSide;
  static constexpr float TileSize = 90;
  static constexpr float Divide = 8;
  /// From one cell's centre to the next.
  static constexpr float TileRaycasterSize = TileSize + Divide;

  /// A fixed 9 x 9 pattern for trying things out; true is a filled cell.
  static const std::array<std::array<bool, 9>, 9> SimulationTiles;
  /// That pattern row after row, with true for an empty cell.
  static std::vector<bool> GenerateSimulateTile();

  /// Builds the cells from the mode's game record. The board must be cleared or new.
  void Setup(IGameStrategy& gameStrategy);
  /// Removes all cells.
  void Clear();

  const Prefab& BlockPiecePrefab() const { return blockPiecePrefab; }
  /// The cells at `CellIndex`; empty while the board is not set up.
  const std::vector<Ref<Tile>>& Tiles() const { return tiles; }
  /// The cell under a screen point, or null.
  Tile* FindTile(Vec2 worldPosition) const;
  /// Null outside the board.
  Tile* FindTile(int xCoordinate, int yCoordinate) const;
  std::shared_ptr<Row> FindRow(int rowNumber) const;
  std::shared_ptr<Column> FindColumn(int columnNumber) const;
  /// The row and the column through each of the cells, each line once.
  ClearableTileSets FindClearableSet(const std::vector<Tile*>& blockCastedTileSet) const;

  /// Snaps the piece into the cell and marks the cell filled.
  void FillTile(BlockPiece& blockPiece, Tile& tile);
  /// Fills the cell with a new piece, at rest.
  void FillTileWithNewPiece(Tile& tile);
  /// Destroys the cell's piece and marks the cell empty.
  void Clear(Tile& tile);
  /// Changes the cell and the game record together.
  void UpdateTileEmptyState(bool isEmpty, Tile& tile);
  void HighlightTileAsEmpty(Tile& tile) { tile.HighlightTileAsEmpty(); }
  void UnHighlightTile(Tile& tile) { tile.UnHighlightTile(); }

  ClearableTileSets Rows;
  ClearableTileSets Columns;
  /// All twenty lines, in whatever order the last deal shuffled them.
  ClearableTileSets AllClearableTileSet;

 private:
  void Bind(Fields& fields) override;
  bool NeedsFrames() const override { return false; }
  void BuildTiles();
  void BuildLines();
  void MarkChallengePieces(IGameStrategy& gameStrategy);

  Prefab tilePrefab;
  Prefab blockPiecePrefab;
  Ref<SceneObject> tilesContainer;
  std::vector<Ref<Tile>> tiles;
};

}  // namespace tarsel
