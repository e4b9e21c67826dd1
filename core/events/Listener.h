#pragma once

#include <any>
#include <functional>
#include <type_traits>

#include "platform/base/Ref.h"

namespace tarsel {

/// A callback that ends with its owner and can be recognised again: `{this, &View::OnMessage}`, or
/// `{this, lambda}`. Two are equal when they call the same method or lambda for the same owner.
template <class Payload>
class Listener {
 public:
  template <class Owner, class Function>
  Listener(Owner* owner, Function function)
      : owner_(owner), function_(function), isSameFunction_(&IsSame<Function>) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      call_ = std::bind_front(function, owner);
    } else {
      call_ = std::move(function);
    }
  }

  bool IsAlive() const { return owner_.Get() != nullptr; }
  void operator()(const Payload& payload) const {
    if (IsAlive()) call_(payload);
  }
  bool operator==(const Listener& other) const {
    return owner_.Get() == other.owner_.Get() && isSameFunction_(function_, other.function_);
  }

 private:
  template <class Function>
  static bool IsSame(const std::any& mine, const std::any& theirs) {
    const auto* other = std::any_cast<Function>(&theirs);
    if constexpr (std::is_class_v<Function>) {
      return other != nullptr;
    } else {
      return other && *other == std::any_cast<Function>(mine);
    }
  }

  Ref<const Tracked> owner_;
  std::any function_;
  bool (*isSameFunction_)(const std::any&, const std::any&);
  std::function<void(const Payload&)> call_;
};

}  // namespace tarsel
