/*
 * Starts a normal game from a button, either afresh or from the saved record, once a startup
 * interstitial that is still due has been waited for. Both routines share that wait, settle which
 * GameData the user holds, and only then call PlayGame.
 */
#include "screens/home/NormalGameLauncher.h"

#include <memory>
#include "ads_analytics/events/EventLogger.h"
#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "core/GameManager.h"
#include "core/user/GameStarts.h"
#include "core/user/UserData.h"
#include "platform/analytics/Umeng.h"
#include "screens/play/GameplayEvent.h"
#include "screens/widgets/Interstitial.h"

namespace tarsel {
namespace {

Routine WaitForLaunchInterstitial(const char* placement) {
  if (!GameManager::Instance().NeedDisplayAdsOnStartup()) co_return;
  co_await WaitForInterstitial(placement);
  // Cleared only after the wait has ended, so a routine stopped halfway leaves the interstitial
  // due for the next launch.
  GameManager::Instance().SetNeedDisplayAdsOnStartup(false);
}

}  // namespace

Routine LaunchNewGame(LaunchOrigin origin) {
  co_await WaitForLaunchInterstitial("home_new_game");

  auto& controller = GameManager::Instance();
  UserData& user = controller.UserData();
  const bool fromHome = origin == LaunchOrigin::Home;
  CountNormalStart();
  if (controller.HasGameRecord()) {
    if (fromHome) {
      ReportSavedGame("restart_nomal_game", *user.GameData, "home");
      Umeng::Event("restart_normal_game");
    }
    // Replaces the record only after the report above has read the old one.
    user.GameData = std::make_shared<GameData>();
  }
  controller.PlayGame();
  EventLogger::LogStartNormalGame(fromHome ? "home" : "rank", "new");
}

Routine LaunchSavedGame(LaunchOrigin origin) {
  co_await WaitForLaunchInterstitial("home_continue");

  auto& controller = GameManager::Instance();
  // Keeps its own share of the record for the report that follows PlayGame.
  const std::shared_ptr<GameData> game = controller.UserData().GameData;
  ++game->StartTimes;
  controller.PlayGame();
  ReportSavedGame("continue_normal_game", *game,
                  origin == LaunchOrigin::Home ? "home_page" : "rank");
}

}  // namespace tarsel
