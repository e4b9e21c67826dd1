#pragma once

#include "platform/animation/Tween.h"

namespace tarsel {

class Text;

// Counts the number in a text from one value to another, evenly, up or down.
Tween CountUp(Text& text, int from, int to, float seconds);

}  // namespace tarsel
