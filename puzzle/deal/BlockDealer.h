#pragma once

#include <map>
#include <optional>
#include <vector>
#include "platform/base/Event.h"
#include "puzzle/deal/BlockPool.h"
#include "puzzle/deal/FilterCanClearRule.h"
#include "puzzle/deal/FilterCanDropRule.h"
#include "puzzle/deal/FilterMultipleClearRule.h"

namespace tarsel {

/// The dealing half of `DataManager`: chooses the three blocks of a new set.
class BlockDealer {
 public:
  /// From kind to hard.
  enum class PoolLevel { Level1 = 0, Level2 = 1, Level3 = 2, Level4 = 3, Level5 = 4 };

  /// When, and how likely, a daily challenge is dealt a block that completes a line.
  struct SmartModeConfig {
    float CanClearRuleWeight = 0;
    int CanClearRuleTurnRequirement = 0;
    int CanClearRuleFillAmountRequirement = 0;
  };

  static constexpr int Turn1 = 6;
  static constexpr int Turn2 = 16;

  /// Three blocks for the running game; the first is the deal rule's. Throws without a pool.
  std::vector<BlockType> FilterBlockInPool(int turn,
                                           const std::vector<BlockType>& lastTurnBlocksSet,
                                           bool holderContainsBlock, BlockType holderBlockType,
                                           bool filterManyPiecesCount);
  /// The random part of a deal: what is missing of a set, avoiding three alike, a repeat of the
  /// last set and three large blocks.
  static std::vector<BlockType> CompleteSet(const BlockPool& pool,
                                            std::optional<BlockType> ruledFirst,
                                            const std::vector<BlockType>& lastTurnBlocksSet,
                                            std::optional<BlockType> inHolder);
  /// Each type of the pool as often as its weight.
  static std::vector<BlockType> ExpandPool(const BlockPool& pool, bool filterManyPiecesCount);

  const ISpawnBlockRule& GetSpawnRule(int score, int turn, int fillAmount) const;
  /// The rules that the user record's `DynamicRules` name.
  const std::vector<const ISpawnBlockRule*>& SpawnBlockRules();

  static PoolLevel GetPoolLevelByScore(int score);
  // The two curves of normal play, which harden as the score nears the player's best.
  static PoolLevel filterLevelInEasyMode(int score, int highestScoreBefore);
  static PoolLevel filterLevelInNormalMode(int score, int highestScoreBefore);
  /// Loaded once; null, for good, when that failed.
  const BlockPool* GetPoolConfigByLevel(PoolLevel level);

  /// Both blocks have five or nine cells.
  static bool ShouldFilter5_9Pieces(int filter1BlockPiecesCount, int filter2BlockPiecesCount);
  /// One block has four cells, the other five or nine.
  static bool ShouldFilter5_4_9Pieces(int filter1BlockPiecesCount, int filter2BlockPiecesCount);
  /// 1, 2 or 3 for an early, middle or late turn.
  static int GetTurnIndex(int turn) { return turn <= Turn1 ? 1 : turn <= Turn2 ? 2 : 3; }

  /// Reports each deal: its rule, whether that found a block, the block, and the milliseconds it
  /// took.
  Event<SpawnRule, bool, BlockType, double> HandleGameInfo;
  bool NeedUpdateSpawnRuleSet = true;

 private:
  static constexpr SmartModeConfig easy{1.0f, Turn1, 45};
  static constexpr SmartModeConfig normal{0.9f, Turn1, 55};

  std::optional<BlockType> RunRule(const ISpawnBlockRule* rule,
                                   const std::vector<BlockType>& candidates) const;

  FilterCanClearRule canClearRule;
  FilterCanDropRule canDropRule;
  FilterMultipleClearRule multipleClearRule;
  std::vector<const ISpawnBlockRule*> _spawnRuleSet;
  std::map<PoolLevel, std::optional<BlockPool>> _blockPools;
  std::map<PoolLevel, std::vector<BlockType>> blockFitsToBoardPool;
};

}  // namespace tarsel
