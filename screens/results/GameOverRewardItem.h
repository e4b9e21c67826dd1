#pragma once

#include <memory>

#include "meta/milestones/PropTaskManager.h"
#include "platform/base/Ref.h"
#include "platform/scene/Component.h"

namespace tarsel {

class RewardProgressBar;
class Text;

// Shows, in the settlement, how far it is to the next daily milestone.
class GameOverRewardItem : public Component {
 public:
  void Setup(const std::shared_ptr<PropTaskManager::TaskState>& nextTaskState);

  void Bind(Fields& fields) override;

 private:
  Ref<RewardProgressBar> gameRewardProgressBar;
  Ref<Text> nextRewardScore;
  Ref<SceneObject> rewardProgressIndicator;
};

}  // namespace tarsel
