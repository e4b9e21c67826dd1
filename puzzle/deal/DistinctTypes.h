#pragma once

#include <algorithm>
#include <vector>
#include "puzzle/catalogue/BlockType.h"

namespace tarsel {

/// Each type once, in the order of its first appearance.
inline std::vector<BlockType> DistinctTypes(const std::vector<BlockType>& types) {
  std::vector<BlockType> distinct;
  distinct.reserve(types.size());
  for (const BlockType type : types) {
    if (std::ranges::find(distinct, type) == distinct.end()) distinct.push_back(type);
  }
  return distinct;
}

}  // namespace tarsel
