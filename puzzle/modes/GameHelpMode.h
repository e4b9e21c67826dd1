#pragma once

#include <memory>
#include "puzzle/modes/UserRecordStrategy.h"
#include "puzzle/record/GameData.h"

namespace tarsel {

/// The tutorial, which plays on records that are never saved.
class GameHelpMode final : public UserRecordStrategy {
 public:
  GameHelpMode();
  ~GameHelpMode() override;

  tarsel::StrategyMode StrategyMode() const override { return tarsel::StrategyMode::Help; }
  GameData& GetGameData() override { return helpData; }
  /// Empty at every call.
  TinyGameData& GetTinyGameData() override;
  void ClearGameData() override { helpData = {}; }

 private:
  GameData helpData;
  std::unique_ptr<TinyGameData> scratchTinyData;
};

}  // namespace tarsel
