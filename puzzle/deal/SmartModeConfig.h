#pragma once

namespace tarsel {

// Deal settings as the debug panel edits them; the dealer has its own.

struct SmartModeConfig {
  float CanClearRuleWeight = 0.9f;
  int CanClearRuleFillAmountRequirement = 45;
};

enum class SmartDifficulty { Easy = 0, Difficult = 1 };

struct SmartItem {
  int StartScore = 0;
  int EndScore = 0;
  SmartDifficulty Difficulty = SmartDifficulty::Easy;
};

}  // namespace tarsel
