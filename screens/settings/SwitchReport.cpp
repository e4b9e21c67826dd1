/*
 * Sends one analytics event for a flipped switch, tagged "outer" at home and "inner" in normal or
 * challenge play; in any other game state it returns before sending anything.
 */
#include "screens/settings/SwitchReport.h"

#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "core/GameManager.h"

namespace tarsel {

void ReportSwitch(const char* eventName, const char* parameter, bool isOn) {
  const GameState state = GameManager::Instance().GameState();
  const bool atHome = state == GameState::Home;
  if (!atHome && state != GameState::Gameplay && state != GameState::Challenge) return;
  YuvEventTrackHelper::Get(eventName)
      .With(parameter, isOn)
      .With("from", atHome ? "outer" : "inner")
      .Send();
}

}  // namespace tarsel
