#pragma once

#include <optional>
#include <string>

namespace tarsel {

/// An endpoint is a scheme, a host and perhaps a port, without a closing "/"; empty means offline.
struct PelkAPIBaseInfo {
  std::string pelk_domain_development;
  std::string pelk_domain_production;
  std::optional<std::string> pelk_client_name;
};

/// Where requests go and who they say they are from. Configured before the first request.
class PelkAPIBaseHelper {
 public:
  static void ConfigAPIBaseInfo(const PelkAPIBaseInfo& info) {
    pelk_domain_development = info.pelk_domain_development;
    pelk_domain_production = info.pelk_domain_production;
    pelk_client_name = info.pelk_client_name;
  }

  static inline std::string pelk_domain_development;
  static inline std::string pelk_domain_production;
  static inline std::optional<std::string> pelk_client_name;
};

}  // namespace tarsel
