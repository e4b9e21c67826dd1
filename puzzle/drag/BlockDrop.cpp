/*
 * Carries out a drop and keeps board, score, counters, reports and snapshot in step. A drop on the
 * board has two halves: `FillCells` occupies the tiles, and `SettleOnBoard` later clears the lines
 * left in `BoardManager` by the drag preview, scores and empties the slot. `AfterBlockDrop` then
 * deals and tests how the game stands. Parking in the holder is a single call with no clearing or
 * scoring. The order matters, because the reports and prop payments read slot state that emptying
 * the slot may change.
 */
#include "puzzle/drag/BlockDrop.h"

#include <algorithm>
#include <utility>
#include "ads_analytics/events/EventLogger.h"
#include "ads_analytics/events/UmengEventNameConstant.h"
#include "ads_analytics/events/YuvEventNameConstant.h"
#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "core/audio/SoundManager.h"
#include "core/store/CommonDataManager.h"
#include "core/utils/RandomUtils.h"
#include "platform/analytics/Umeng.h"
#include "puzzle/blocks/Block.h"
#include "puzzle/board/Board.h"
#include "puzzle/board/BoardManager.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "puzzle/score/ScoreManager.h"
#include "puzzle/score/SnapShotController.h"
#include "puzzle/slots/Slot.h"
#include "puzzle/slots/SlotManager.h"
#include "screens/play/GameView.h"
#include "screens/play/GameplayEvent.h"
#include "screens/play/UiDisplayManager.h"
#include "screens/props/RotatePropButton.h"

namespace tarsel {
namespace {

constexpr int kMaxReportedFirstGameClears = 30;
/// Every third drop has a sound of its own.
constexpr int kDropsPerRound = 3;

Board& CurrentBoard() { return BoardManager::Instance().CurrentBoard(); }

// Takes both the block's own `Ref` pieces and the plain pointers of the cleared ones.
template <class Pieces>
std::vector<JsonVector2Int> CellsOf(const Pieces& pieces) {
  std::vector<JsonVector2Int> cells;
  cells.reserve(pieces.size());
  for (const BlockPiece* piece : pieces)
    cells.push_back({piece->XCoordinateOfTile, piece->YCoordinateOfTile});
  return cells;
}

/// The column at which falling pieces part to the left and right; those of one column all go one
/// way.
int ChooseDivide(const std::vector<BlockPiece*>& pieces) {
  // Needs at least one piece, since the extremes of an empty range are undefined.
  const auto [left, right] = std::ranges::minmax(pieces, {}, &BlockPiece::YCoordinateOfTile);
  const int smallest = left->YCoordinateOfTile;
  const int largest = right->YCoordinateOfTile;
  // Columns 2 to 6 give a divide from 2 to 5, so there are pieces on both sides of it. A lone
  // column 4 gives 3 or 4, which sends the whole column one way or the other.
  return smallest == largest ? Random::RangeInclusive(largest - 1, largest)
                             : Random::Range(smallest, largest);
}

/// What falls in place of a puzzle piece that stays for further clears.
BlockPiece& CopyOf(const BlockPiece& piece) {
  BlockPiece& copy = *CurrentBoard().BlockPiecePrefab().Instantiate<BlockPiece>(piece.Object());
  // The divide is a column, so the copy must know the one it falls from.
  copy.YCoordinateOfTile = piece.YCoordinateOfTile;
  return copy;
}

void PlayStreakSound(int streak) {
  SoundManager& sounds = SoundManager::Instance();
  switch (streak) {
    case 1:
      return sounds.PlayBlockClear();
    case 2:
      return sounds.PlayStreak2();
    case 3:
      return sounds.PlayStreak3();
    case 4:
      return sounds.PlayStreak4();
    case 5:
      return sounds.PlayStreak5();
    // A streak of six or more repeats the last sound.
    default:
      return sounds.PlayStreak6();
  }
}

void DealIfHandIsEmpty() {
  if (SlotManager::Instance().AreSlotsEmpty()) SlotManager::Instance().SpawnNewBlockSet();
}

void RefreshRotateMarkers() {
  const UiDisplayManager& screen = UiDisplayManager::Instance();
  if (screen.IsInRotateMode()) screen.GameView().RotatePropButton().HandleRotateMode();
}

}  // namespace

// The slot must hold a block. Later steps use this reference and not whatever the slot holds by
// then.
BlockDrop::BlockDrop(Slot& source)
    : slot(source), block(*source.BlockInSlot()), game(GameplayManager::Instance().GameData()) {}

void BlockDrop::FillCells() {
  Board& board = CurrentBoard();
  for (const Ref<BlockPiece>& piece : block.BlockPieces()) {
    // The preview has to have given each piece a tile. The link is cut once the tile is filled, so
    // a later clearing of the preview skips these pieces.
    Tile& tile = *piece->CastedTile();
    board.FillTile(*piece, tile);
    board.UnHighlightTile(tile);
    piece->SetCastedTile(nullptr);
  }
}

void BlockDrop::SettleOnBoard() {
  for (const Ref<BlockPiece>& piece : block.BlockPieces()) piece->CompleteSnap();
  block.SetPiecesState(BlockPiece::PieceState::InTile);
  // Comes before the props are paid for and the slot is emptied, because its reports ask the slot
  // which prop was used.
  OnBlockDrop();
  ToggleOffRotateMode();
  if (slot.IsBonusSlot) PayBonusBlock();
  SlotManager::Instance().ClearSlot(slot);
  GameManager::Instance().Drop(DropPlace::Board);
}

void BlockDrop::OnBlockDrop() {
  ScoreManager& scores = ScoreManager::Instance();
  const int cellCount = static_cast<int>(block.BlockPieces().size());
  game.DropBlock(block.BlockType(), cellCount);
  ++scores.DropTimes;
  // Read before the clearing, which moves cleared pieces to another panel and lets them fall.
  const Vec2 position = block.BlockPieces().front()->Object()->Position();

  // Takes the previewed lines and leaves an empty list behind, so they cannot be cleared twice.
  const ClearableTileSets lines = std::exchange(BoardManager::Instance().TileSetsWillBeClear, {});
  const int lineCount = static_cast<int>(lines.size());
  const Pieces cleared = lines.empty() ? Pieces() : ClearLines(lines);
  const int points = scores.ObtainScore(lineCount, cellCount);
  if (!lines.empty()) {
    CountClear(lineCount);
    ReportClear(lines, points);
  }
  Applaud(lineCount, points, position);

  // Assigns a whole new record, so fields not named here return to their defaults. `cleared` is
  // empty when no line was completed.
  SnapShotController::Instance().GenerateSnapShotItemData() = {
      .DroppedBlockType = block.BlockType(),
      .SlotIndex = slot.Id(),
      .IsDropToBoard = true,
      .DropToBoardTileSet = CellsOf(block.BlockPieces()),
      .DropClearTileSet = CellsOf(cleared),
      .ObtainedScore = points,
      .ContinuousTimes = game.ContinuousTimes,
  };
}

BlockDrop::Pieces BlockDrop::ClearLines(const ClearableTileSets& lines) {
  Pieces pieces;
  for (const auto& line : lines) {
    for (const Ref<Tile>& tile : line->Tiles()) {
      BlockPiece* piece = tile->BlockPieceChild();
      // A piece where two lines cross is taken once: two lines of nine cells that share one give
      // 17 pieces, not 18.
      if (!piece || std::ranges::count(pieces, piece) > 0) continue;
      // The piece's counter is lowered later, in `DoDroppingBlock`, so a value below 2 here means
      // that this clear is its last. A piece that needs 2 keeps its tile occupied.
      CurrentBoard().UpdateTileEmptyState(piece->RequirementOfClearTimes() < 2, *tile);
      pieces.push_back(piece);
    }
  }
  const int divide = ChooseDivide(pieces);
  game.ClearBlock(static_cast<int>(pieces.size()));
  GameManager::Instance().DropToClear();
  DoDroppingBlock(pieces, divide);
  return pieces;
}

void BlockDrop::DoDroppingBlock(Pieces& blockPieces, int divide) {
  SceneObject& panel = UiDisplayManager::Instance().DroppingBlockPanel();
  // Pieces join the panel in random order. The caller's list is shuffled too, which its use in the
  // snapshot allows.
  RandomUtils::Shuffle(blockPieces);
  for (BlockPiece* piece : blockPieces) {
    const int clearsLeft = piece->RequirementOfClearTimes() - 1;
    piece->SetRequirementOfClearTimes(clearsLeft);
    piece->SetBlockPieceState(BlockPiece::PieceState::InTile);
    // A piece that needed 3 clears stays with 2 left while a copy falls; one that needed 1 falls
    // itself.
    BlockPiece& falling = clearsLeft > 0 ? CopyOf(*piece) : *piece;
    falling.Object()->SetParent(&panel);
    falling.DoDrop(divide);
  }
}

// Has to run before `ReportClear`, which recognises the first clear of a game by `ClearTimes`
// being 1.
void BlockDrop::CountClear(int lineCount) {
  UserData& user = GameManager::Instance().UserData();
  ++game.ClearTimes;
  if (game.ContinuousTimes >= 2) {
    ++game.HistoryContinuousClearTimes;
    user.MaxContinuousClearTimes = std::max(user.MaxContinuousClearTimes, game.ContinuousTimes);
  }
  // Separate from the streak test, so one drop can raise both the streak and the multiple-clear
  // counters.
  if (lineCount >= 2) {
    ++game.HistoryMultipleClearTimes;
    user.MaxMultipleCLearTimes = std::max(user.MaxMultipleCLearTimes, lineCount);
  }
}

void BlockDrop::ReportClear(const ClearableTileSets& lines, int points) const {
  // The points are already in the score by now: 120 after a gain of 20 reports 100.
  const int scoreBefore = game.CurrentScore - points;

  if (game.ClearTimes == 1) {
    YuvEventTrackHelper::Get(YuvEventNameConstant::FIRST_CLEAR_BLOCK)
        .FirstClearBlock(points, scoreBefore, lines)
        .With("use_prop_type", PropName())
        .Send();
  }
  YuvBehaviorEventModel& clear = YuvEventTrackHelper::Get(YuvEventNameConstant::CLEAR_BLOCK)
                                     .ClearBlock(points, scoreBefore, game.ContinuousTimes, lines)
                                     .With("use_prop_type", PropName());
  // Copied out before sending, because the second report needs it as well.
  const std::string clearType = std::get<std::string>(clear["clear_type"]);
  clear.Send();
  Umeng::Event(UmengEventNameConstant::clear_blocks,
               {{"game_mode", EventLogger::GameMode()}, {"clear_type", clearType}});

  if (YuvBehaviorEventModel::CheckRecordFirstGame() &&
      CommonDataManager::Instance().RecordFirstGame_Clear() <= kMaxReportedFirstGameClears) {
    YuvEventTrackHelper::Get(YuvEventNameConstant::RECORD_FIRST_GAME)
        .RecordFirstGame_Clear()
        .Send();
  }
}

std::string BlockDrop::PropName() const {
  // The first match wins, so a rotated block that comes from the holder is reported as `Holder`.
  if (slot.IsBonusSlot) return "BonusBlock";
  if (slot.IsTempSlot) return "Holder";
  return slot.IsRotateShape() ? "Rotate" : "";
}

void BlockDrop::Applaud(int lineCount, int points, Vec2 position) const {
  if (lineCount > 0) {
    PlayStreakSound(game.ContinuousTimes);
    UiDisplayManager::Instance().DisplayStreak(game.ContinuousTimes, lineCount, points, position);
    return;
  }
  SoundManager::Instance().PlayDropOnce();
  // `DropTimes` already includes this drop, so the extra sound comes on drops 3, 6 and 9. A clear
  // on one of them returns earlier and the extra sound is skipped.
  if (ScoreManager::Instance().DropTimes % kDropsPerRound == 0)
    SoundManager::Instance().PlayDropThreeTimes();
}

void BlockDrop::ToggleOffRotateMode() {
  // Makes the call harmless for a block that was not rotated: no coin is spent and no use is
  // counted.
  if (!slot.IsRotateShape()) return;
  ScoreManager::Instance().SpendRotateCoins(1);
  ++game.UseRotatePropNums;
  UiDisplayManager::Instance().GameView().RotatePropButton().CompleteDropRotate();
  // The coins are read after the payment, so the report gives what is left.
  ReportPropUse(YuvEventNameConstant::USE_ROTATE_PROP, ScoreManager::Instance().RotateCoins());
  EventLogger::UseRotateProp();
}

void BlockDrop::PayBonusBlock() {
  ScoreManager::Instance().SpendBonusBlockCoins(1);
  ++game.UseBonusBlockPropNums;
  UiDisplayManager::Instance().GameView().ToggleOffBonusBlockState();
  ReportPropUse(YuvEventNameConstant::USE_BONUS_BLOCK_PROP, ScoreManager::Instance().BonusCoins());
  EventLogger::UseBonusBlockProp();
}

void BlockDrop::ReportPropUse(const char* eventName, int propsLeft) const {
  GameplayEvent(eventName).With("prop_nums", propsLeft).Send();
}

void BlockDrop::AfterBlockDrop() {
  GameplayManager& gameplay = GameplayManager::Instance();
  if (gameplay.Mode() == StrategyMode::Help) return;
  // Dealing comes first, so that the markers and the tests below see the new blocks.
  DealIfHandIsEmpty();
  RefreshRotateMarkers();
  // A reached goal ends the game before the usual state test can judge the remaining moves.
  if (gameplay.GameStrategy().HasReachedGoal()) {
    gameplay.SetGameplayState(GameplayState::GameOver);
    return;
  }
  SlotManager::Instance().UpdateCanFilterState();
  gameplay.DetectGameState();
}

void BlockDrop::ParkInHolder() {
  SoundManager::Instance().PlayTempPlace();
  slot.CompleteBlockTurn();
  // The rotation is paid for while the slot still describes this block, before the holder takes
  // it.
  ToggleOffRotateMode();
  SlotManager::Instance().FillSlotHolder(slot);
  BlockManager::Instance().UnHighLightBlock(block, slot.CanFitToBoard());
  for (const Ref<BlockPiece>& piece : block.BlockPieces()) piece->DoClose();
  SnapShotController::Instance().GenerateSnapShotItemData() = {
      .DroppedBlockType = block.BlockType(), .SlotIndex = slot.Id(), .IsDropToHolder = true};
  GameManager::Instance().Drop(DropPlace::Holder);

  // Parking can use up the hand just as a drop on the board can, so the same deal and state test
  // follow. The goal is not tested, as no points were gained.
  DealIfHandIsEmpty();
  SlotManager::Instance().UpdateCanFilterState();
  RefreshRotateMarkers();
  GameplayManager::Instance().DetectGameState();
}

}  // namespace tarsel
