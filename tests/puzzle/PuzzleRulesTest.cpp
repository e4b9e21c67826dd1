/*
 * Checks the rules behind the puzzle without dragging blocks: the shape catalogue, the test for
 * broken saves, scoring, dealing and the filters that pick a block for a given board. Fixed tables
 * cover the limits, while random rules are drawn many times and judged by what may or may not
 * occur. The board tests start a game first, because the code under test reads the current board
 * and game record from singletons. They then lay out a PlainBoard with OccupyBoard, and some
 * compare the answer with a search of all placements.
 */
#include <algorithm>
#include <set>
#include "core/data/DataManager.h"
#include "core/store/CommonDataManager.h"
#include "platform/json/Json.h"
#include "platform/random/Random.h"
#include "puzzle/blocks/BlockManager.h"
#include "puzzle/board/Board.h"
#include "puzzle/board/BoardManager.h"
#include "puzzle/catalogue/BlockInformations.h"
#include "puzzle/catalogue/BlockTypeOperation.h"
#include "puzzle/deal/SmartFilterInfo.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "puzzle/record/GameDataCheck.h"
#include "puzzle/score/ScoreManager.h"
#include "support/GameTest.h"
#include "support/PuzzleMoves.h"

namespace tarsel {
namespace {

using testing::ElementsAre;
using Level = DataManager::PoolLevel;
using enum DataManager::PoolLevel;

// The cast checks nothing, so a number without a shape passes through and has to be caught by the
// code under test.
BlockType Shape(int value) { return static_cast<BlockType>(value); }

std::vector<BlockType> Types(const std::vector<int>& values) {
  std::vector<BlockType> types;
  for (const int value : values) types.push_back(Shape(value));
  return types;
}

std::vector<BlockType> AllTypes() {
  std::vector<BlockType> types;
  // Walks the enumerators by reflection, in the order of their description, so a new shape is
  // tested without a change here as long as the description lists it.
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<BlockType>>(
      [&](auto entry) { types.push_back(entry.value); });
  return types;
}

// Equal weights give the listed types equal odds, so a type missing from many deals points to a
// rule and not to its weight.
BlockPool EvenPool(const std::vector<int>& types) {
  BlockPool pool;
  for (const int type : types) pool.BlockTypeWeightObjs.push_back({Shape(type), 1});
  return pool;
}

TEST(CatalogueTest, EveryShapeAgreesWithItsNumberAndTurnsIntoItsSuccessor) {
  ASSERT_EQ(AllTypes().size(), 52u);
  EXPECT_EQ(std::ranges::count_if(AllTypes(), BlockInformations::IsCounted), 19);
  std::vector<int> symmetric;
  for (const BlockType type : AllTypes()) {
    SCOPED_TRACE(static_cast<int>(type));
    const BlockGrid& grid = BlockInformations::GetChildPositionData(type);
    // The hundreds of a number give the cell count: 419 has four cells.
    EXPECT_EQ(std::ssize(grid.Cells()), static_cast<int>(type) / 100);
    if (!BlockInformations::CanRotateBlockType(type)) symmetric.push_back(static_cast<int>(type));

    // A shape that cannot be turned stands in as its own successor, so the check below also proves
    // that it looks the same after a turn.
    const BlockType next = BlockInformations::TryGetRotateBlockType(type).value_or(type);
    const BlockGrid& turned = BlockInformations::GetChildPositionData(next);
    // A clockwise quarter turn moves (row, column) to (column, rows - 1 - row). For the one-row
    // block 201, cell (0,1) goes to (1,0), which makes it upright.
    for (const BlockGrid::Cell cell : grid.Cells())
      EXPECT_TRUE(turned.At(cell.column, grid.Rows() - 1 - cell.row));
    EXPECT_TRUE(BlockTypeOperation::IsSameShape(type, next));
    EXPECT_EQ(BlockInformations::IsCounted(next), BlockInformations::IsCounted(type));
  }
  EXPECT_THAT(symmetric, ElementsAre(101, 419, 513, 901));
  EXPECT_FALSE(BlockTypeOperation::IsSameShape(Shape(203), Shape(307)));
  EXPECT_THROW(BlockInformations::GetBlockTypePiecesCount(Shape(404)), std::out_of_range);
}

TEST(GameDataTest, ImpossibleSavedGamesAreRecognised) {
  // Missing or null parts are sound, and an empty holder may carry a meaningless block number.
  // Faults are an occupied holder with such a number, a holder whose id is not 0, a tile list of
  // the wrong length, an empty slot list, repeated slot ids, and a snapshot slot above 3.
  const std::pair<const char*, bool> cases[] = {
      {R"({})", true},
      {R"({"Tiles":null,"Slots":null,"HolderSlot":null})", true},
      {R"({"HolderSlot":{"Id":0,"IsEmpty":true,"Block":7}})", true},
      {R"({"HolderSlot":{"Id":0,"IsEmpty":false,"Block":7}})", false},
      {R"({"HolderSlot":{"Id":2,"IsEmpty":true}})", false},
      {R"({"Tiles":[true,false]})", false},
      {R"({"GameplayState":9})", false},
      {R"({"Slots":[]})", false},
      {R"({"Slots":[{"Id":1,"Block":101},{"Id":2,"Block":404},{"Id":3,"IsEmpty":true}]})", true},
      {R"({"Slots":[{"Id":1,"Block":101},{"Id":1,"Block":101},{"Id":3,"Block":101}]})", false},
      {R"({"Slots":[{"Id":1,"Block":101},{"Id":2,"Block":102},{"Id":3,"Block":101}]})", false},
      {R"({"SnapShotItemDataList":[{"DroppedBlockType":101,"SlotIndex":3}]})", true},
      {R"({"SnapShotItemDataList":[{"DroppedBlockType":101,"SlotIndex":4}]})", false},
      {R"({"SnapShotItemDataList":[{"DroppedBlockType":101,"DropClearTileSet":[{}]}]})", false},
  };
  for (const auto& [json, isSound] : cases) {
    // A returned fault means the save is unsound, hence the negation.
    EXPECT_EQ(!FindGameDataFault(FromJson<GameData>(json)), isSound) << json;
  }
}

TEST(GameDataTest, RemembersTheLastThreeDeals) {
  GameData game;
  // The fourth deal pushes out the 10, and the sum follows: 12 + 8 + 11 = 31.
  for (const int cells : {10, 12, 8, 11}) game.OnSpawnBlock(cells);
  EXPECT_THAT(game.latestPiecesCount, ElementsAre(12, 8, 11));
  EXPECT_EQ(game.latestThreeTimesPiecesCount, 31);
}

TEST(ScoringTest, PointsAndRanges) {
  // The index is the number of lines cleared by a block of three cells. Without a line just the
  // cells count; one line adds 10 and two add 20, and from three lines on the bonus grows faster.
  const int points[] = {3, 13, 23, 66, 129, 212};
  for (int lines = 0; lines < std::ssize(points); ++lines)
    EXPECT_EQ(ScoreManager::PointsOfDrop(lines, 3), points[lines]);
  // A limit belongs to the range it opens: 99 is still in the first, 100 is in the second, and
  // 10000 falls in the open-ended last one.
  const std::pair<int, const char*> ranges[] = {{99, "0-100"},
                                                {100, "100-300"},
                                                {1499, "1000-1500"},
                                                {9999, "5000-10000"},
                                                {10000, ">=10000"}};
  for (const auto& [score, text] : ranges) EXPECT_EQ(ScoreManager::ScoreRangeText(score), text);
}

class DealTest : public GameTest {};

TEST_F(DealTest, TheRestOfASetAvoidsRepeatsAndHeavyHands) {
  const BlockPool pool = EvenPool({101, 301, 419, 501, 901});
  std::set<BlockType> thirds;
  for (int i = 0; i < 1000; ++i) {
    // The set begins with the given 419 and the same type is parked, so neither of the two dealt
    // blocks may repeat it. A count of one is the given block itself.
    const auto parked = DataManager::CompleteSet(pool, Shape(419), {}, Shape(419));
    EXPECT_EQ(std::ranges::count(parked, Shape(419)), 1);
    EXPECT_LE(std::ranges::count(DataManager::CompleteSet(pool, std::nullopt, {}, Shape(301)),
                                 Shape(301)),
              1);

    // The third block depends on the second. In this pool a second block of 419 or above rules out
    // 501 and 901. If the second repeats one of the two listed types, the third may be neither of
    // them; after a second 501 that leaves 301 and 419.
    const auto set = DataManager::CompleteSet(pool, Shape(501), Types({501, 101}), std::nullopt);
    if (set[1] >= Shape(419)) EXPECT_LT(set[2], Shape(501));
    if (set[1] == Shape(101) || set[1] == Shape(501))
      EXPECT_THAT(Types({501, 101}), testing::Not(testing::Contains(set[2])));
    thirds.insert(set[2]);
  }
  // All five types still turn up in third place, so the limits hold just under their conditions
  // and do not ban a type outright.
  EXPECT_EQ(thirds.size(), 5u);
  // When the pool offers nothing else, the avoidance gives way and repeats are dealt.
  EXPECT_EQ(DataManager::CompleteSet(EvenPool({901}), std::nullopt, {}, Shape(901)),
            Types({901, 901, 901}));
}

TEST_F(DealTest, TheBotsGamesGetShorterFromPoolToPool) {
  // An odd number of games makes the median the length of a real game.
  constexpr int kGames = 11;
  int kinderMedian = std::numeric_limits<int>::max();
  for (const Level level : {Level1, Level2, Level3, Level4, Level5}) {
    const BlockPool& pool = *DataManager::Instance().GetPoolConfigByLevel(level);
    std::set<BlockType> dealt;
    for (const BlockType type : DataManager::ExpandPool(pool, false)) dealt.insert(type);
    EXPECT_EQ(std::ranges::count_if(dealt, BlockInformations::IsCounted), 19);
    // Nineteen types are dealt and nineteen of them are counted ones, so a pool contains exactly
    // the counted shapes.
    EXPECT_EQ(dealt.size(), 19u);
    // The middle pools lie too close together for so few games.
    if (level == Level2 || level == Level4) continue;

    const int median = GreedyBot::MedianGameLength(pool, kGames);
    EXPECT_LT(median, kinderMedian);
    kinderMedian = median;
  }
}

TEST_F(DealTest, AMissingPoolIsReportedAndDealsNothing) {
  // An empty override makes the resource look absent. The caller must get a null pointer and the
  // log must name the file.
  Resources::Override("Configs/Level2_BlockPool", std::nullopt);
  EXPECT_EQ(DataManager::Instance().GetPoolConfigByLevel(Level2), nullptr);
  EXPECT_TRUE(Logged("Level2_BlockPool"));
}

class BoardRulesTest : public GameTest {
 protected:
  void SetUp() override { StartNormalGame(*this); }

  static Board& Cells() { return BoardManager::Instance().CurrentBoard(); }
  static GameData& Game() { return GameplayManager::Instance().GameData(); }

  /// The most lines that one placement completes; -1 when the block fits nowhere.
  static int MostLines(const PlainBoard& board, BlockType type) {
    int most = -1;
    for (int row = 1; row <= kBoardSide; ++row) {
      for (int column = 1; column <= kBoardSide; ++column) {
        // Each trial is placed on a copy, so one placement cannot affect the next. A placement
        // that completes nothing gives 0, which keeps it apart from the -1 for no place at all.
        if (board.Fits(type, row, column))
          most = std::max(most, PlainBoard(board).Place(type, row, column));
      }
    }
    return most;
  }
};

TEST_F(BoardRulesTest, PointsOnABorderBelongToTheCellLeftOrAbove) {
  // Cells are 98 units wide, y points up and (0,0) is the corner where four cells meet. A point on
  // a border goes to the left or upper cell, so the right and bottom edges still hit the board.
  // The left and top edges have no such neighbour and give no tile.
  const std::pair<Vec2, const char*> cases[] = {
      {{0, 0}, "(5,5)"},   {{0.01f, 0}, "(5,6)"}, {{0, -0.01f}, "(6,5)"}, {{490, -490}, "(10,10)"},
      {{-490, 0}, "none"}, {{0, 490}, "none"},    {{491, 0}, "none"}};
  SceneObject* container = Find("tilesContainer");
  // Moved away from the origin so that a lookup that ignores the container's position would fail.
  container->SetPosition({540, 1000});
  for (const auto& [local, name] : cases) {
    const Tile* tile = Cells().FindTile(container->LocalToWorld(local));
    EXPECT_EQ(tile ? tile->Object()->Name() : "none", name);
  }
}

TEST_F(BoardRulesTest, FitsTellNowhereFromOnePlaceAndFromMany) {
  using Fit = BlockManager::FitsToBoardInfo;
  const BlockManager& blocks = BlockManager::Instance();
  EXPECT_EQ(blocks.GetFitsToBoardInfo(Shape(901)), (Fit{true, false, {0, 0}}));

  // Here true marks a free cell, so the board is full except for a 3 by 3 hole.
  std::vector<bool> emptyCells(kBoardCellCount, false);
  for (int row = 7; row <= 9; ++row) {
    for (int column = 8; column <= 10; ++column) emptyCells[CellIndex(row, column)] = true;
  }
  OccupyBoard(PlainBoard(emptyCells));
  // The place is counted from zero, so a hole starting at row 7 and column 8 is reported as {6,
  // 7}. With several places, as for the 2 by 2 block in the same hole, the position stays at zero.
  EXPECT_EQ(blocks.GetFitsToBoardInfo(Shape(901)), (Fit{true, true, {6, 7}}));
  EXPECT_EQ(blocks.GetFitsToBoardInfo(Shape(419)), (Fit{true, false, {0, 0}}));
  EXPECT_EQ(blocks.GetFitsToBoardInfo(Shape(401)), std::nullopt);
}

TEST_F(BoardRulesTest, OnlyAShortRunOrTwoNearCellsLetOneBlockCompleteALine) {
  // The free cells must form one run of at most five, or be exactly two cells at most four columns
  // apart. Gaps at columns 2 and 6 pass, gaps at 2 and 7 do not, and neither does a row that is
  // already full.
  const std::pair<const char*, bool> cases[] = {
      {"###...####", true},  {"##.#.#####", true},  {"##.#..####", false},
      {"#.###.####", true},  {"#.####.###", false}, {"#####.....", true},
      {"####......", false}, {"#########.", true},  {"##########", false}};
  for (const auto& [row, passes] : cases) {
    OccupyBoard(PlainBoard::FromPicture(row));
    SmartFilterInfo info;
    EXPECT_EQ(Cells().Rows[0]->CanClearWithOneLuckyBlock(info), passes) << row;
    // The free cells are handed out just when the row passes, so a rejected row leaves the info
    // empty.
    EXPECT_EQ(info.EmptyTileSet.empty(), !passes) << row;
  }
}

TEST_F(BoardRulesTest, EachRuleFindsABlockExactlyWhenTryingEveryPlaceDoes) {
  std::vector<BlockType> dealt = AllTypes();
  std::erase_if(dealt, std::not_fn(BlockInformations::IsCounted));
  // The fixed seed repeats the same boards in each run, which makes a failure reproducible.
  RandomGenerator random(6);
  int doubleClears = 0;
  for (int round = 0; round < 120; ++round) {
    // The second argument climbs from 55 in the first round to 84 in the last, so the rules meet
    // both roomy and crowded boards.
    const PlainBoard board = PlainBoard::Scattered(random, 55 + round / 4);
    OccupyBoard(board);
    for (const BlockType type : dealt) {
      SCOPED_TRACE(board.Picture() + " with " + std::to_string(static_cast<int>(type)));
      const int lines = MostLines(board, type);
      ASSERT_EQ(FilterCanDropRule().Filter({type}).has_value(), lines >= 0);
      ASSERT_EQ(FilterCanClearRule().Filter({type}).has_value(), lines >= 1);
      // The rule looks at no more than five free cells, which the large square can exceed.
      if (type != Shape(901))
        ASSERT_EQ(FilterMultipleClearRule().Filter({type}).has_value(), lines >= 2);
      // Counts the cases in which two lines were possible. Without enough of them the check of the
      // multiple rule would pass by mostly comparing no with no.
      doubleClears += lines >= 2;
    }
  }
  EXPECT_GT(doubleClears, 20);
}

TEST_F(BoardRulesTest, RulesPreferEarlierCandidatesAndWaitForAFillCount) {
  // Rows one and two share a gap two cells wide. 901 fits further down but completes nothing, 201
  // closes one row and 419 closes both, so each rule stops at a different candidate.
  OccupyBoard(PlainBoard::FromPicture("###..##### ###..#####"));
  const std::vector<BlockType> pool = Types({901, 901, 101, 201, 419});
  EXPECT_EQ(FilterCanDropRule().Filter(pool), Shape(901));
  EXPECT_EQ(FilterCanClearRule().Filter(pool), Shape(201));
  EXPECT_EQ(FilterMultipleClearRule().Filter(pool), Shape(419));
  // Changes just the recorded count while the tiles still hold 16 pieces, so the refusal comes
  // from the count and not from the board.
  Game().BlockNumsInBoard = 9;
  EXPECT_EQ(FilterMultipleClearRule().Filter(pool), std::nullopt);
  Game().BlockNumsInBoard = 3;
  EXPECT_EQ(FilterCanClearRule().Filter(pool), std::nullopt);
}

TEST_F(BoardRulesTest, ThePoolFollowsTheScoreTheBestAndTheGameNumber) {
  const auto levels = [](const std::vector<int>& scores) {
    std::vector<Level> found;
    for (const int score : scores) found.push_back(DataManager::GetPoolLevelByScore(score));
    return found;
  };
  const std::vector<int> scores = {15, 50, 250, 500, 800, 1000, 1100};
  // The scores below are then easy to read as shares of the best: 250 is a quarter of it and 1100
  // lies beyond it.
  Game().HighestScoreBefore = 1000;
  CommonDataManager::Instance().SetHistoryGameStartNums(3);
  // Up to the third game the pool goes straight from Level3 to Level5 at 400 points.
  EXPECT_THAT(levels({0, 399, 400}), ElementsAre(Level3, Level3, Level5));
  for (int number = 4; number <= 21; ++number) {
    CommonDataManager::Instance().SetHistoryGameStartNums(number);
    // The easier games recur with a period of seven, at the fourth and seventh of each group. They
    // differ at 500, 800 and 1000 points, where the pool is one level lower.
    const bool isEasy = std::set{4, 7, 11, 14, 18, 21}.contains(number);
    EXPECT_EQ(levels(scores),
              (isEasy ? std::vector{Level1, Level2, Level3, Level3, Level4, Level3, Level5}
                      : std::vector{Level1, Level2, Level3, Level4, Level5, Level4, Level5}))
        << number;
  }
  Game().HighestScoreBefore = 0;
  // With no best score to compare against, even a score of 0 gets the last pool.
  EXPECT_THAT(levels({0}), ElementsAre(Level5));
  GameManager::Instance().SetGameState(GameState::Challenge);
  // A challenge has its own limits, and they do not simply climb: 570 falls back to Level3 after
  // Level4 at 360.
  EXPECT_THAT(levels({11, 12, 60, 360, 570, 660}),
              ElementsAre(Level1, Level2, Level3, Level4, Level3, Level5));
}

TEST_F(BoardRulesTest, OnlyACrowdedLateChallengeIsDealtAClearingBlock) {
  // The rule is drawn at random, so a thousand draws separate certain, impossible and merely
  // likely outcomes.
  const auto clearingDeals = [](int turn, int fill) {
    int count = 0;
    for (int i = 0; i < 1000; ++i)
      count +=
          DataManager::Instance().GetSpawnRule(0, turn, fill).GetSpawnRule() == SpawnRule::ClearOne;
    return count;
  };
  EXPECT_EQ(clearingDeals(20, 80), 0);
  GameManager::Instance().SetGameState(GameState::Challenge);
  // Turn 7 and a fill of 45 are the lowest values that qualify; the next two lines each miss one
  // of them by one.
  EXPECT_EQ(clearingDeals(7, 45), 1000);
  EXPECT_EQ(clearingDeals(6, 80), 0);
  EXPECT_EQ(clearingDeals(7, 44), 0);

  // A reference to the live user data, so the assignments below affect the very next draws.
  CanClearRuleData& history = GameManager::Instance().UserData().CanClearRuleData;
  history = {.ReachedTargetScoreTimes = 1, .IntervalTimes = 2};
  EXPECT_EQ(clearingDeals(7, 54), 0);
  // With the goal reached once and an interval of 2, the fill has to be 55 and the block comes in
  // about nine of ten draws. The standard deviation is near 9.5, so a margin of 40 rarely fails by
  // chance.
  EXPECT_NEAR(clearingDeals(7, 55), 900, 40);
  // From an interval of 3 the earlier success no longer matters, and the limit is back at 45 with
  // certainty.
  history.IntervalTimes = 3;
  EXPECT_EQ(clearingDeals(7, 45), 1000);
}

}  // namespace
}  // namespace tarsel
