/*
 * Two helpers fill behaviour events with game data: one hands the event back unsent for its caller
 * to extend, the other adds the data of a given game and sends it at once.
 */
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

void ReportSavedGame(const std::string& name, const GameData& game, const std::string& from) {
  YuvEventTrackHelper::Get(name)
      .LastGameInfo(game)
      .UsePropInfo(game)
      .With("last_use_time", game.UseTime)
      .With("from", from)
      .Send();
}

}  // namespace tarsel
