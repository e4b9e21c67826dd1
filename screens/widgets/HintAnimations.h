#pragma once

#include "platform/animation/Tween.h"
#include "platform/base/Math.h"

namespace tarsel {

class Image;
class SceneObject;

// Shows the finger and slides it from one screen position to another, fading out at the end, over
// and over until the tween is killed.
Tween LoopFinger(Image& finger, Vec2 from, Vec2 to, float slideSeconds = 1.5f);

// Shows the arrow and bounces it above a screen position until the tween is killed.
Tween BounceArrow(SceneObject& arrow, Vec2 target);

}  // namespace tarsel
