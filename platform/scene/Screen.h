#pragma once

#include "platform/base/Math.h"

namespace tarsel {

/// The logical screen: origin bottom left, y up. World, screen and canvas units are the same.
class Screen {
 public:
  static Vec2 Size();
  static float Width() { return Size().x; }
  static float Height() { return Size().y; }
  static Rect SafeArea();
};

}  // namespace tarsel
