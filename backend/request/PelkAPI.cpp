#include "backend/request/PelkAPI.h"

#include <cmath>

#include "backend/request/PelkAPIBaseHelper.h"
#include "platform/host/Host.h"

namespace tarsel {

NullableString PelkAPIInput::client_name() const { return PelkAPIBaseHelper::pelk_client_name; }

std::string PelkAPIInput::client_version() const { return Host::Current().AppVersion(); }

std::int64_t PelkAPIInput::timestamp() const {
  const double sinceEpoch = Host::Current().UtcNowExactMillis();
  double whole = std::floor(sinceEpoch);
  const double part = sinceEpoch - whole;
  if (part > 0.5 || (part == 0.5 && std::fmod(whole, 2) != 0)) whole += 1;
  const TimeSpan epochAfterFrom = DateTime(1970, 1, 1) - UTC_FROM();
  return static_cast<std::int64_t>(whole) + epochAfterFrom.TotalMilliseconds();
}

}  // namespace tarsel
