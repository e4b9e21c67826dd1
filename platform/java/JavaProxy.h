#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/java/JavaObject.h"

namespace tarsel {

using JavaArguments = std::vector<JavaObject>;
/// Callbacks by Java method name.
using JavaCallbacks = std::map<std::string, std::function<void(const JavaArguments&)>>;

/// A Java object that implements an interface of void methods. A callback runs on the thread that
/// calls its method, and what it throws reaches that caller; a method without one does nothing. The
/// callbacks live as long as the object.
JavaObject MakeJavaProxy(const char* interfaceName, JavaCallbacks callbacks);

}  // namespace tarsel
