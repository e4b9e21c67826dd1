#include "backend/request/PelkAPI.h"

#include "backend/request/PelkAPIBaseHelper.h"
#include "platform/host/Host.h"

namespace tarsel {

NullableString PelkAPIInput::client_name() const { return PelkAPIBaseHelper::pelk_client_name; }

std::string PelkAPIInput::client_version() const { return Host::Current().AppVersion(); }

std::int64_t PelkAPIInput::timestamp() const {
  return (DateTime::UtcNow() - UTC_FROM()).TotalMilliseconds();
}

}  // namespace tarsel
