#include "backend/request/PelkAPI.h"

#include <cmath>

#include "backend/request/PelkAPIBaseHelper.h"
#include "platform/host/Host.h"

namespace tarsel {

NullableString PelkAPIInput::client_name() const { return PelkAPIBaseHelper::pelk_client_name; }

std::string PelkAPIInput::client_version() const { return Host::Current().AppVersion(); }

std::int64_t PelkAPIInput::timestamp() const {
  // The default rounding mode takes a half to the even neighbour.
  const auto sinceEpoch =
      static_cast<std::int64_t>(std::nearbyint(Host::Current().UtcNowExactMillis()));
  return sinceEpoch + (DateTime(1970, 1, 1) - UTC_FROM()).TotalMilliseconds();
}

}  // namespace tarsel
