/*
 * Loads the sprites of the Quest blocks from a stored table of paths by colour id.
 */
#include "tiny/blocks/BlockpieceConfig.h"

#include <string>

#include "platform/json/Json.h"

namespace tarsel {
namespace {

struct StoredConfig {
  /// Sprite paths by colour id.
  std::map<std::string, std::string> BlockpieceConfigDic;
};
BOOST_DESCRIBE_STRUCT(StoredConfig, (), (BlockpieceConfigDic))

}  // namespace

BlockpieceConfig BlockpieceConfig::Load(std::string_view path) {
  BlockpieceConfig config;
  for (const auto& [colorId, sprite] : LoadConfig<StoredConfig>(path).BlockpieceConfigDic) {
    // The keys are text in the file; std::stoi throws on one that does not start with a number.
    config.BlockpieceConfigDic[std::stoi(colorId)] = Sprite::Load(sprite);
  }
  return config;
}

}  // namespace tarsel
