#pragma once

#include "core/Singleton.h"

namespace tarsel {

/// Base of the bridge's facades; `Instance` is safe from any thread.
template <class T>
class MediationSingleton : public Singleton<T> {
 public:
  virtual void OnStart() {}
};

}  // namespace tarsel
