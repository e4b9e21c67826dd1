#pragma once

#include <functional>

#include "platform/base/Transform.h"

namespace tarsel {

class SceneObject;

/// An active object with all that it takes from the objects above it.
struct SceneVisit {
  SceneObject* object = nullptr;
  Rect rect;
  Transform transform;
  Transform drawTransform;  // with the controls' feedback
  Color tint;
  Rect clip;
  bool takesPointer = true;
};

/// Visits the active objects from the bottom of the picture to its top, for drawing and for hit
/// tests alike. Answering false skips what is below an object in the tree.
void WalkScene(const std::function<bool(const SceneVisit&)>& visitor);

}  // namespace tarsel
