#pragma once

#include "platform/ui/Pointer.h"

namespace tarsel {

/// Follows one press from the object that takes it to its release. Internal to the input.
class PointerRouter {
 public:
  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release(Vec2 point);
  void Cancel() { End(true); }
  static void Wheel(Vec2 point, float notches);

  bool IsPressed() const { return isPressed_; }
  Vec2 Position() const { return event_.position; }

 private:
  void Hover(SceneObject* object);
  void BeginDrag();
  void End(bool cancelled);

  PointerEvent event_;
  Ref<SceneObject> pressed_;
  Ref<SceneObject> dragged_;
  Ref<SceneObject> hovered_;
  bool isPressed_ = false;
  bool isDragging_ = false;
};

}  // namespace tarsel
