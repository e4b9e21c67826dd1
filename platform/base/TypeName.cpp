/*
 * Demangles a type's name and removes the namespace wherever it occurs, so
 * tarsel::Ref<tarsel::Rect> becomes Ref<Rect>, template arguments included.
 */
#include "platform/base/TypeName.h"

#include <boost/core/demangle.hpp>
#include <string_view>

namespace tarsel {

std::string TypeName(const std::type_info& type) {
  constexpr std::string_view kPrefix = "tarsel::";
  std::string name = boost::core::demangle(type.name());
  for (auto at = name.find(kPrefix); at != std::string::npos; at = name.find(kPrefix)) {
    name.erase(at, kPrefix.size());
  }
  return name;
}

}  // namespace tarsel
