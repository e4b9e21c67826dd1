/*
 * Throws the logic error for an empty handle, naming its full type.
 */
#include "platform/base/Ref.h"

#include <stdexcept>

#include "platform/base/TypeName.h"

namespace tarsel {

void ThrowEmptyRef(const std::type_info& refType) {
  throw std::logic_error("use of an empty " + TypeName(refType));
}

}  // namespace tarsel
