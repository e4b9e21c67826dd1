#pragma once

#include <utility>

#include "platform/base/Event.h"

namespace tarsel {

struct VopaEventExtension {
  /// Makes `action` the event's only listener.
  template <class Action, class... Args>
  static void RemoveAllAddListener(Event<Args...>& event, const Tracked* owner, Action action) {
    event.Clear();
    event.Subscribe(owner, std::move(action));
  }
};

}  // namespace tarsel
