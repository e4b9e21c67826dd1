#pragma once

#include "platform/base/Math.h"
#include "platform/base/Ref.h"

namespace tarsel {

class SceneObject;

/// The first touch, or the left mouse button. Positions are in screen units.
struct PointerEvent {
  Vec2 position;
  Vec2 pressPosition;
  /// Movement since the last event.
  Vec2 delta;
  /// The topmost object under the pointer.
  Ref<SceneObject> hit;
  /// The press ended without a release: the window lost it, or a list took it over as a drag.
  bool cancelled = false;
};

/// Mixed into a component, makes its object's rectangle take the pointer. A press goes to the
/// nearest handler at or above the object that was hit, and its release goes to the same one.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After the release, when it came over the object that took the press.
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
};

/// Mixed into a component, takes drags and the wheel. A drag cancels a press on another object.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  /// Positive notches turn the wheel away from the player.
  virtual void OnWheel(float /*notches*/) {}
};

}  // namespace tarsel
