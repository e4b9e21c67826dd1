/*
 * Looks for a candidate that fills the gaps of two lines together. The free cells of the promising
 * lines are collected first, then joined pair by pair, and a joined set goes through the same
 * cover test as the single-line rule. The first match in the shuffled order wins.
 */
#include "puzzle/deal/FilterMultipleClearRule.h"

#include "core/utils/RandomUtils.h"
#include "puzzle/board/Board.h"
#include "puzzle/board/BoardManager.h"
#include "puzzle/deal/DistinctTypes.h"
#include "puzzle/deal/FilterCanClearRule.h"
#include "puzzle/deal/SmartFilterInfo.h"
#include "puzzle/gameplay/GameplayManager.h"

namespace tarsel {
namespace {

constexpr int kMinFillCount = 10;

/// The free cells of each line that one block might complete, in random order.
std::vector<SmartFilterInfo> NearlyFullLines() {
  ClearableTileSets& lines = BoardManager::Instance().CurrentBoard().AllClearableTileSet;
  RandomUtils::Shuffle(lines);
  std::vector<SmartFilterInfo> found;
  found.reserve(lines.size());
  SmartFilterInfo freeCells;
  for (const auto& line : lines) {
    // Stores a copy, because `freeCells` is reused for the next line.
    if (line->CanClearWithOneLuckyBlock(freeCells)) found.push_back(freeCells);
  }
  return found;
}

}  // namespace

std::optional<BlockType> FilterMultipleClearRule::Filter(
    const std::vector<BlockType>& blockTypePool) const {
  if (GameplayManager::Instance().GameData().BlockNumsInBoard < kMinFillCount) return std::nullopt;
  const std::vector<SmartFilterInfo> lines = NearlyFullLines();
  const std::vector<BlockType> candidates = DistinctTypes(blockTypePool);
  SmartFilterInfo both;
  for (auto first = lines.begin(); first != lines.end(); ++first) {
    // Starting after `first` visits a pair once and never joins a line with itself: four lines
    // give six pairs.
    for (auto second = first + 1; second != lines.end(); ++second) {
      // After a refusal `both` may be half filled, so it must not be tested.
      if (!SmartFilterInfo::CombineEmptyTile(*second, *first, both)) continue;
      if (const auto type = FilterCanClearRule::IsCorrectSmartFilter(candidates, both)) return type;
    }
  }
  return std::nullopt;
}

}  // namespace tarsel
