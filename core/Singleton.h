#pragma once

#include "platform/base/Ref.h"

namespace tarsel {

/// Base of the managers that live from their first use to the end of the process.
template <class T>
class Singleton : public Tracked {
 public:
  /// Safe from any thread. A constructor that throws is tried again by the next call.
  static T& Instance() {
    // Never destroyed, so that no manager can outlive another.
    static T* const instance = new T();
    return *instance;
  }
};

}  // namespace tarsel
