#include "screens/play/GameplayEvent.h"

#include <utility>

#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "puzzle/gameplay/GameplayManager.h"

namespace tarsel {

YuvBehaviorEventModel& GameplayEvent(std::string name) {
  return YuvEventTrackHelper::Get(std::move(name))
      .GameModeAndChallengeInfo()
      .GameInfo(GameplayManager::Instance().GameData())
      .WithUseTime();
}

}  // namespace tarsel
