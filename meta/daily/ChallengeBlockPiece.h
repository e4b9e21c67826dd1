#pragma once

#include <boost/describe/class.hpp>

namespace tarsel {

/// One pre-filled cell of a daily puzzle.
struct ChallengeBlockPiece {
  int CoordinateX = 0;  ///< row, 1 to 10
  int CoordinateY = 0;  ///< column, 1 to 10
  /// Clears still needed; the cell leaves the board with the clear that finds this at 1.
  int RequirementOfClearTimes = 0;

  friend bool operator==(const ChallengeBlockPiece&, const ChallengeBlockPiece&) = default;
};
BOOST_DESCRIBE_STRUCT(ChallengeBlockPiece, (), (CoordinateX, CoordinateY, RequirementOfClearTimes))

}  // namespace tarsel
