#pragma once

#include <boost/describe/class.hpp>
#include <memory>
#include <optional>
#include <vector>
#include "puzzle/catalogue/BlockType.h"
#include "puzzle/record/BoardCells.h"
#include "puzzle/record/GameplayState.h"
#include "puzzle/record/Slot_Save.h"
#include "puzzle/record/SnapShotItemData.h"

namespace tarsel {

/// Everything about one game on the board; it is saved inside the user record.
struct GameData {
  int DropBlockNums() const { return DropBlockTimes; }

  /// Counts a block of `blockNum` cells dropped on the board.
  void DropBlock(BlockType blockType, int blockNum);
  /// Counts the cells that one drop cleared.
  void ClearBlock(int clearNum);
  /// Counts the cells of a dealt set.
  void OnSpawnBlock(int piecesCount);

  int CurrentScore = 0;
  /// The streak: drops in a row that cleared a line.
  int ContinuousTimes = 0;
  /// The distinct types of the last deal.
  std::vector<BlockType> RandomSpawnBlockTypes;
  /// Unscaled seconds of play.
  double UseTime = 0;
  int ClearTimes = 0;
  int HistoryMultipleClearTimes = 0;
  int HistoryContinuousClearTimes = 0;
  /// Cells dropped minus cells cleared; a puzzle's preset cells were never added.
  int BlockNumsInBoard = 0;
  bool IsHighestScore = false;
  bool IsTodayBestScore = false;
  /// The number of the next deal.
  int Turn = 1;
  bool HasReachedRequiredScoreOfEasyMode = false;
  int DropBlockTimes = 0;
  /// How often the board turned from filling up to emptying, or back.
  int TrendTimes = 0;
  bool IsInCreasingTrend = true;
  std::vector<BlockType> DropBlockTypeList;
  int StartTimes = 1;
  /// True for an empty cell, at `CellIndex`. None until the board is first set up.
  std::optional<std::vector<bool>> Tiles;
  /// The standard slots in the order of their ids. None until they are first set up.
  std::optional<std::vector<std::shared_ptr<Slot_Save>>> Slots;
  tarsel::GameplayState GameplayState = tarsel::GameplayState::None;
  bool HasInitializedHighestScoreBefore = false;
  bool HasInitializedTodayBestScoreBefore = false;
  int HighestScoreBefore = 0;
  int TodayBestScoreBefore = 0;
  std::shared_ptr<Slot_Save> HolderSlot;
  /// The undo records, oldest first.
  std::optional<std::vector<SnapShotItemData>> SnapShotItemDataList;
  /// Uses of the holder left.
  int HolderCount = 1;
  int UseHolderPropNums = 0;
  int UseRotatePropNums = 0;
  int UseUndoPropNums = 0;
  int UseBonusBlockPropNums = 0;
  /// The cells of each of the last three deals, and their sum.
  std::vector<int> latestPiecesCount;
  int latestThreeTimesPiecesCount = 0;
};
BOOST_DESCRIBE_STRUCT(GameData, (),
                      (DropBlockNums, CurrentScore, ContinuousTimes, RandomSpawnBlockTypes, UseTime,
                       ClearTimes, HistoryMultipleClearTimes, HistoryContinuousClearTimes,
                       BlockNumsInBoard, IsHighestScore, IsTodayBestScore, Turn,
                       HasReachedRequiredScoreOfEasyMode, DropBlockTimes, TrendTimes,
                       IsInCreasingTrend, DropBlockTypeList, StartTimes, Tiles, Slots,
                       GameplayState, HasInitializedHighestScoreBefore,
                       HasInitializedTodayBestScoreBefore, HighestScoreBefore, TodayBestScoreBefore,
                       HolderSlot, SnapShotItemDataList, HolderCount, UseHolderPropNums,
                       UseRotatePropNums, UseUndoPropNums, UseBonusBlockPropNums, latestPiecesCount,
                       latestThreeTimesPiecesCount))

}  // namespace tarsel
