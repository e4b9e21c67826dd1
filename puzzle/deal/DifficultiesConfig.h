/*
 * Holds plain settings with ready-made defaults for a choice in two steps: each of three slots
 * weighs five difficulties by score range, and each difficulty has its own list of weighted block
 * types for the same ranges. The wrapper at the end joins the three slot tables and the five block
 * tables.
 */
#pragma once

#include <vector>
#include "puzzle/deal/BlockPool.h"

namespace tarsel {

// Settings for giving each slot a difficulty by score. The dealer uses the pools instead.

enum class Difficulty { VerySimple = 1, Simple = 2, Medium = 3, Difficult = 4, VeryDifficult = 5 };

/// One item, with its `MinScore` and `MaxScore`, for each of the six score ranges.
template <class Item>
std::vector<Item> ItemsForScoreRanges() {
  // Each pair fills the first two members of `Item`, so these must stay `MinScore` and `MaxScore`;
  // the rest keep their defaults. A score of 200 belongs to the second range, 201 to the third.
  return {{0, 100}, {101, 200}, {201, 400}, {401, 1000}, {1001, 2000}, {2001, 99999}};
}

struct BlockTypeItem {
  int MinScore = 0;
  int MaxScore = 0;
  std::vector<BlockTypeWeightObj> BlockTypeWeightObjs;
};

struct BlockTypesConfig {
  std::vector<BlockTypeItem> BlockTypeItems = ItemsForScoreRanges<BlockTypeItem>();
};

struct DifficultyWeightObj {
  int GetWeight() const { return Weight; }

  tarsel::Difficulty Difficulty = tarsel::Difficulty::VerySimple;
  int Weight = 1;
};

struct SlotDifficultyItem {
  int MinScore = 0;
  int MaxScore = 0;
  // The inner braces give just the difficulty, so the weights stay 1 and the five are equally
  // likely, one in five.
  std::vector<DifficultyWeightObj> DifficultyWeightObjs = {{Difficulty::VerySimple},
                                                           {Difficulty::Simple},
                                                           {Difficulty::Medium},
                                                           {Difficulty::Difficult},
                                                           {Difficulty::VeryDifficult}};
};

struct SlotDifficultiesConfig {
  std::vector<SlotDifficultyItem> SlotDifficultyItems = ItemsForScoreRanges<SlotDifficultyItem>();
};

struct DifficultiesConfigWrapper {
  SlotDifficultiesConfig slot1DifficultiesConfig;
  SlotDifficultiesConfig slot2DifficultiesConfig;
  SlotDifficultiesConfig slot3DifficultiesConfig;
  BlockTypesConfig verySimpleBlockTypesConfig;
  BlockTypesConfig simpleBlockTypesConfig;
  BlockTypesConfig mediumBlockTypesConfig;
  BlockTypesConfig difficultBlockTypesConfig;
  BlockTypesConfig veryDifficultBlockTypesConfig;
};

}  // namespace tarsel
