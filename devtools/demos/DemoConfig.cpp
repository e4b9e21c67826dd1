/*
 * Loads the demo settings once, on the first call to Current, and hands both domains with the
 * caller's client name to the backend helper.
 */
#include "devtools/demos/DemoConfig.h"

#include "backend/request/PelkAPIBaseHelper.h"
#include "platform/json/Json.h"

namespace tarsel {

const DemoConfig& DemoConfig::Current() {
  static const DemoConfig config = LoadConfig<DemoConfig>("Configs/DemoConfig");
  return config;
}

void DemoConfig::ConfigureBackend(const std::string& clientName) {
  PelkAPIBaseHelper::ConfigAPIBaseInfo(
      {Current().DevDomain, Current().ProductionDomain, clientName});
}

}  // namespace tarsel
