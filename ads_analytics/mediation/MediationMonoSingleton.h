#pragma once

#include "core/MonoSingleton.h"

namespace tarsel {

/// Base of the bridge's components. `Instance` may create objects, so the main thread must be the
/// first to ask; from then on it only reads, and the SDK's threads may ask too.
template <class T>
using MediationMonoSingleton = MonoSingleton<T>;

}  // namespace tarsel
