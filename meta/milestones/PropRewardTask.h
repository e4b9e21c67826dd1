#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <vector>

#include "meta/milestones/PropType.h"

namespace tarsel {

/// A trophy task closes a series of milestones.
enum class PropRewardTaskType { Milestone = 0, Trophy = 1 };
BOOST_DESCRIBE_ENUM(PropRewardTaskType, Milestone, Trophy)

struct PropRewardItem {
  PropType type = PropType::Holder;
  int count = 0;
};
BOOST_DESCRIBE_STRUCT(PropRewardItem, (), (type, count))

struct PropRewardTask {
  int id = 0;
  PropRewardTaskType taskType = PropRewardTaskType::Milestone;
  /// The day's accumulated score that claims the task.
  int requirement = 0;
  std::vector<PropRewardItem> rewardItems;

  bool IsTrophy() const { return taskType == PropRewardTaskType::Trophy; }
};
BOOST_DESCRIBE_STRUCT(PropRewardTask, (), (id, taskType, requirement, rewardItems))

/// The whole chain: at least one task, unique ids, rising requirements.
struct PropRewardTaskConfig {
  std::vector<PropRewardTask> taskConfig;
};
BOOST_DESCRIBE_STRUCT(PropRewardTaskConfig, (), (taskConfig))

}  // namespace tarsel
