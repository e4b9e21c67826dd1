/*
 * Checks how level bytes become maps and tips, which levels are refused, how level numbers
 * resolve, what the shipped levels have in common, and which outline surrounds a set of filled
 * cells. The parsing tests feed hand-written byte lists, while the level tests go through
 * TinyGameMapManager. The outline is tested twice: the named pieces from InitTinyBoardSideData
 * against fixed lists, then the images of the instantiated pieces against WantedParts, which
 * derives the outline by a geometric rule of its own. Drawn supplies the grids for both.
 */
#include <fmt/format.h>

#include <boost/describe/enum_to_string.hpp>
#include <set>

#include "platform/resources/Resources.h"
#include "platform/ui/Image.h"
#include "support/GameTest.h"
#include "tiny/TinyBoardManager.h"
#include "tiny/board/TinyOutline.h"
#include "tiny/levels/TinyGameMapManager.h"
#include "tiny/levels/TinyLevelFiles.h"

namespace tarsel {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class TinyLevelsTest : public GameTest {};

TEST_F(TinyLevelsTest, ReadsRecordsAndIgnoresWhatIsCutOff) {
  // After the size, 2 rows by 3 columns, tiles come in threes of row, column and state. 1,2,1
  // fills index 1 * 3 + 2 = 5, state 25 leaves its cell at 0, the later 0,1,2 replaces 0,1,1, and
  // the final 1,1 lacks a state and is dropped.
  const auto map = ParseTinyMap(Bytes{2, 3, 1, 2, 1, 0, 0, 25, 0, 1, 1, 0, 1, 2, 1, 1},
                                Bytes{5, 2, 24, 0, 0, 20, 9, 1, 21, 6, 2, 24, 7, 7});
  EXPECT_THAT(map.gameTiles.Cells(), ElementsAre(0, 2, 0, 0, 0, 1));
  // Tray threes are x, y and 20 plus the block id, so 24 gives id 4 and 20 makes no block. Blocks
  // keep the order in which they first appear, which puts 4 before 1.
  ASSERT_EQ(map.gameBlocks.Entries().size(), 2u);
  EXPECT_EQ(map.gameBlocks.Entries()[0].id, 4);
  EXPECT_THAT(map.gameBlocks.CellsOf(4), ElementsAre(TinyCell{5, 2}, TinyCell{6, 2}));
  // One byte is too short for both sizes; the parser then gives an empty map and does not throw.
  EXPECT_EQ(ParseTinyMap(Bytes{7}, Bytes{}).row, 0);
  // Tips accept an id with or without the added 20, so 3 and 23 both belong to block 3.
  EXPECT_THAT(ParseTinyTips(Bytes{9, 9, 1, 2, 3, 4, 5, 23, 6}).CellsOf(3),
              ElementsAre(TinyCell{1, 2}, TinyCell{4, 5}));
}

TEST_F(TinyLevelsTest, RefusesLevelsThatCannotBeWon) {
  // Tiles name the row first, but tips name the column first: tips 0,0 and 1,0 cover tiles 0,0 and
  // 0,1.
  const Bytes tiles{2, 3, 0, 0, 1, 0, 1, 1}, tray{4, 4, 21, 5, 4, 21};
  const Bytes tips{2, 3, 0, 0, 21, 1, 0, 21};
  EXPECT_NO_THROW(CheckTinyLevel(ParseTinyMap(tiles, tray), ParseTinyTips(tips)));

  // Each problem text must occur in the exception's message, so rewording a message means changing
  // it here too. In the size case the last tip is cut off, which leaves block 1 with one tip cell
  // against two in the tray.
  const struct {
    const char* problem;
    Bytes tiles, tray, tips;
  } cases[] = {
      {"outside the grid", {2, 3, 2, 0, 1}, tray, tips},
      {"too small", {2}, tray, tips},
      {"too large", {17, 3, 0, 0, 1, 0, 1, 1}, tray, tips},
      {"no block", tiles, {4, 4}, tips},
      {"no colour", tiles, {4, 4, 29, 5, 4, 29}, {2, 3, 0, 0, 9, 1, 0, 9}},
      {"outside the tray", tiles, {21, 4, 21, 22, 4, 21}, tips},
      {"differ in size", tiles, tray, {2, 3, 0, 0, 21, 1, 0}},
      {"differ in shape", tiles, {4, 4, 21, 4, 5, 21}, tips},
      {"not a free cell", tiles, tray, {2, 3, 200, 0, 21, 201, 0, 21}},
      {"do not cover", {2, 3, 0, 0, 1, 0, 1, 1, 1, 1, 1}, tray, tips},
  };
  for (const auto& bad : cases) {
    // Parsing runs inside the lambda, so the refusal may come from the parser or from
    // CheckTinyLevel.
    EXPECT_THAT([&] { CheckTinyLevel(ParseTinyMap(bad.tiles, bad.tray), ParseTinyTips(bad.tips)); },
                ThrowsMessage<std::exception>(HasSubstr(bad.problem)));
  }
}

TEST_F(TinyLevelsTest, LevelNumbersWrapAndGoThroughTheTable) {
  Resources::Override("CSV/tinyLevelReflectionMap", "LevelId,PngId\nLevel,Drawing\n2,9\n");
  auto& levels = TinyGameMapManager::Instance();
  EXPECT_EQ(levels.GetMapBorderNameByLevelId(61), "TinyGameMap1");
  EXPECT_EQ(levels.GetMapBorderNameByLevelId(0), "TinyGameMap60");
  // With 60 levels, 62 wraps to 2, which the table sends to 9. Level 9 has no row and keeps its
  // number. Equal addresses show that both ids give the same map object.
  EXPECT_EQ(&levels.GetTinyGameMapModelByLevelId(62), &levels.GetTinyGameMapModelByLevelId(9));
  // The current level becomes 1 here, not 55 by wrapping, and the id -1 below stands for the
  // current level.
  levels.SetCurrentLevelId(-5);
  EXPECT_EQ(&levels.GetTinyGameMapTipsByLevelId(-1), &levels.GetTinyGameMapTipsByLevelId(1));
}

TEST_F(TinyLevelsTest, ShippedLevelsDifferRiseAndKeepTheirBlocksApart) {
  auto& levels = TinyGameMapManager::Instance();
  ASSERT_EQ(levels.TotalLevelCount(), 60);
  std::set<std::vector<int>> pictures;
  std::vector<size_t> blockCounts;
  for (int id = 1; id <= levels.TotalLevelCount(); ++id) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(levels.IsPlayable(id));
    const TinyGameMapData& map = levels.GetTinyGameMapModelByLevelId(id);
    EXPECT_TRUE(map.row % 2 == 0 && map.col % 2 == 1);
    // The insertion fails for a repeated picture. The key is the cells alone, without the grid
    // size.
    EXPECT_TRUE(pictures.insert(map.gameTiles.Cells()).second);
    blockCounts.push_back(map.gameBlocks.Entries().size());

    std::map<TinyCell, int> tray;
    for (const auto& block : map.gameBlocks.Entries()) {
      for (const TinyCell cell : block.cells) {
        // Walks the cell and its eight neighbours: 0 is the offset (-1, -1), 4 the cell itself, 8
        // the offset (1, 1). Blocks may therefore not touch even diagonally. Looking at earlier
        // cells is enough, because being neighbours is mutual.
        for (int near = 0; near < 9; ++near) {
          const auto other = tray.find({cell.x + near % 3 - 1, cell.y + near / 3 - 1});
          ASSERT_TRUE(other == tray.end() || other->second == block.id);
        }
        tray[cell] = block.id;
      }
    }
  }
  EXPECT_TRUE(std::ranges::is_sorted(blockCounts));
  // In a sorted list the ends are the smallest and the largest count.
  EXPECT_EQ(blockCounts.front(), 3u);
  EXPECT_EQ(blockCounts.back(), 8u);
}

/// '#' is a filled cell.
Grid<TinyTileItemData> Drawn(const std::vector<std::string>& rows) {
  // Needs at least one row, and rows as long as the first.
  Grid<TinyTileItemData> tiles(std::ssize(rows), std::ssize(rows[0]));
  for (int row = 0; row < tiles.Rows(); ++row) {
    for (int column = 0; column < tiles.Columns(); ++column) {
      if (rows[row][column] != '#') continue;
      // The y axis points up, so lower rows have a smaller y: row 1, column 2 lies at (200, -100).
      tiles.At(row, column) = {TinyCellState::Lock, {column * 100.f, row * -100.f}};
    }
  }
  return tiles;
}

TEST_F(TinyLevelsTest, OutlinePiecesComeInDrawingOrder) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"...", "...", "..."}, ""},
      {{"...", ".#.", "..."}, "11:left_up_1 11:right_up_1 11:left_down_1 11:right_down_1 "},
      {{"##", "##"}, "00:left_up_1 01:right_up_1 10:left_down_1 11:right_down_1 "},
      {{"###", "###", "###"},
       "01:up_1 21:down_1 10:left_1 12:right_1 00:left_up_1 02:right_up_1 20:left_down_1 "
       "22:right_down_1 "},
      {{"#.#", ".#.", "..."},
       "11:left_down_2 11:right_down_2 11:up_4 00:left_up_1 00:right_up_3 00:left_down_3 "
       "02:left_up_3 02:right_up_1 02:right_down_3 "},
      {{"..", "##", "#."},
       "10:left_up_1 10:up_1 11:right_up_1 11:up_1 11:right_down_3 11:down_2 20:left_down_1 "
       "20:right_down_2 20:right_2 "},
  };
  for (const auto& [drawing, expected] : cases) {
    std::string pieces;
    for (const auto& [cell, name] : InitTinyBoardSideData(Drawn(drawing))) {
      // The x of the cell is its row and y its column, so "01:up_1" belongs to row 0, column 1.
      // Joining the names makes their order part of the test.
      pieces += fmt::format("{}{}:{} ", cell.x, cell.y, boost::describe::enum_to_string(name, ""));
    }
    EXPECT_EQ(pieces, expected);
  }
}

/// The parts that the outline of a grid calls for, as "x y sprite".
std::set<std::string> WantedParts(const Grid<TinyTileItemData>& tiles) {
  // Undoes the placing in Drawn: (2, -1) is row 1, column 2. Places outside the grid count as
  // unfilled.
  const auto isFilled = [&](Vec2 at) {
    const int row = -at.y, column = at.x;
    return tiles.Contains(row, column) && tiles.At(row, column).TileType != TinyCellState::Empty;
  };
  const char* const cuts[] = {"", "_cut_start", "_cut_end", "_cut_both"};
  std::set<std::string> parts;
  const auto want = [&](Vec2 cell, Vec2 offset, const std::string& sprite) {
    const Vec2 at = cell * 100 + offset * 57;
    parts.insert(fmt::format("{} {} Sprites/Tiny/outline_{}", int(at.x), int(at.y), sprite));
  };
  for (const TinyTileItemData& tile : tiles.Cells()) {
    if (tile.TileType == TinyCellState::Empty) continue;
    const Vec2 cell = tile.localPosition / 100;
    for (const Vec2 out : {Vec2{0, 1}, Vec2{1, 0}, Vec2{0, -1}, Vec2{-1, 0}}) {
      if (isFilled(cell + out)) continue;
      // A quarter turn to the right: up (0, 1) becomes right (1, 0). Each side thus runs from its
      // start to its end clockwise around the cell.
      const Vec2 clockwise{out.y, -out.x};
      const bool turnsAtEnd = isFilled(cell + out + clockwise);
      // A filled diagonal neighbour cuts the side at that end. For the upper side, a filled cell
      // up left adds 1 and gives "_cut_start", one up right adds 2 and gives "_cut_end", and both
      // give 3, "_cut_both".
      want(cell, out,
           std::string("side") + cuts[isFilled(cell + out - clockwise) + 2 * turnsAtEnd]);
      // A corner belongs to the side that ends there, so it is asked for once per cell. It needs
      // the diagonal cell and the next cell clockwise to be unfilled.
      if (!turnsAtEnd && !isFilled(cell + clockwise)) want(cell, out + clockwise, "corner");
    }
  }
  return parts;
}

TEST_F(TinyLevelsTest, OutlineTemplatesCloseAroundEveryNeighbourhood) {
  // The nine bits cover all 512 fillings of a 3 by 3 grid. Bit 4 is the middle cell, so 17 fills
  // the top left cell and the middle.
  for (int filled = 0; filled < 1 << 9; ++filled) {
    std::vector<std::string> drawing(3, "...");
    for (int cell = 0; cell < 9; ++cell) {
      if (filled >> cell & 1) drawing[cell / 3][cell % 3] = '#';
    }
    SceneObject* layer = SceneObject::Create("outline");
    TinyBoardManager::Instance().InitTinyBoardSideBlock(Drawn(drawing), layer);
    std::set<std::string> parts;
    for (const Image* part : layer->GetComponentsInChildren<Image>()) {
      // Measured from the layer, since WantedParts knows nothing of where the layer lies.
      const Vec2 at = part->Object()->Position() - layer->Position();
      parts.insert(fmt::format("{} {} {}", int(at.x), int(at.y), part->Sprite().Path()));
    }
    ASSERT_EQ(parts, WantedParts(Drawn(drawing))) << testing::PrintToString(drawing);
    Destroy(layer);
    Frames();
  }
}

}  // namespace
}  // namespace tarsel
