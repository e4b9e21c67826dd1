/*
 * Lays out the tiles, groups them into rows and columns, and records which are free. The steps of
 * Setup depend on their order: lines are gathered from the tiles, pieces fill the cells that the
 * occupancy marks false, and challenge marks need those pieces. Filling or clearing a tile ends in
 * UpdateTileEmptyState, so the tile's flag and the occupancy in the game data change together. In
 * the occupancy, true means free.
 */
#include "puzzle/board/Board.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include "meta/daily/ChallengeData.h"
#include "platform/base/Log.h"
#include "puzzle/blocks/Block.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "puzzle/modes/HelpManager.h"
#include "puzzle/modes/IChallengeDataProvider.h"

namespace tarsel {
namespace {

constexpr int kHalfSide = kBoardSide / 2;
constexpr float kMiddle = kHalfSide + 0.5f;

/// The preset pieces of a daily challenge; none in any other mode.
std::vector<std::shared_ptr<ChallengeBlockPiece>> PuzzlePieces(IGameStrategy& gameStrategy) {
  auto* challenge = dynamic_cast<IChallengeDataProvider*>(&gameStrategy);
  if (!challenge) return {};
  return challenge->GetChallengeData().ChallengeBlockPieces;
}

const std::vector<bool>& PrepareOccupancy(IGameStrategy& gameStrategy) {
  auto& occupancy = gameStrategy.GetGameData().Tiles;
  // Help mode replaces the occupancy at each setup. In other modes a stored one is kept, and only
  // a missing one is built: all free except the puzzle's cells.
  if (gameStrategy.StrategyMode() == StrategyMode::Help) {
    occupancy = HelpManager::Instance().GetTileDataForHelpMode();
  } else if (!occupancy) {
    occupancy.emplace(kBoardCellCount, true);
    for (const auto& piece : PuzzlePieces(gameStrategy)) {
      occupancy->at(CellIndex(piece->CoordinateX, piece->CoordinateY)) = false;
    }
  }
  return *occupancy;
}

template <class Line>
std::shared_ptr<Line> FindLine(const std::vector<Ref<Tile>>& tiles, int number,
                               int (Tile::*coordinate)() const) {
  std::vector<Ref<Tile>> cells;
  // Tiles are stored row after row and the copy keeps that order, so a row runs left to right and
  // a column top to bottom.
  std::ranges::copy_if(tiles, std::back_inserter(cells),
                       [&](const Ref<Tile>& tile) { return (*tile.*coordinate)() == number; });
  return std::make_shared<Line>(number, std::move(cells));
}

}  // namespace

TARSEL_COMPONENT(Board);

const std::array<std::array<bool, 9>, 9> Board::SimulationTiles = {{
    {1, 1, 1, 1, 0, 1, 1, 1, 1},
    {1, 0, 0, 0, 0, 0, 0, 0, 1},
    {1, 0, 1, 1, 0, 1, 1, 0, 1},
    {1, 0, 1, 0, 0, 0, 1, 0, 1},
    {0, 0, 0, 0, 1, 0, 0, 0, 0},
    {1, 0, 1, 0, 0, 0, 1, 0, 1},
    {1, 0, 1, 1, 0, 1, 1, 0, 1},
    {1, 0, 0, 0, 0, 0, 0, 0, 1},
    {1, 1, 1, 1, 0, 1, 1, 1, 1},
}};

std::vector<bool> Board::GenerateSimulateTile() {
  std::vector<bool> occupancy;
  for (const auto& row : SimulationTiles) {
    // The table marks filled cells with 1, the occupancy marks free ones with true, hence the
    // negation.
    for (const bool filled : row) occupancy.push_back(!filled);
  }
  return occupancy;
}

void Board::Bind(Fields& fields) {
  fields.Bind("tilePrefab", tilePrefab);
  fields.Bind("blockPiecePrefab", blockPiecePrefab);
  fields.Bind("tilesContainer", tilesContainer);
}

void Board::Setup(IGameStrategy& gameStrategy) {
  BuildTiles();
  BuildLines();
  const std::vector<bool>& occupancy = PrepareOccupancy(gameStrategy);
  for (int index = 0; index < kBoardCellCount; ++index) {
    // Filling writes false where false was just read, so the loop is not disturbed even when both
    // are the same vector.
    if (!occupancy.at(index)) FillTileWithNewPiece(*tiles[index]);
  }
  MarkChallengePieces(gameStrategy);
}

void Board::BuildTiles() {
  tiles.clear();
  for (int row = 1; row <= rowCount; ++row) {
    for (int column = 1; column <= columnCount; ++column) {
      Tile* tile = tilePrefab.Instantiate<Tile>(tilesContainer);
      // With a side of 8 the middle is 4.5, so row 1, column 1 lies at (-3.5, 3.5) cells: the top
      // left, as y points up.
      tile->Object()->SetLocalPosition(Vec2{column - kMiddle, kMiddle - row} * TileRaycasterSize);
      tile->Object()->SetName(fmt::format("({},{})", row, column));
      tile->xCoordinate = row;
      tile->yCoordinate = column;
      tiles.emplace_back(tile);
    }
  }
}

void Board::BuildLines() {
  Columns.clear();
  Rows.clear();
  for (int column = 1; column <= columnCount; ++column) Columns.push_back(FindColumn(column));
  for (int row = 1; row <= rowCount; ++row) Rows.push_back(FindRow(row));
  // This list shares its line objects with Columns and Rows, columns first.
  AllClearableTileSet = Columns;
  AllClearableTileSet.insert(AllClearableTileSet.end(), Rows.begin(), Rows.end());
}

void Board::MarkChallengePieces(IGameStrategy& gameStrategy) {
  for (const auto& record : PuzzlePieces(gameStrategy)) {
    if (record->RequirementOfClearTimes < 2) continue;
    const Tile* tile = FindTile(record->CoordinateX, record->CoordinateY);
    // With a stored occupancy the cell may be free already; its record is then passed over.
    BlockPiece* piece = tile ? tile->BlockPieceChild() : nullptr;
    if (piece) piece->MarkAsChallengePiece(record);
  }
}

void Board::Clear() {
  for (const Ref<Tile>& tile : tiles) {
    // The number label is not a child of the piece, so it must be removed before the tile and its
    // piece go.
    if (BlockPiece* piece = tile->BlockPieceChild()) piece->Clear();
    Destroy(tile->Object());
  }
  tiles.clear();
}

Tile* Board::FindTile(Vec2 worldPosition) const {
  const Vec2 cells = tilesContainer->WorldToLocal(worldPosition) / TileRaycasterSize;
  if (std::abs(cells.x) > kHalfSide || std::abs(cells.y) > kHalfSide) return nullptr;
  // With a side of 8, (-3.5, 3.5) gives row 4 - 3 = 1 and column 4 - 3 = 1. A point exactly on the
  // top or left edge gives 0, a number that no tile has.
  return FindTile(kHalfSide - static_cast<int>(std::floor(cells.y)),
                  kHalfSide + static_cast<int>(std::ceil(cells.x)));
}

Tile* Board::FindTile(int xCoordinate, int yCoordinate) const {
  if (tiles.empty()) {
    Log::Error("Null Tiles.");
    return nullptr;
  }
  if (!IsOnBoard(xCoordinate, yCoordinate)) return nullptr;
  return tiles[CellIndex(xCoordinate, yCoordinate)];
}

std::shared_ptr<Row> Board::FindRow(int rowNumber) const {
  return FindLine<Row>(tiles, rowNumber, &Tile::XCoordinate);
}

std::shared_ptr<Column> Board::FindColumn(int columnNumber) const {
  return FindLine<Column>(tiles, columnNumber, &Tile::YCoordinate);
}

ClearableTileSets Board::FindClearableSet(const std::vector<Tile*>& blockCastedTileSet) const {
  ClearableTileSets lines;
  const auto addOnce = [&lines](const std::shared_ptr<ClearableTileSet>& line) {
    // Lines are compared by pointer, which works because Rows and Columns hold one object for each
    // line. Three tiles side by side give 4 lines, one row and three columns, whether or not those
    // are full.
    if (std::ranges::count(lines, line) == 0) lines.push_back(line);
  };
  for (const Tile* tile : blockCastedTileSet) {
    addOnce(Rows.at(tile->XCoordinate() - 1));
    addOnce(Columns.at(tile->YCoordinate() - 1));
  }
  return lines;
}

void Board::FillTile(BlockPiece& blockPiece, Tile& tile) {
  // The cast comes first, because SetParentAsCastedTile takes the tile from the piece.
  blockPiece.SetCastedTile(&tile);
  blockPiece.SetParentAsCastedTile();
  UpdateTileEmptyState(false, tile);
}

void Board::FillTileWithNewPiece(Tile& tile) {
  BlockPiece* piece = blockPiecePrefab.Instantiate<BlockPiece>(tile.Object());
  piece->XCoordinateOfTile = tile.XCoordinate();
  piece->YCoordinateOfTile = tile.YCoordinate();
  // The piece is put at once where the snap of a dropped piece would end, without a tween.
  piece->Object()->SetLocalPosition(Block::InTileLocalPosition);
  piece->Object()->SetScale(Block::InTileScaleFactor);
  piece->SetBlockPieceState(BlockPiece::PieceState::InTile);
  UpdateTileEmptyState(false, tile);
}

void Board::Clear(Tile& tile) {
  if (const BlockPiece* piece = tile.BlockPieceChild()) Destroy(piece->Object());
  UpdateTileEmptyState(true, tile);
}

void Board::UpdateTileEmptyState(bool isEmpty, Tile& tile) {
  tile.isEmpty = isEmpty;
  auto& occupancy = GameplayManager::Instance().GameData().Tiles;
  // Without an occupancy in the game data, only the tile's own flag changes.
  if (occupancy) occupancy->at(CellIndex(tile.XCoordinate(), tile.YCoordinate())) = isEmpty;
}

}  // namespace tarsel
