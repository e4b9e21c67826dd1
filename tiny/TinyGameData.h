#pragma once

#include <boost/describe/class.hpp>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tarsel {

/// The counters of one Quest level.
struct TinyLevelInfoModel {
  /// Every start and every reset.
  int StartTimes = 0;
  int SuccessTimes = 0;
  int ResetNums = 0;
};
BOOST_DESCRIBE_STRUCT(TinyLevelInfoModel, (), (StartTimes, SuccessTimes, ResetNums))

/// The statistics of the level in play.
struct TinyCurrentGameInfoModel {
  /// Releases of a block, wherever it lands.
  int BlockNums = 0;
  int UsePropNums = 0;
  int WatchVideoNums = 0;
  /// Seconds.
  double UseTime = 0;
  /// An interstitial came before this level.
  bool IsInterstitial = false;
  /// The number of blocks in the level.
  int InitialBlock = 0;

  /// `UseTime` cut toward zero.
  int WholeSeconds() const { return static_cast<int>(UseTime); }
};
BOOST_DESCRIBE_STRUCT(TinyCurrentGameInfoModel, (),
                      (BlockNums, UsePropNums, WatchVideoNums, UseTime, IsInterstitial,
                       InitialBlock))

/// One placed piece of a won level.
struct TinySaveBlockPieceModel {
  int colorId = 0;
  /// The board row.
  int blockPieceX = 0;
  /// The board column.
  int blockPieceY = 0;
};
BOOST_DESCRIBE_STRUCT(TinySaveBlockPieceModel, (), (colorId, blockPieceX, blockPieceY))

struct TinySaveBlocksModel {
  std::vector<TinySaveBlockPieceModel> blocks;
};
BOOST_DESCRIBE_STRUCT(TinySaveBlocksModel, (), (blocks))

/// The saved progress of the Quest mode. Its maps are keyed by the level id as decimal text.
struct TinyGameData {
  /// The highest level that may be played: 0 before the first visit, one past the last at the end.
  int CurrentTinyGamePregressLevel = 0;
  std::map<std::string, TinyLevelInfoModel> TinyLevelsInfos;
  int TinyHintNums = 3;
  bool TinyUnlcked = false;
  /// The guided first level is still to be played.
  bool IsGuideLevel = true;
  /// The tab's badge and the first-visit overlay are due.
  bool NeedShowNewHint = false;
  int TinyStartTimes = 0;
  int TinySuccessTimes = 0;
  /// The final layout of every won level.
  std::map<std::string, TinySaveBlocksModel> TinySaveGameData;
  std::optional<tarsel::TinyCurrentGameInfoModel> TinyCurrentGameInfoModel;

  /// The level's counters, made when they are missing.
  TinyLevelInfoModel& LevelInfo(int levelId) { return TinyLevelsInfos[std::to_string(levelId)]; }

  /// Counts a start of the level and gives the number of its attempts so far.
  int CountLevelStart(int levelId) {
    ++TinyStartTimes;
    return ++LevelInfo(levelId).StartTimes;
  }

  /// The statistics of the level in play, made when there are none.
  tarsel::TinyCurrentGameInfoModel& Statistics() {
    if (!TinyCurrentGameInfoModel) TinyCurrentGameInfoModel.emplace();
    return *TinyCurrentGameInfoModel;
  }
};
BOOST_DESCRIBE_STRUCT(TinyGameData, (),
                      (CurrentTinyGamePregressLevel, TinyLevelsInfos, TinyHintNums, TinyUnlcked,
                       IsGuideLevel, NeedShowNewHint, TinyStartTimes, TinySuccessTimes,
                       TinySaveGameData, TinyCurrentGameInfoModel))

}  // namespace tarsel
