#pragma once

#include "platform/ui/Touch.h"

namespace tarsel {

/// Makes up touch records, starting from one that is all zero.
class TouchCreator {
 public:
  /// The first one logs the record's fields.
  TouchCreator();

  float deltaTime() const { return touch.deltaTime; }
  int tapCount() const { return touch.tapCount; }
  TouchPhase phase() const { return touch.phase; }
  Vec2 deltaPosition() const { return touch.deltaPosition; }
  int fingerId() const { return touch.fingerId; }
  Vec2 position() const { return touch.position; }
  Vec2 rawPosition() const { return touch.rawPosition; }

  void SetDeltaTime(float value) { touch.deltaTime = value; }
  void SetTapCount(int value) { touch.tapCount = value; }
  void SetPhase(TouchPhase value) { touch.phase = value; }
  void SetDeltaPosition(Vec2 value) { touch.deltaPosition = value; }
  void SetFingerId(int value) { touch.fingerId = value; }
  void SetPosition(Vec2 value) { touch.position = value; }
  void SetRawPosition(Vec2 value) { touch.rawPosition = value; }

  Touch Create() const { return touch; }

 private:
  Touch touch;
};

}  // namespace tarsel
