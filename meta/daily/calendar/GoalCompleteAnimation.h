#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace tarsel {

class CircularReveal;

/// The goal icon that bursts in the middle of the screen and flies to its day in the calendar.
class GoalCompleteAnimation : public Component {
 public:
  /// `targetPosition` is on the screen. Takes one second.
  void Display(Vec2 targetPosition, std::function<void()> onComplete);

 private:
  void Bind(Fields& fields) override;

  Ref<SceneObject> goalIcon;
  Ref<CircularReveal> Mask;
};

}  // namespace tarsel
