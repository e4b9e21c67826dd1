#pragma once

#include <functional>

#include "platform/base/Ref.h"
#include "platform/scene/Component.h"

namespace tarsel {

class Group;

// The full-screen panel that fades in, lets something change behind it, and fades out. It outlives
// scene loads.
class CommonTransitionView : public Component {
 public:
  using Predicate = std::function<bool()>;
  using Action = std::function<void()>;

  // Opens a panel and runs the action behind it as soon as the screen is covered. The action is
  // dropped if its owner is gone by then.
  static void Cover(const Component& owner, Action action);

  static bool IsInTrans();

  // Once the screen is covered, waits for the predicate and then runs onTransition to its end.
  void Transition(Predicate predicate, Action onTransition);
  void Transition(Predicate predicate, Routine onTransition);
  Routine DoTransition(Predicate predicate, Action onTransition);
  Routine DoTransition(Predicate predicate, Routine onTransition);

  void Bind(Fields& fields) override;
  void OnCreate() override;

 private:
  static Routine AsRoutine(Action action);
  Routine FadeTo(float alpha, float seconds);

  Ref<Group> canvasGroup;
};

}  // namespace tarsel
