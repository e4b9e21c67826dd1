#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "tiny/levels/TinyGameMapData.h"

namespace tarsel {

/// The Quest levels, read once each, and the level in play. Levels count from 1 and wrap around.
class TinyGameMapManager : public Singleton<TinyGameMapManager> {
 public:
  enum class BytesType { Tiles = 0, Tips = 1, Blocks = 2 };

  /// Stands for the level in play in `GetTinyGameMapTipsByLevelId`.
  static constexpr int kLevelInPlay = -1;

  TinyGameMapManager();

  /// 0 until a level is chosen.
  int CurrentLevelId() const { return currentLevelId; }
  /// Anything below 1 is stored as 1.
  void SetCurrentLevelId(int levelId);
  int TotalLevelCount() const { return tinyLevelCount; }

  /// Whether the level's files are there and agree. A bad level is logged the first time.
  bool IsPlayable(int levelId);
  /// The first playable level from `levelId` on, or one past the last level.
  int FirstPlayableFrom(int levelId);

  // These throw when a file is missing or names a cell outside its grid.
  const TinyGameMapData& GetTinyGameMapModelByLevelId(int levelId);
  /// The board cells on which each block belongs.
  const TinyBlockCells& GetTinyGameMapTipsByLevelId(int levelId);
  static TinyGameMapData LoadTinyGameMapCfg(int mapId);
  static TinyBlockCells LoadTinyGameMapTipsCfg(int mapId);

  /// The name of the thumbnail's border sprite.
  std::string GetMapBorderNameByLevelId(int levelId) const;
  static std::optional<std::vector<std::uint8_t>> ReadBytes(int mapId, BytesType type);

 private:
  int MapIdOf(int levelId) const;

  int tinyLevelCount = 0;
  int currentLevelId = 0;
  // By map id.
  std::map<int, TinyGameMapData> tinyGameMapModelsDic;
  std::map<int, TinyBlockCells> tinyGameMapTipsDic;
  std::map<int, bool> playable;
};

}  // namespace tarsel
