#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Ref.h"

namespace tarsel {

/// A multicast event for the main thread. Listeners run in the order they subscribed and end with
/// their owner. A listener may subscribe, unsubscribe and raise; one added during a raise is first
/// called by the next.
template <class... Args>
class Event {
 public:
  void Subscribe(const Tracked* owner, std::function<void(Args...)> listener) {
    std::erase_if(listeners_, [](const auto& entry) { return !entry->owner; });
    listeners_.push_back(std::make_shared<Entry>(Entry{owner, std::move(listener)}));
  }

  /// Removes every listener of `owner`.
  void Unsubscribe(const Tracked* owner) {
    for (const auto& entry : listeners_) {
      if (entry->owner.Get() == owner) entry->owner = nullptr;
    }
  }

  void Clear() {
    for (const auto& entry : listeners_) entry->owner = nullptr;
  }

  bool HasListeners() const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [](const auto& entry) { return entry->owner.Get() != nullptr; });
  }

  void Raise(Args... args) const {
    const auto snapshot = listeners_;
    for (const auto& entry : snapshot) {
      if (entry->owner) entry->call(args...);
    }
  }

 private:
  struct Entry {
    Ref<const Tracked> owner;
    std::function<void(Args...)> call;
  };
  std::vector<std::shared_ptr<Entry>> listeners_;
};

}  // namespace tarsel
