#pragma once

#include <memory>
#include <utility>

namespace tarsel {

/// Base of an outside service with one client for the process. Until another is installed, that is
/// the one `T::MakeDefault()` gives.
template <class T>
class Service {
 public:
  virtual ~Service() = default;

  static T& Current() {
    if (!Slot()) Slot() = T::MakeDefault();
    return *Slot();
  }
  /// Call it before the game starts, on the main thread.
  static void Install(std::shared_ptr<T> client) { Slot() = std::move(client); }

 private:
  static std::shared_ptr<T>& Slot() {
    static std::shared_ptr<T> client;
    return client;
  }
};

}  // namespace tarsel
