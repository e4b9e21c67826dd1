/*
 * Names the play modes by number and describes them for Boost.Describe's reflection.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace tarsel {

enum class StrategyMode { Normal = 0, DailyChallenge = 1, Help = 2, TinyGame = 3 };
BOOST_DESCRIBE_ENUM(StrategyMode, Normal, DailyChallenge, Help, TinyGame)

}  // namespace tarsel
