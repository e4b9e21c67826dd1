/*
 * Describes the score limits and the ordered rule codes of a deal, with defaults.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <vector>

namespace tarsel {

struct SmartModeScoreSegment {
  // These codes differ from the `SpawnRule` values, so they need translating, not casting.
  static constexpr int kMultipleClearCode = 1;
  static constexpr int kCanClearCode = 2;
  static constexpr int kCanDropCode = 3;

  int ScoreOfMultipleClear = 500;
  int BeyondMultipleClearScoreSegment = 300;
  std::vector<int> DynamicRules = {kCanDropCode, kCanClearCode};
};
BOOST_DESCRIBE_STRUCT(SmartModeScoreSegment, (),
                      (ScoreOfMultipleClear, BeyondMultipleClearScoreSegment, DynamicRules))

}  // namespace tarsel
