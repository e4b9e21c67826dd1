/*
 * Keeps the running counts of one game as blocks are dealt, dropped and cleared. The cell count
 * drives a trend with two thresholds: while it rises it turns at 40 cells or more, while it falls
 * at 20 or fewer, and counts in between leave it alone.
 */
#include "puzzle/record/GameData.h"

#include <algorithm>
#include "ads_analytics/events/YuvEventNameConstant.h"
#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "puzzle/gameplay/GameplayManager.h"

namespace tarsel {
namespace {

constexpr int kCrowdedFillCount = 40;
constexpr int kOpenFillCount = 20;
constexpr size_t kRememberedDeals = 3;

// Only normal games follow the trend.
void TurnTrend(GameData& game, const std::string& trendType) {
  if (GameplayManager::Instance().Mode() != StrategyMode::Normal) return;
  game.IsInCreasingTrend = !game.IsInCreasingTrend;
  ++game.TrendTimes;
  YuvEventTrackHelper::Get(YuvEventNameConstant::FILL_BLOCK_TREND)
      .GameInfo(game)
      .With("trend_type", trendType)
      .With("show_times", game.TrendTimes)
      .Send();
}

}  // namespace

void GameData::DropBlock(BlockType blockType, int blockNum) {
  ++DropBlockTimes;
  if (std::ranges::count(DropBlockTypeList, blockType) == 0) DropBlockTypeList.push_back(blockType);
  BlockNumsInBoard += blockNum;
  // From 38 cells, a drop of 4 gives 42 and turns the trend; after that only a clear down to 20
  // can turn it back.
  if (IsInCreasingTrend && BlockNumsInBoard >= kCrowdedFillCount) TurnTrend(*this, "ascend");
}

void GameData::ClearBlock(int clearNum) {
  BlockNumsInBoard -= clearNum;
  if (!IsInCreasingTrend && BlockNumsInBoard <= kOpenFillCount) TurnTrend(*this, "descend");
}

void GameData::OnSpawnBlock(int piecesCount) {
  // After deals of 9, 12 and 10 cells the sum is 31; a fourth deal of 8 pushes out the 9 and
  // leaves 30.
  if (latestPiecesCount.size() >= kRememberedDeals) {
    latestThreeTimesPiecesCount -= latestPiecesCount.front();
    latestPiecesCount.erase(latestPiecesCount.begin());
  }
  latestThreeTimesPiecesCount += piecesCount;
  latestPiecesCount.push_back(piecesCount);
}

}  // namespace tarsel
