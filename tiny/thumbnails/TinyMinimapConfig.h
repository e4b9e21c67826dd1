#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "platform/base/Math.h"

namespace tarsel {

/// A configuration asset of thumbnail positions.
struct TinyMinimapConfig {
  std::vector<Vec2> IndexToAncherPos;
};
BOOST_DESCRIBE_STRUCT(TinyMinimapConfig, (), (IndexToAncherPos))

}  // namespace tarsel
