#include "backend/request/NetworkError.h"

#include <fmt/format.h>

#include "platform/json/EnumName.h"

namespace tarsel {

std::string NetworkError::ToString() const {
  return fmt::format("Req State:{}, Code:{}, msg:{}", EnumName(state), code, message.value_or(""));
}

}  // namespace tarsel
