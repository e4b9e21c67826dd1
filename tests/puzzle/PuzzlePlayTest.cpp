/*
 * Plays the puzzle through simulated touches and checks what a player and the saved record end up
 * with. A typical test hands a prepared position to StartNormalGame, lifts, carries and releases
 * blocks by slot number, waits for the game to catch up, then reads the board, score and sent
 * events. Expected boards come from PlainBoard, which knows nothing of the scene, so the game is
 * measured against a separate model. Waits are part of the checks: some look at a drop that is
 * still running, others at what is left after it.
 */
#include <algorithm>
#include "core/store/CommonDataManager.h"
#include "meta/daily/DailyChallengeItemConfig.h"
#include "platform/json/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "puzzle/blocks/Block.h"
#include "puzzle/board/Board.h"
#include "puzzle/board/BoardManager.h"
#include "puzzle/catalogue/BlockInformations.h"
#include "puzzle/drag/DraggableSlotManager.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "puzzle/score/ScoreManager.h"
#include "puzzle/score/SnapShotController.h"
#include "puzzle/slots/SlotManager.h"
#include "screens/props/HolderSlot.h"
#include "support/GameTest.h"
#include "support/PuzzleMoves.h"
#include "support/ScriptedServices.h"

namespace tarsel {
namespace {

using testing::ElementsAre;
using PieceState = BlockPiece::PieceState;

/// Takes a single cell and nothing larger.
constexpr char kCheckerboard[] =
    "#.#.#.#.#. .#.#.#.#.# #.#.#.#.#. .#.#.#.#.# #.#.#.#.#. "
    ".#.#.#.#.# #.#.#.#.#. .#.#.#.#.# #.#.#.#.#. .#.#.#.#.#";

// The accessors are static and ask the singletons on each call, so a test keeps no reference that
// a restart, a relaunch or a change of mode could leave pointing at an earlier game.
class PuzzlePlayTest : public GameTest {
 protected:
  static GameData& Game() { return GameplayManager::Instance().GameData(); }
  static UserData& User() { return GameManager::Instance().UserData(); }
  static GameplayState State() { return GameplayManager::Instance().GameplayState(); }
  static Tile& Cell(int row, int column) {
    return *BoardManager::Instance().CurrentBoard().FindTile(row, column);
  }

  /// The board as the player sees it.
  static std::string ShownBoard() {
    // Built from the pieces attached to the tiles, not from the saved record. Comparing it with
    // RecordedBoard() therefore shows whether scene and record have drifted apart.
    PlainBoard shown;
    for (const Tile* tile : BoardManager::Instance().CurrentBoard().Tiles()) {
      if (tile->BlockPieceChild()) shown.Fill(tile->XCoordinate(), tile->YCoordinate());
    }
    return shown.Picture();
  }

  // Names follow the order of Tiles(). Tests that use ElementsAre or take front() as the top left
  // cell of a block depend on that order being row by row.
  static std::vector<std::string> CellsThatAre(TileHighlightState state) {
    std::vector<std::string> names;
    for (const Tile* tile : BoardManager::Instance().CurrentBoard().Tiles()) {
      if (tile->HighlightState == state) names.push_back(tile->Object()->Name());
    }
    return names;
  }

  // Searches the whole scene, so pieces of blocks still waiting in a slot are counted along with
  // those on the board.
  static int PiecesThatAre(PieceState state) {
    return static_cast<int>(std::ranges::count(Scenes::FindComponents<BlockPiece>(), state,
                                               &BlockPiece::BlockPieceState));
  }

  /// Leaves a drop between its two halves.
  void BeginDrop(int slotId, int row, int column) {
    // Nothing waits after Release(). The target tile already has its piece while the slot still
    // holds the block, and the two assertions pin that moment. A failed ASSERT leaves this helper
    // but not the calling test.
    LiftBlock(*this, slotId);
    CarryBlockTo(*this, slotId, row, column);
    Release();
    ASSERT_FALSE(Cell(row, column).IsEmpty());
    ASSERT_FALSE(SlotWithId(slotId).IsEmpty());
  }

  /// Enters today's challenge with these preset cells and this game.
  void StartChallenge(const std::vector<ChallengeBlockPiece>& pieces, GameData game) {
    // The day must be in the user's list before PlayChallenge, because that call receives just the
    // date. It has to be today's date, since callers count on playing the current day.
    const auto day = GameManager::Instance().GenerateDailyChallengeItemData(DateTime::Now().Date());
    day->ChallengeData.ChallengeBlockPieces = DailyChallengeItemConfig{pieces}.CopyPieces();
    // Removes any tiles the caller's game brought along, so the preset cells are the sole
    // description of the board that is handed over.
    game.Tiles.reset();
    *day->GameData = game;
    User().DailyChallengeItemsData.push_back(day);
    GameManager::Instance().PlayChallenge(day->DailyDateTime, "test");
    WaitForHand(*this);
  }

  // Belongs to the fixture, which is built anew for each test, so event counts start from nothing.
  ScriptedServices services;
};

// Plays one reckless game and one that opens with 36 careful drops, so that short and long games
// are both covered. The model and the three counters are advanced by hand after each drop and must
// match the game at once, which points a failure at the drop that caused it.
TEST_F(PuzzlePlayTest, WholeGamesAgreeWithAPlainModelAfterEveryDrop) {
  LaunchWithoutRewards(*this);
  for (const int carefulDrops : {0, 36}) {
    StartNormalGame(*this, GameData());
    PlainBoard model;
    int score = 0;
    int streak = 0;
    int drops = 0;
    using enum GreedyBot::Style;
    // With carefulDrops at 36, drops 0 to 35 are chosen carefully and later ones recklessly. The
    // loop ends when the bot finds no move.
    while (const auto move = ChooseMove(drops < carefulDrops ? Careful : Reckless)) {
      Drag(*this, move->slotId, move->row, move->column);
      const int lines = model.Place(move->type, move->row, move->column);
      score += PlainBoard::Points(move->type, lines);
      // A drop that clears nothing breaks the streak.
      streak = lines > 0 ? streak + 1 : 0;
      ++drops;
      ASSERT_EQ(RecordedBoard().Picture(), model.Picture());
      ASSERT_EQ(ShownBoard(), model.Picture());
      ASSERT_EQ(Game().CurrentScore, score);
      ASSERT_EQ(Game().ContinuousTimes, streak);
      ASSERT_EQ(Game().BlockNumsInBoard, std::ranges::count(model.Picture(), '#'));
      // A new hand arrives after three drops: the turn is 2 after the first and second drop and 3
      // after the third.
      ASSERT_EQ(Game().Turn, 2 + drops / 3);
    }
    // Guards against a game that ends before the reckless part has begun, which would leave that
    // part untested.
    EXPECT_GT(drops, carefulDrops);
    PlayUntilLost(*this);
  }
}

class ReachTest : public PuzzlePlayTest, public testing::WithParamInterface<int> {};

TEST_P(ReachTest, TheWidestAndTallestBlocksReachEveryCornerAndTheHolder) {
  // Set before the game starts, so the scene is laid out for this height.
  host.screenSize.y = GetParam();
  for (const int type : {101, 501, 502, 901}) {
    StartNormalGame(*this, ArrangeGame("", {type, 101}));
    const BlockGrid& grid = BlockInformations::GetChildPositionData(static_cast<BlockType>(type));
    LiftBlock(*this, 1);
    Wait(0.25s);
    // 11 minus the size is the last start at which the block still ends on the tenth row or
    // column. The 3 by 3 block 901 gives 8 and covers 8 to 10; the one-row block 501 gives row 10.
    for (const int row : {1, 11 - grid.Rows()}) {
      for (const int column : {1, 11 - grid.Columns()}) {
        CarryBlockTo(*this, 1, row, column);
        const auto marked = CellsThatAre(TileHighlightState::Highlight);
        // As many marked cells as the block has means that no part of it hangs over the edge.
        ASSERT_EQ(marked.size(), grid.Cells().size()) << type;
        EXPECT_EQ(marked.front(), Cell(row, column).Object()->Name()) << type;
      }
    }
    // Slot 0 is the holder. Releasing 60 units above its centre must still count as a hit.
    CarryBlockTo(*this, 1, SlotWithId(0).Object()->Position() + Vec2{0, 60});
    Release();
    EXPECT_EQ(static_cast<int>(Game().HolderSlot->Block), type);
  }
}
INSTANTIATE_TEST_SUITE_P(Heights, ReachTest, testing::Values(1920, 2400));

TEST_F(PuzzlePlayTest, ACrossOfLinesIsPreviewedClearedScoredAndReported) {
  // Row one lacks its first two cells and column one lacks its top cell, so the two-wide block 201
  // at (1,1) completes both lines.
  StartNormalGame(*this, ArrangeGame("..######## #......... # # # # # # # #", {201, 101, 101}));
  LiftBlock(*this, 1);
  CarryBlockTo(*this, 1, 1, 1);
  // Eight pieces in the row and nine in the column are about to go; the carried block is not among
  // the 17.
  EXPECT_EQ(PiecesThatAre(PieceState::Clearable), 17);
  // One column further right the block would overlap the piece at (1,3), so it cannot be placed
  // and the preview has to be withdrawn.
  CarryBlockTo(*this, 1, 1, 2);
  EXPECT_EQ(PiecesThatAre(PieceState::Clearable), 0);
  CarryBlockTo(*this, 1, 1, 1);
  Release();
  // Long enough for the drop to be settled, short enough that the cleared pieces are still
  // falling.
  Wait(0.1s);

  EXPECT_EQ(ShownBoard(), PlainBoard().Picture());
  // Ten cells in the row and ten in the column share the corner, so 19 pieces fall.
  EXPECT_EQ(Find("droppingBlockPanel")->ChildCount(), 19);
  // Two points for the cells of the block plus 20 for two lines.
  EXPECT_EQ(Game().CurrentScore, 22);
  EXPECT_EQ(User().MaxMultipleCLearTimes, 2);
  EXPECT_EQ(Game().SnapShotItemDataList->back().DropClearTileSet.size(), 19u);
  const SentEvent& clear = services.events.Last("clear_block");
  EXPECT_EQ(clear["clear_type"], "1column_1row_0nine");
  // The event carries the score from before the drop, with the gain reported separately in
  // clear_score.
  EXPECT_EQ(clear["curr_score"], "0");
  EXPECT_EQ(clear["clear_score"], "22");
  EXPECT_EQ(clear["multiple_clear"], "1");
  EXPECT_EQ(services.umeng.Last("clear_blocks")["clear_type"], clear["clear_type"]);
  EXPECT_EQ(services.events.Count("first_clear_block"), 1);
  Wait(2s);
  EXPECT_EQ(Find("droppingBlockPanel")->ChildCount(), 0);
}

TEST_F(PuzzlePlayTest, ABlockGoesBackUnlessReleasedOverATarget) {
  StartNormalGame(*this, ArrangeGame("#########.", {101, 202, 101}));
  const std::string before = RecordedBoard().Picture();
  // The endings run one after another in the same game, so each also relies on the one before
  // having put the block back.
  const std::function<void()> endings[] = {
      [&] { Release(); },
      [&] {
        CarryBlockTo(*this, 1, 1, 9);
        Release();
      },
      [&] {
        // Passing over the holder on the way elsewhere must not park the block. The check on
        // HolderSlot after the loop covers this.
        CarryBlockTo(*this, 1, SlotWithId(0).Object()->Position());
        CarryBlockTo(*this, 1, SlotWithId(2).Object()->Position());
        Release();
      },
      [&] {
        // (1,10) is the one free cell of row one. A cancelled touch, unlike a release, must send
        // the block back wherever it hangs.
        CarryBlockTo(*this, 1, 1, 10);
        Input::QueueCancel();
      },
  };
  for (const auto& end : endings) {
    LiftBlock(*this, 1);
    end();
    Wait(0.3s);
    EXPECT_EQ(RecordedBoard().Picture(), before);
    // A local position of zero means the block rests exactly in its slot again, which the 0.3
    // seconds before give it time to reach.
    EXPECT_EQ(SlotWithId(1).BlockInSlot()->Object()->LocalPosition(), Vec2());
    EXPECT_EQ(PiecesThatAre(PieceState::Clearable) + PiecesThatAre(PieceState::HighLight), 0);
    EXPECT_THAT(CellsThatAre(TileHighlightState::Highlight), testing::IsEmpty());
  }
  EXPECT_TRUE(Game().HolderSlot->IsEmpty);
}

TEST_F(PuzzlePlayTest, TheOnlyPlaceOfABlockPulsesWhileItIsElsewhere) {
  std::string picture = kCheckerboard;
  // Ten characters and a space make up a row, so index 0 is (1,1) and index 11 is (2,1). Freeing
  // the first and filling the second leaves (1,1) and (1,2) as the one free pair on the board.
  picture[0] = '.';
  picture[11] = '#';
  StartNormalGame(*this, ArrangeGame(picture, {201, 901, 101}));
  // Block 901 fits nowhere, so its nine pieces are shown as dead. The pair has its place and the
  // single block fits any free cell.
  EXPECT_EQ(PiecesThatAre(PieceState::Died), 9);
  LiftBlock(*this, 1);
  EXPECT_THAT(CellsThatAre(TileHighlightState::Fade), ElementsAre("(1,1)", "(1,2)"));
  CarryBlockTo(*this, 1, 1, 1);
  EXPECT_THAT(CellsThatAre(TileHighlightState::Highlight), ElementsAre("(1,1)", "(1,2)"));
  // (5,5) is taken, so the block is away from its place again and the pulse has to resume.
  CarryBlockTo(*this, 1, 5, 5);
  EXPECT_THAT(CellsThatAre(TileHighlightState::Fade), ElementsAre("(1,1)", "(1,2)"));
  Release();
  EXPECT_THAT(CellsThatAre(TileHighlightState::Fade), testing::IsEmpty());
}

TEST_F(PuzzlePlayTest, TheGameOverTestWeighsHandHolderAndItsUse) {
  struct Case {
    std::vector<int> hand;
    int inHolder;
    int holderUses;
    GameplayState expected;
  };
  using enum GameplayState;
  // On the checkerboard a 201 fits nowhere and a 101 fits any gap. A playable single in the hand
  // or the holder keeps the game going. A last stuck block can be parked while a holder use
  // remains; without one the player gets a chance to continue. Two stuck blocks, or one with the
  // holder already occupied, lose the game.
  const Case cases[] = {
      {{201, 201, 101}, 0, 1, GameStart}, {{201, 201, 201}, 101, 0, GameStart},
      {{0, 201, 0}, 0, 1, GameStart},     {{0, 201, 0}, 0, 0, GameChanceToContinue},
      {{201, 0, 201}, 0, 1, GameOver},    {{201, 0, 0}, 201, 1, GameOver},
  };
  for (const Case& each : cases) {
    GameData game = ArrangeGame(kCheckerboard, each.hand, each.inHolder);
    game.HolderCount = each.holderUses;
    StartNormalGame(*this, game);
    // The pointer difference prints the index of the failing case. It works because the loop
    // variable is a reference into the array.
    EXPECT_EQ(State(), each.expected) << &each - cases;
    EXPECT_EQ(Game().GameplayState, each.expected);
  }
  // Six games were started, yet the guide is reported once.
  EXPECT_EQ(services.events.Count("show_holder_guide"), 1);
  // The last case was lost, so starting without a prepared game must open an empty board instead
  // of resuming it.
  StartNormalGame(*this);
  EXPECT_EQ(ShownBoard(), PlainBoard().Picture());
}

TEST_F(PuzzlePlayTest, ADragThatOutlastsTheGameIsNoMove) {
  StartNormalGame(*this, ArrangeGame("", {101, 101, 101}));
  LiftBlock(*this, 1);
  CarryBlockTo(*this, 1, 5, 5);
  // The game ends while the block is still in the air, so the release comes too late to place
  // anything.
  GameplayManager::Instance().SetGameplayState(GameplayState::GameOver);
  Release();
  Wait(0.1s);
  EXPECT_EQ(ShownBoard(), PlainBoard().Picture());
}

TEST_F(PuzzlePlayTest, AGameSavedInTheMiddleOfADropGoesOnAfterARelaunch) {
  // This part plays in an earlier run of the app, and what follows sees just what that run saved
  // when it went to the background.
  EarlierRun([&] {
    StartNormalGame(*this, ArrangeGame("#########.", {101, 419, 302}, 501));
    Drag(*this, 2, 4, 4);
    BeginDrop(1, 1, 10);
    Background();
  });
  StartNormalGame(*this);
  // The three leading spaces skip three empty rows, leaving the 2 by 2 block at rows and columns 4
  // and 5. Row one is gone although its drop was interrupted.
  EXPECT_EQ(ShownBoard(), PlainBoard::FromPicture("   ...## ...##").Picture());
  // Four points for the square, one for the single block and ten for the line.
  EXPECT_EQ(Game().CurrentScore, 15);
  EXPECT_TRUE(SlotWithId(1).IsEmpty());
  EXPECT_EQ(SlotWithId(3).BlockInSlot()->YTileCount(), 3);
  EXPECT_EQ(SlotWithId(0).BlockInSlot()->XTileCount(), 5);
  EXPECT_EQ(Game().SnapShotItemDataList->size(), 2u);
}

TEST_F(PuzzlePlayTest, AnUndoOrAWayHomeInTheMiddleOfADropMeetsTheWholeDrop) {
  StartNormalGame(*this, ArrangeGame("#########.", {101, 101, 101}));
  ScoreManager::Instance().AddUndoCoins(1);
  Drag(*this, 2, 5, 5);
  const std::string before = ShownBoard();
  BeginDrop(1, 1, 10);
  // The undo arrives before the drop has finished. The drop must first be completed and then be
  // taken back as a whole, which leaves the one point from the first block.
  Find("undoPropButton")->GetComponentInChildren<Button>()->onClick.Raise();
  Wait(0.1s);
  EXPECT_EQ(ShownBoard(), before);
  EXPECT_EQ(Game().CurrentScore, 1);

  // The undo has returned the block to slot 1, so the same drop can be made again.
  BeginDrop(1, 1, 10);
  GameManager::Instance().GotoHome();
  // Going home must save the finished drop: 1 point from before, 1 for the cell and 10 for the
  // line. The second look after two seconds makes sure the rest of the drop does not count it
  // again.
  EXPECT_EQ(User().GameData->CurrentScore, 12);
  Wait(2s);
  EXPECT_EQ(User().GameData->CurrentScore, 12);
}

TEST_F(PuzzlePlayTest, ARestartInTheMiddleOfALosingDropStartsAFreshGame) {
  StartNormalGame(*this, ArrangeGame(kCheckerboard, {101, 901, 901}));
  // Once the single block lies at (1,2), the two 901 blocks fit nowhere, so this drop would lose
  // the game.
  BeginDrop(1, 1, 2);
  GameplayManager::Instance().HandleGameOverAndReplay("test");
  // Gives anything left over from the old drop time to arrive; it must not end the new game.
  Wait(5s);
  EXPECT_EQ(State(), GameplayState::GameStart);
  EXPECT_EQ(ShownBoard(), PlainBoard().Picture());
  EXPECT_EQ(Game().CurrentScore, 0);
  EXPECT_EQ(services.events.Last("restart_nomal_game")["from"], "test");
  EXPECT_TRUE(PlayMove(*this));
}

TEST_F(PuzzlePlayTest, OnlyTheLastTwoDropsCanBeUndoneAndNoneBeforeAProp) {
  StartNormalGame(*this, ArrangeGame("", {101, 201, 301}));
  // The slot number doubles as the row, so blocks of one, two and three cells land in rows 1, 2
  // and 3 without touching.
  for (const int slot : {1, 2, 3}) Drag(*this, slot, slot, 1);
  SnapShotController& undo = SnapShotController::Instance();
  EXPECT_EQ(undo.TryBackSnapShot()->ObtainedScore, 3);
  EXPECT_EQ(undo.TryBackSnapShot()->SlotIndex, 2);
  // The first drop still lies on the board, but just two steps are kept.
  EXPECT_FALSE(undo.CanUndo());
  // Creates a step that could be undone, so the final check shows that using the holder is what
  // discards it.
  PlayMove(*this);
  DragToHolder(*this, ChooseMove()->slotId);
  EXPECT_FALSE(undo.CanUndo());
}

TEST_F(PuzzlePlayTest, ABlockParkedTurnedKeepsThatTurnWhenALaterOneIsTakenBack) {
  StartNormalGame(*this, ArrangeGame("", {504, 101, 101}));
  ScoreManager::Instance().AddRotateCoins(2);
  SlotWithId(1).TryRotateBlockIn();
  DragToHolder(*this, 1);
  // The turn kept by parking costs one of the two coins. The later turn in the holder is reverted
  // and costs nothing, so the count is still 1 at the end.
  EXPECT_EQ(User().RotateCoins, 1);
  SlotWithId(0).TryRotateBlockIn();
  Frames(2);
  SlotWithId(0).RevertRotate();
  Wait(0.5s);

  Drag(*this, 0, 1, 1);
  // The shape shows one turn of 504, neither its original form nor a second turn.
  EXPECT_EQ(ShownBoard(), PlainBoard::FromPicture("### # #").Picture());
  EXPECT_EQ(User().RotateCoins, 1);
}

TEST_F(PuzzlePlayTest, APuzzlePieceStaysUntilItsLastClearAndTheGoalEndsTheDay) {
  LaunchToHome();
  // The values are row, column and number of clears. Column 1 needs three, columns 2 to 5 need two
  // and columns 6 to 9 need one.
  std::vector<ChallengeBlockPiece> pieces = {{1, 1, 3}};
  for (int column = 2; column <= 9; ++column) pieces.push_back({1, column, column <= 5 ? 2 : 1});
  GameData game = ArrangeGame("", {101, 501, 901});
  game.CurrentScore = 480;
  StartChallenge(pieces, game);
  // Labels exist just for pieces that need more than one clear: column 1 and columns 2 to 5.
  EXPECT_EQ(Find("blockPiecesClearTimesContainer")->ChildCount(), 5);

  Drag(*this, 1, 1, 10);
  // The first clear removes columns 6 to 10 and lowers the others. Ten pieces fall nonetheless,
  // and (1,1) is the one cell left with a number above one.
  EXPECT_EQ(ShownBoard(), PlainBoard::FromPicture("#####").Picture());
  EXPECT_EQ(Find("droppingBlockPanel")->ChildCount(), 10);
  EXPECT_EQ(TextOf("ClearTimesLabel"), "2");
  EXPECT_LT(Distance(Find("ClearTimesLabel")->Position(), Cell(1, 1).Object()->Position()), 8);

  // The second clear frees columns 2 to 5 and takes (1,1) down to one, which hides its label. The
  // score goes from 480 to 491 and then to 506, past the goal of 500.
  Drag(*this, 2, 1, 6);
  EXPECT_EQ(ShownBoard(), PlainBoard::FromPicture("#").Picture());
  EXPECT_FALSE(IsShown("ClearTimesLabel"));
  EXPECT_EQ(State(), GameplayState::GameOver);
  EXPECT_EQ(CommonDataManager::Instance().HistoryMedalNums(), 1);
  EXPECT_EQ(CommonDataManager::Instance().HistoryTrophyNums(), 0);
  // Challenge points do not count towards the best score of the normal game.
  EXPECT_EQ(User().HighestScore, 0);

  // Reaching the goal a second time on the same day must not award another medal.
  GameplayManager::Instance().HandleGameOverAndReplay("test");
  ScoreManager::Instance().SetCurrentScore(500);
  EXPECT_EQ(services.events.Count("claim_dailychallenge_medal"), 1);
}

TEST_F(PuzzlePlayTest, TheLastMissingDayOfAMonthWinsItsTrophy) {
  // Moves the clock on to June 30, the one day the loop below leaves open.
  host.utcMillis += 15 * 86'400'000.0;
  LaunchToHome();
  for (int date = 1; date < 30; ++date) {
    User().DailyChallengeItemsData.push_back(
        GameManager::Instance().GenerateDailyChallengeItemData({2024, 6, date}));
    User().DailyChallengeItemsData.back()->ChallengeData.HasReachedGoal = true;
  }
  StartChallenge({}, GameData());
  ScoreManager::Instance().SetCurrentScore(500);
  EXPECT_EQ(CommonDataManager::Instance().HistoryTrophyNums(), 1);
  EXPECT_TRUE(CommonDataManager::Instance().NeedShowTropyRedPoint());
  EXPECT_EQ(services.events.Last("claim_dailychallenge_trophy").Own(), "month=6");
}

TEST_F(PuzzlePlayTest, AQuestLevelLeavesTheSavedGameAlone) {
  LaunchToHome();
  // Comparing the whole record as text catches a change in any serialized field, not just in the
  // score.
  const std::string before = ToJson(*User().GameData);
  GameManager::Instance().PlayTinyGame(2);
  Wait(3s);
  EXPECT_EQ(ToJson(Game()), before);
  EXPECT_GT(User().TinyGameData.TinyCurrentGameInfoModel->UseTime, 1);
}

TEST_F(PuzzlePlayTest, AFirstTutorialFinishedLateDoesNotReviveALostGame) {
  LaunchWithoutRewards(*this);
  CommonDataManager::Instance().SetIsShowHelpOnLaunch(true);
  *User().GameData = ArrangeGame(kCheckerboard, {901, 901, 0});
  // A score of 300 makes a revived game recognisable, since a fresh one starts at 0.
  User().GameData->CurrentScore = 300;
  User().GameData->GameplayState = GameplayState::GameOver;
  GameManager::Instance().ShowHelp();
  Wait(std::chrono::seconds(1));

  GameplayManager::Instance().HandleHelpOver("skip");
  EXPECT_EQ(State(), GameplayState::GameStart);
  EXPECT_EQ(Game().CurrentScore, 0);
}

TEST_F(PuzzlePlayTest, EachBestIsAnnouncedOnceAndNeverLowered) {
  LaunchToHome();
  User().HighestScore = 550;
  User().TodayBestInfo = {.TodayTime = DateTime::UtcNow(), .BestScore = 100};
  User().CanClearRuleData.IntervalTimes = 2;
  StartNormalGame(*this);
  ScoreManager& scores = ScoreManager::Instance();
  std::vector<std::pair<bool, bool>> announced;
  Tracked listener;
  scores.ReachedNewBestScore.Subscribe(
      &listener, [&](bool today, bool ever) { announced.emplace_back(today, ever); });
  // 100 merely equals today's best and is silent; 101 beats it and 551 beats the overall best of
  // 550. Later records raise the stored values without another announcement, and the final 20
  // lowers neither.
  for (const int score : {100, 101, 300, 551, 600, 700, 20}) scores.SetCurrentScore(score);

  EXPECT_THAT(announced, ElementsAre(std::pair(true, false), std::pair(false, true)));
  EXPECT_EQ(User().HighestScore, 700);
  EXPECT_EQ(User().TodayBestInfo->BestScore, 700);
  EXPECT_EQ(services.events.Count("unlock_dailychallenge"), 1);
  EXPECT_EQ(ToJson(User().CanClearRuleData), R"({"ReachedTargetScoreTimes":1,"IntervalTimes":0})");
}

TEST_F(PuzzlePlayTest, TodaysBestStartsAfreshAtLocalMidnightAndAfterADayAway) {
  constexpr double kHour = 3'600'000;
  host.utcOffsetSeconds = 2 * 3600;
  LaunchToHome();
  // A best that is 23 hours old survives the start of a game, while the one set to 25 hours
  // further down is dropped.
  User().TodayBestInfo = {.TodayTime = DateTime::UtcNow().AddHours(-23), .BestScore = 900};
  GameData game;
  game.CurrentScore = 40;
  StartNormalGame(*this, game);
  host.utcMillis += 11.9 * kHour;
  Frames(2);
  EXPECT_EQ(User().TodayBestInfo->BestScore, 900);
  // Together the two steps make 12.1 hours and cross local midnight, with UTC midnight still two
  // hours away. The new day's best begins at the running score of 40, not at zero.
  host.utcMillis += 0.2 * kHour;
  Frames(2);
  EXPECT_EQ(User().TodayBestInfo->BestScore, 40);
  EXPECT_EQ(Game().TodayBestScoreBefore, 0);

  User().TodayBestInfo->TodayTime = DateTime::UtcNow().AddHours(-25);
  StartNormalGame(*this, GameData());
  EXPECT_EQ(User().TodayBestInfo->BestScore, 0);
}

TEST_F(PuzzlePlayTest, TheFillTrendIsReportedOnlyWhenItTurns) {
  StartNormalGame(*this, GameData());
  // The amounts add up to 39, 41 and 46, and the clears below bring the sum to 21, 20 and 10. Six
  // changes give two reports, one for each direction.
  for (const int cells : {39, 2, 5}) Game().DropBlock(BlockType::Single_101, cells);
  EXPECT_EQ(services.events.Last("fill_block_trend")["trend_type"], "ascend");
  for (const int cells : {25, 1, 10}) Game().ClearBlock(cells);
  EXPECT_EQ(services.events.Last("fill_block_trend")["trend_type"], "descend");
  EXPECT_EQ(services.events.Count("fill_block_trend"), 2);
}

}  // namespace
}  // namespace tarsel
