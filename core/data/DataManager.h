#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "meta/daily/DailyChallengeItemConfig.h"
#include "meta/milestones/PropRewardTask.h"
#include "puzzle/deal/BlockDealer.h"

namespace tarsel {

/// The packaged game data: daily puzzles, the tiny levels' pictures, the milestone chain, and the
/// block pools that it deals from.
class DataManager : public Singleton<DataManager>, public BlockDealer {
 public:
  /// The real index of every tutorial puzzle.
  static constexpr int kTutorialRealIndex = -1;

  /// Loads the tables. Throws `CSVError` for a malformed one.
  void Initialize();

  /// The place in the daily list, which repeats, of the puzzle for the `index`th day played.
  int GetChallengeItemRealIndex(int index) const;
  /// Throws std::out_of_range when there is no such puzzle.
  const DailyChallengeItemConfig& FindChallengeItemConfigByIndex(int index, int realIndex) const;
  bool HasChallengeItemConfig(int index, int realIndex) const;

  const tarsel::PropRewardTaskConfig& PropRewardTaskConfig() const { return propRewardTaskConfig; }
  /// The level's own number when the table does not list it.
  int GetMapIdByLevelId(int levelId);

 private:
  std::vector<DailyChallengeItemConfig> _dailyChallengeItemConfigs;
  std::vector<DailyChallengeItemConfig> _tutorialChallengeItemConfigs;
  tarsel::PropRewardTaskConfig propRewardTaskConfig;
  std::optional<std::map<int, int>> tinyGameMapReflection;
};

}  // namespace tarsel
