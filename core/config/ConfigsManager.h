#pragma once

#include <memory>

#include "core/Singleton.h"

namespace tarsel {

struct CurvesConfig;
struct PrefabSettings;
struct RankConfig;

/// The game's configuration assets, each loaded on first use. One that cannot be loaded is logged
/// and gives null, and the next call tries again.
class ConfigsManager : public Singleton<ConfigsManager> {
 public:
  const PrefabSettings* PrefabSetting();
  const tarsel::CurvesConfig* CurvesConfig();
  const tarsel::RankConfig* RankConfig();

 private:
  std::shared_ptr<const PrefabSettings> _prefabSettings;
  std::shared_ptr<const tarsel::CurvesConfig> _curvesConfig;
  std::shared_ptr<const tarsel::RankConfig> _rankConfig;
};

}  // namespace tarsel
