#pragma once

#include <functional>

#include "backend/config/PelkRemoteConfig.h"
#include "core/Singleton.h"
#include "platform/base/Event.h"

namespace tarsel {

/// Holds the last delivered remote configuration across launches; the defaults before the first.
class PelkConfigCache : public Singleton<PelkConfigCache> {
 public:
  static constexpr const char* PelkMessageSetConfig = "set_config";
  static constexpr const char* VOPA_LOCAL_SAVED_CONFIG_KEY = "vopa_local_saved_config_key";

  /// A change made through this lasts until the next reload and is not saved.
  PelkRemoteConfig& RemoteConfig() { return config; }

  /// Replaces and saves the whole configuration; none changes nothing.
  void ReloadConfig(const std::optional<PelkRemoteConfig>& theConfig);
  /// Message handler: reloads from JSON and answers "complete".
  std::string setConfig(const std::string& configJson);

  static std::optional<PelkRemoteConfig> FetchLocalConfig();
  static void SaveLocalConfig(const PelkRemoteConfig& config);

  /// The observer ends with its owner.
  void AddConfigReLoadedObserver(const Tracked* owner, std::function<void()> action) {
    configReLoadedObservers.Subscribe(owner, std::move(action));
  }
  void RemoveConfigReLoadedObserver(const Tracked* owner) {
    configReLoadedObservers.Unsubscribe(owner);
  }

 private:
  Event<> configReLoadedObservers;
  PelkRemoteConfig config = FetchLocalConfig().value_or(PelkRemoteConfig{});
};

}  // namespace tarsel
