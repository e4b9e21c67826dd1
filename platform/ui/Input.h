#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/ui/Touch.h"

namespace tarsel {

class SceneObject;

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter };

/// The pointer and the keyboard: hosts queue what happens, and each frame hands it to the scene.
class Input {
 public:
  /// The first touch, from the frame of its press to the frame of its release.
  static std::optional<Vec2> Touch();
  /// The press came in this frame.
  static bool TouchBegan();
  /// The same touch in full, or nothing.
  static std::vector<tarsel::Touch> Touches();
  /// Every object that takes the pointer at that screen point, topmost first.
  static std::vector<SceneObject*> RaycastAll(Vec2 point);

  /// Raised for typed UTF-8 text and for editing keys.
  static Event<const std::string&>& OnText();
  static Event<Key>& OnKey();

  static void QueuePress(Vec2 point);
  static void QueueMove(Vec2 point);
  static void QueueRelease(Vec2 point);
  /// Ends a press whose release will never come.
  static void QueueCancel();
  static void QueueWheel(Vec2 point, float notches);
  static void QueueText(std::string text);
  static void QueueKey(Key key);

 private:
  friend class Runtime;
  static void Dispatch();
};

}  // namespace tarsel
