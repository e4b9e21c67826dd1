#pragma once

#include <map>
#include <string_view>

#include "platform/render/Sprite.h"

namespace tarsel {

/// The look of the Quest blocks.
struct BlockpieceConfig {
  using BlockPieceSpriteDic = std::map<int, Sprite>;

  static BlockpieceConfig Load(std::string_view path);

  /// The sprite of one piece, by colour id.
  BlockPieceSpriteDic BlockpieceConfigDic;
};

}  // namespace tarsel
