/*
 * Turns level numbers into map ids, reads the files of a map and keeps the parsed results. The
 * getters take level ids, which `MapIdOf` wraps and translates, while the loaders, paths and
 * caches work by map id, so levels that share a map also share its data and its verdict.
 * `IsPlayable` goes through the cached getters, so a level that passes is already loaded for play.
 */
#include "tiny/levels/TinyGameMapManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "core/data/DataManager.h"
#include "platform/base/Log.h"
#include "platform/resources/Resources.h"
#include "tiny/levels/TinyLevelFiles.h"

namespace tarsel {
namespace {

using BytesType = TinyGameMapManager::BytesType;

constexpr const char* kTilesFolder = "TinyGameMaps";

std::string MapName(int mapId) { return fmt::format("TinyGameMap{}", mapId); }

std::string PathOf(int mapId, BytesType type) {
  if (type == BytesType::Tips) return fmt::format("TinyGameMapTips/TinyGameTips{}", mapId);
  if (type == BytesType::Blocks) return fmt::format("TinyGameMapDrag/TinyGameDragMap{}", mapId);
  return fmt::format("{}/{}", kTilesFolder, MapName(mapId));
}

std::vector<std::uint8_t> RequireBytes(int mapId, BytesType type) {
  auto bytes = TinyGameMapManager::ReadBytes(mapId, type);
  if (!bytes) throw std::runtime_error(PathOf(mapId, type) + " is missing");
  return std::move(*bytes);
}

int CountLevels() {
  // With an error code, a folder that cannot be opened gives an end iterator and a count of 0
  // instead of an exception. Each entry in the folder counts as a level, whatever its name.
  std::error_code noFolder;
  const std::filesystem::directory_iterator files(Resources::Folder() / kTilesFolder, noFolder);
  return static_cast<int>(std::distance(begin(files), end(files)));
}

template <class T, class Load>
const T& Cached(std::map<int, T>& cache, int mapId, Load load) {
  const auto found = cache.find(mapId);
  // Nodes of a `std::map` stay in place, so references handed out earlier survive later loads.
  // When `load` throws, nothing is stored and the next call tries again.
  return found != cache.end() ? found->second : cache.emplace(mapId, load(mapId)).first->second;
}

}  // namespace

TinyGameMapManager::TinyGameMapManager() : tinyLevelCount(CountLevels()) {}

void TinyGameMapManager::SetCurrentLevelId(int levelId) { currentLevelId = std::max(levelId, 1); }

bool TinyGameMapManager::IsPlayable(int levelId) {
  return Cached(playable, MapIdOf(levelId), [&](int mapId) {
    // Catching inside the loader turns a failure into a cached `false`, so the check is not
    // repeated for that map.
    try {
      CheckTinyLevel(GetTinyGameMapModelByLevelId(levelId), GetTinyGameMapTipsByLevelId(levelId));
      return true;
    } catch (const std::exception& problem) {
      Log::Error("The Quest level {} cannot be played: {}", MapName(mapId), problem.what());
      return false;
    }
  });
}

// A start beyond the last level comes back unchanged, so callers must compare the result with the
// level count.
int TinyGameMapManager::FirstPlayableFrom(int levelId) {
  while (levelId <= tinyLevelCount && !IsPlayable(levelId)) ++levelId;
  return levelId;
}

const TinyGameMapData& TinyGameMapManager::GetTinyGameMapModelByLevelId(int levelId) {
  return Cached(tinyGameMapModelsDic, MapIdOf(levelId), LoadTinyGameMapCfg);
}

const TinyBlockCells& TinyGameMapManager::GetTinyGameMapTipsByLevelId(int levelId) {
  const int mapId = MapIdOf(levelId == kLevelInPlay ? currentLevelId : levelId);
  return Cached(tinyGameMapTipsDic, mapId, LoadTinyGameMapTipsCfg);
}

TinyGameMapData TinyGameMapManager::LoadTinyGameMapCfg(int mapId) {
  const auto tiles = RequireBytes(mapId, BytesType::Tiles);
  return ParseTinyMap(tiles, RequireBytes(mapId, BytesType::Blocks));
}

TinyBlockCells TinyGameMapManager::LoadTinyGameMapTipsCfg(int mapId) {
  return ParseTinyTips(RequireBytes(mapId, BytesType::Tips));
}

std::string TinyGameMapManager::GetMapBorderNameByLevelId(int levelId) const {
  return MapName(MapIdOf(levelId));
}

std::optional<std::vector<std::uint8_t>> TinyGameMapManager::ReadBytes(int mapId, BytesType type) {
  return Resources::FindBytes(PathOf(mapId, type));
}

int TinyGameMapManager::MapIdOf(int levelId) const {
  // With 10 levels, level 11 becomes 1, while level 10 leaves 0 and is put back to 10. A count of
  // 0 skips the modulo, which would divide by zero.
  const int wrapped = tinyLevelCount > 0 ? levelId % tinyLevelCount : 0;
  return DataManager::Instance().GetMapIdByLevelId(wrapped == 0 ? tinyLevelCount : wrapped);
}

}  // namespace tarsel
