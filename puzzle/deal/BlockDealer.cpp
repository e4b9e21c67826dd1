/*
 * Chooses the three blocks of a deal. FilterBlockInPool turns the score into a pool level, fetches
 * that level's weighted pool and passes a shuffled list of its types to one spawn rule, which may
 * name the first block. CompleteSet draws the others by weight, steering away from a third copy, a
 * repeated set and too many large blocks. Pools and expanded lists are kept per level. Dealing
 * throws if the level's pool cannot be loaded.
 */
#include "puzzle/deal/BlockDealer.h"

#include <fmt/format.h>
#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <stdexcept>
#include "core/GameManager.h"
#include "core/config/GameConst.h"
#include "core/store/CommonDataManager.h"
#include "core/utils/RandomUtils.h"
#include "platform/base/Log.h"
#include "platform/json/Json.h"
#include "puzzle/catalogue/BlockInformations.h"
#include "puzzle/catalogue/BlockTypeOperation.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "puzzle/score/ScoreManager.h"

namespace tarsel {
namespace {

using PoolLevel = BlockDealer::PoolLevel;
using enum BlockDealer::PoolLevel;

/// A player's first games have no best score worth following.
constexpr int kFirstCurvedGame = 4;
constexpr int kCurveCycle = 7;
constexpr int kMediumBlockCells = 4;

struct LevelStep {
  double below;
  PoolLevel level;
};

/// The level of the first step that the score is below, its bound counted in `unit`s.
PoolLevel LevelOnCurve(int score, double unit, std::initializer_list<LevelStep> curve) {
  // The first match wins, so the bounds must rise along the curve. A level may appear twice, which
  // lets the curve fall back before it ends in Level5.
  for (const LevelStep& step : curve) {
    if (score < unit * step.below) return step.level;
  }
  return Level5;
}

/// Two games in every seven.
bool IsEasyGame(int gameNumber) {
  // Games 4, 7, 11, 14 and 18 are easy, for example: 7 - 4 = 3 and 11 - 4 = 7, which leaves 0. The
  // caller handles numbers below 4 first, as they would give negative remainders.
  const int placeInCycle = (gameNumber - kFirstCurvedGame) % kCurveCycle;
  return placeInCycle == 0 || placeInCycle == 3;
}

bool IsNormalPlay() { return GameManager::Instance().GameState() == GameState::Gameplay; }

bool IsLarge(int cells) { return cells == 5 || cells == 9; }

std::string PoolPath(PoolLevel level) {
  // File names count from 1, so the level with value 0 reads Level1_BlockPool.
  return fmt::format("Configs/Level{}_BlockPool", static_cast<int>(level) + 1);
}

std::optional<BlockPool> LoadPool(PoolLevel level) {
  try {
    return LoadConfig<BlockPool>(PoolPath(level));
  } catch (const std::exception& error) {
    Log::Error("Cannot load a block pool: {}", error.what());
    return std::nullopt;
  }
}

/// A weighted pick that avoids the unwanted types, unless the pool has no others.
template <class Predicate>
BlockType Pick(const BlockPool& pool, Predicate isUnwanted) {
  // Works on a copy, because the pool is kept for later deals.
  std::vector<BlockTypeWeightObj> candidates = pool.BlockTypeWeightObjs;
  std::erase_if(candidates, [&](const BlockTypeWeightObj& entry) {
    return entry.Weight <= 0 || isUnwanted(entry.BlockType);
  });
  if (candidates.empty()) candidates = pool.BlockTypeWeightObjs;
  const auto picked = RandomUtils::GetRandomObject(candidates);
  if (!picked) throw std::runtime_error("A block pool has no entry with a weight");
  return picked->BlockType;
}

}  // namespace

std::vector<BlockType> BlockDealer::FilterBlockInPool(
    int turn, const std::vector<BlockType>& lastTurnBlocksSet, bool holderContainsBlock,
    BlockType holderBlockType, bool filterManyPiecesCount) {
  const int score = ScoreManager::Instance().CurrentScore();
  const PoolLevel level = GetPoolLevelByScore(score);
  const BlockPool* pool = GetPoolConfigByLevel(level);
  if (!pool) throw std::runtime_error("No blocks can be dealt without " + PoolPath(level));

  const auto [entry, isNew] = blockFitsToBoardPool.try_emplace(level);
  std::vector<BlockType>& candidates = entry->second;
  if (isNew) candidates = ExpandPool(*pool, filterManyPiecesCount);
  // Shuffles the kept list itself. A type of weight 3 is in it three times, so it tends to come up
  // earlier than one of weight 1.
  RandomUtils::Shuffle(candidates);

  const int fillAmount = GameplayManager::Instance().GameData().BlockNumsInBoard;
  // A rule that finds nothing does not stop the deal: CompleteSet then draws the first block too.
  return CompleteSet(*pool, RunRule(&GetSpawnRule(score, turn, fillAmount), candidates),
                     lastTurnBlocksSet,
                     holderContainsBlock ? std::optional(holderBlockType) : std::nullopt);
}

std::optional<BlockType> BlockDealer::RunRule(const ISpawnBlockRule* rule,
                                              const std::vector<BlockType>& candidates) const {
  const auto start = std::chrono::steady_clock::now();
  std::optional<BlockType> found = rule->Filter(candidates);
  if (!found && rule->GetSpawnRule() == SpawnRule::MultipleClear) {
    // The rule variable is switched as well, so that the event below reports the rule that gave
    // the final answer. The measured time covers both attempts.
    rule = &canClearRule;
    found = rule->Filter(candidates);
  }
  const std::chrono::duration<double, std::milli> cost = std::chrono::steady_clock::now() - start;
  // Single_101 is only a filler when nothing was found; the flag before it tells the two cases
  // apart.
  HandleGameInfo.Raise(rule->GetSpawnRule(), found.has_value(),
                       found.value_or(BlockType::Single_101), cost.count());
  return found;
}

std::vector<BlockType> BlockDealer::CompleteSet(const BlockPool& pool,
                                                std::optional<BlockType> ruledFirst,
                                                const std::vector<BlockType>& lastTurnBlocksSet,
                                                std::optional<BlockType> inHolder) {
  const BlockType first = ruledFirst ? *ruledFirst : Pick(pool, [](BlockType) { return false; });
  // Repeating the first type is allowed unless the holder has it too, which would make three
  // copies.
  const BlockType second =
      Pick(pool, [&](BlockType type) { return type == first && first == inHolder; });

  // The type with two copies already among the first, the second and the holder. If there is none
  // it stays empty and equals no type, so the test below rejects nothing.
  std::optional<BlockType> heldTwice;
  if (first == second || first == inHolder) {
    heldTwice = first;
  } else if (second == inHolder) {
    heldTwice = second;
  }
  const auto wasDealtLast = [&](BlockType type) {
    return std::ranges::count(lastTurnBlocksSet, type) > 0;
  };
  // Only when both blocks come from the last turn must the third be new, so that the whole set
  // does not repeat.
  const bool bothRepeated = wasDealtLast(first) && wasDealtLast(second);
  // This throws for a type without a cell count, so a pool may list counted types only.
  const int firstCells = BlockInformations::GetBlockTypePiecesCount(first);
  const int secondCells = BlockInformations::GetBlockTypePiecesCount(second);
  const bool heavy = ShouldFilter5_9Pieces(firstCells, secondCells) ||
                     ShouldFilter5_4_9Pieces(firstCells, secondCells);

  // These are preferences, since Pick falls back to the full pool. After a heavy pair such as 5
  // and 9 or 4 and 5 cells, the third should have at most 4.
  const BlockType third = Pick(pool, [&](BlockType type) {
    return type == heldTwice || (bothRepeated && wasDealtLast(type)) ||
           (heavy && BlockInformations::GetBlockTypePiecesCount(type) > kMediumBlockCells);
  });
  return {first, second, third};
}

std::vector<BlockType> BlockDealer::ExpandPool(const BlockPool& pool, bool filterManyPiecesCount) {
  std::vector<BlockType> types;
  for (const BlockTypeWeightObj& entry : pool.BlockTypeWeightObjs) {
    if (filterManyPiecesCount && BlockTypeOperation::IsSingleManyPieceCount(entry.BlockType))
      continue;
    // A negative weight must become 0 here, as insert would take it for a huge unsigned count.
    types.insert(types.end(), std::max(entry.Weight, 0), entry.BlockType);
  }
  return types;
}

const ISpawnBlockRule& BlockDealer::GetSpawnRule(int /*score*/, int turn, int fillAmount) const {
  if (IsNormalPlay()) return canDropRule;
  const CanClearRuleData& history = GameManager::Instance().UserData().CanClearRuleData;
  const bool isStruggling = history.ReachedTargetScoreTimes < 1 ||
                            history.IntervalTimes >= GameConst::IntervalTimesRequiredForEasyMode;
  const SmartModeConfig& setting = isStruggling ? easy : normal;
  // The turn must exceed its bound, while the fill amount may equal it. The random number is drawn
  // last, only if both hold.
  if (turn > setting.CanClearRuleTurnRequirement &&
      fillAmount >= setting.CanClearRuleFillAmountRequirement &&
      Random::Value() <= setting.CanClearRuleWeight) {
    return canClearRule;
  }
  return canDropRule;
}

// Rebuilds the list only after NeedUpdateSpawnRuleSet is set. Rules keep the order of the codes, a
// repeated code adds its rule again, and an unknown code adds nothing.
const std::vector<const ISpawnBlockRule*>& BlockDealer::SpawnBlockRules() {
  if (!NeedUpdateSpawnRuleSet) return _spawnRuleSet;
  _spawnRuleSet.clear();
  for (const int code : GameManager::Instance().UserData().SmartModeScoreSegment.DynamicRules) {
    if (code == SmartModeScoreSegment::kCanDropCode) _spawnRuleSet.push_back(&canDropRule);
    if (code == SmartModeScoreSegment::kCanClearCode) _spawnRuleSet.push_back(&canClearRule);
    if (code == SmartModeScoreSegment::kMultipleClearCode)
      _spawnRuleSet.push_back(&multipleClearRule);
  }
  NeedUpdateSpawnRuleSet = false;
  return _spawnRuleSet;
}

PoolLevel BlockDealer::GetPoolLevelByScore(int score) {
  if (!IsNormalPlay()) {
    return LevelOnCurve(score, 1,
                        {{12, Level1}, {60, Level2}, {360, Level3}, {570, Level4}, {660, Level3}});
  }
  const int gameNumber = CommonDataManager::Instance().HistoryGameStartNums();
  if (gameNumber < kFirstCurvedGame) return LevelOnCurve(score, 1, {{400, Level3}});
  const int best = GameplayManager::Instance().GameData().HighestScoreBefore;
  return IsEasyGame(gameNumber) ? filterLevelInEasyMode(score, best)
                                : filterLevelInNormalMode(score, best);
}

// With a best score of 1000, Level1 lasts below 20, Level2 below 100, Level3 below 600 and Level4
// below 950; Level3 returns below 1100, then Level5 follows.
PoolLevel BlockDealer::filterLevelInEasyMode(int score, int highestScoreBefore) {
  return LevelOnCurve(
      score, highestScoreBefore,
      {{0.02, Level1}, {0.1, Level2}, {0.6, Level3}, {0.95, Level4}, {1.1, Level3}});
}

// With a best score of 1000, Level5 already starts at 600, Level4 returns from 900 up to 1100, and
// Level5 follows again.
PoolLevel BlockDealer::filterLevelInNormalMode(int score, int highestScoreBefore) {
  return LevelOnCurve(
      score, highestScoreBefore,
      {{0.02, Level1}, {0.1, Level2}, {0.3, Level3}, {0.6, Level4}, {0.9, Level5}, {1.1, Level4}});
}

const BlockPool* BlockDealer::GetPoolConfigByLevel(PoolLevel level) {
  const auto [entry, isNew] = _blockPools.try_emplace(level);
  // A failed load is kept as an empty entry, so it is logged once and not tried again at each
  // deal.
  if (isNew) entry->second = LoadPool(level);
  return entry->second ? &*entry->second : nullptr;
}

bool BlockDealer::ShouldFilter5_9Pieces(int filter1BlockPiecesCount, int filter2BlockPiecesCount) {
  return IsLarge(filter1BlockPiecesCount) && IsLarge(filter2BlockPiecesCount);
}

bool BlockDealer::ShouldFilter5_4_9Pieces(int filter1BlockPiecesCount,
                                          int filter2BlockPiecesCount) {
  // std::minmax returns references, so it needs named variables; temporaries would be gone after
  // this line. Counts 5 and 4 give fewer = 4 and more = 5, which is true, while 4 and 4 is false.
  const auto [fewer, more] = std::minmax(filter1BlockPiecesCount, filter2BlockPiecesCount);
  return fewer == kMediumBlockCells && IsLarge(more);
}

}  // namespace tarsel
