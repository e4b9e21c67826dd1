#pragma once

#include <boost/describe/class.hpp>
#include <vector>
#include "puzzle/catalogue/BlockType.h"

namespace tarsel {

struct BlockTypeWeightObj {
  int GetWeight() const { return Weight; }

  tarsel::BlockType BlockType = tarsel::BlockType::Single_101;
  int Weight = 0;
};
BOOST_DESCRIBE_STRUCT(BlockTypeWeightObj, (), (BlockType, Weight))

/// "Configs/Level1_BlockPool" and so on: the blocks of one level, and how often each is dealt.
struct BlockPool {
  std::vector<BlockTypeWeightObj> BlockTypeWeightObjs;
};
BOOST_DESCRIBE_STRUCT(BlockPool, (), (BlockTypeWeightObjs))

}  // namespace tarsel
