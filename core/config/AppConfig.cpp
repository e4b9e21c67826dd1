/*
 * Loads the deployment's values once; a failed load is kept as empty values and isn't tried again.
 */
#include "core/config/AppConfig.h"

#include "core/config/ConfigAsset.h"

namespace tarsel {

void AppConfig::Init() {
  if (appConfigModel) return;
  const auto asset = LoadConfigAsset<AppConfigModel>("Configs/Ul_AppConfig");
  appConfigModel = asset ? *asset : AppConfigModel();
}

const AppConfigModel& AppConfig::Model() {
  Init();
  return *appConfigModel;
}

}  // namespace tarsel
