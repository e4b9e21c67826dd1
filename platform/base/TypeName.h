#pragma once

#include <string>
#include <typeinfo>

namespace tarsel {

/// The name of a type as it is written in the code, without our namespace.
std::string TypeName(const std::type_info& type);

}  // namespace tarsel
