/*
 * Hands out configuration assets from per-asset caches through one shared helper.
 */
#include "core/config/ConfigsManager.h"

#include "core/config/ConfigAsset.h"
#include "meta/tournament/CurvesConfig.h"
#include "meta/tournament/RankConfig.h"
#include "puzzle/blocks/PrefabSettings.h"

namespace tarsel {
namespace {

template <class Asset>
const Asset* Load(std::shared_ptr<const Asset>& cache, std::string_view path) {
  // A failed load leaves the cache null, so the next call loads again. The returned pointer stays
  // valid because a filled cache is never replaced.
  if (!cache) cache = LoadConfigAsset<Asset>(path);
  return cache.get();
}

}  // namespace

const PrefabSettings* ConfigsManager::PrefabSetting() {
  return Load(_prefabSettings, "Configs/PrefabSettings");
}

const CurvesConfig* ConfigsManager::CurvesConfig() {
  return Load(_curvesConfig, "Configs/CurvesConfig");
}

const RankConfig* ConfigsManager::RankConfig() { return Load(_rankConfig, "Configs/RankConfig"); }

}  // namespace tarsel
