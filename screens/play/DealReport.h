#pragma once

#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/scene/Component.h"
#include "puzzle/catalogue/BlockType.h"
#include "puzzle/deal/ISpawnBlockRule.h"

namespace tarsel {

class Text;

// The line that tells developers how the last deal chose its first block.
class DealReport : public Component {
 public:
  // `costTime` is in milliseconds.
  void HandleGameInfo(SpawnRule spawnRule, bool canFilter, BlockType blockType, double costTime);

  void Bind(Fields& fields) override;
  void Start() override;

 private:
  Ref<Text> line;
  Color foundColor;
  Color missingColor;
};

}  // namespace tarsel
