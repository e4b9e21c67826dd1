#pragma once

#include <boost/describe/class.hpp>

#include "platform/base/Math.h"

namespace tarsel {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

/// What one finger did in a frame.
struct Touch {
  int fingerId = 0;
  Vec2 position;
  /// Where it first came down.
  Vec2 rawPosition;
  Vec2 deltaPosition;
  /// The seconds that `deltaPosition` took.
  float deltaTime = 0;
  int tapCount = 0;
  TouchPhase phase = TouchPhase::Began;
};
BOOST_DESCRIBE_STRUCT(Touch, (),
                      (fingerId, position, rawPosition, deltaPosition, deltaTime, tapCount, phase))

}  // namespace tarsel
