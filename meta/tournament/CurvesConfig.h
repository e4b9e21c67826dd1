#pragma once

#include <boost/describe/class.hpp>

#include "platform/animation/Curve.h"

namespace tarsel {

/// "Configs/CurvesConfig".
struct CurvesConfig {
  /// The easing of the leaderboard's roll.
  Curve RankRollCurve;
  Curve RankSelfCurve;
};
BOOST_DESCRIBE_STRUCT(CurvesConfig, (), (RankRollCurve, RankSelfCurve))

}  // namespace tarsel
