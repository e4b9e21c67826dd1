#include "backend/config/PelkConfigCache.h"

#include "backend/SavedRecord.h"
#include "backend/request/SecretMask.h"

namespace tarsel {

void PelkConfigCache::ReloadConfig(const std::optional<PelkRemoteConfig>& theConfig) {
  if (!theConfig) return;
  config = *theConfig;
  SaveLocalConfig(config);
  Log::Info("did reload config");
  configReLoadedObservers.Raise();
}

std::string PelkConfigCache::setConfig(const std::string& configJson) {
  Log::Info("Did Set Config {}", MaskSecrets(configJson));
  ReloadConfig(FromJson<std::optional<PelkRemoteConfig>>(configJson));
  return "complete";
}

std::optional<PelkRemoteConfig> PelkConfigCache::FetchLocalConfig() {
  return LoadSavedRecord<PelkRemoteConfig>(VOPA_LOCAL_SAVED_CONFIG_KEY);
}

void PelkConfigCache::SaveLocalConfig(const PelkRemoteConfig& config) {
  SaveRecord(VOPA_LOCAL_SAVED_CONFIG_KEY, config);
}

}  // namespace tarsel
