#pragma once

#include <boost/describe/class.hpp>
#include <vector>

namespace tarsel {

/// Slopes are in value per unit of time.
struct CurveKey {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};
BOOST_DESCRIBE_STRUCT(CurveKey, (), (time, value, inTangent, outTangent))

/// A smooth curve through keys in time order; level beyond its ends.
struct Curve {
  std::vector<CurveKey> keys;

  /// A curve without keys gives `time` itself.
  float Evaluate(float time) const;
};
BOOST_DESCRIBE_STRUCT(Curve, (), (keys))

}  // namespace tarsel
