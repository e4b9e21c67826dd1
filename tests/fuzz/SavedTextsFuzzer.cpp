// The input is the saved user record, tournament state and robots, one to a line. The game reads
// them, shows every tab, and opens a normal game and a daily challenge.

#include <cstdlib>
#include <sstream>

#include "core/GameManager.h"
#include "core/store/CommonDataManager.h"
#include "core/store/KeldraHelper.h"
#include "core/user/UserDataStorage.h"
#include "meta/tournament/RankManager.h"
#include "platform/base/Log.h"
#include "support/Driver.h"

namespace tarsel {
namespace {

Driver& LaunchedGame() {
  static Driver& driver = []() -> Driver& {
    Log::AddSink([](LogLevel level, const std::string&) {
      if (level == LogLevel::Exception) std::abort();
    });
    static Driver launched;
    launched.LaunchToHome();
    return launched;
  }();
  return driver;
}

void Show(GameState state, const char* scene) {
  GameManager::Instance().SetGameState(state);
  LaunchedGame().LoadScene(scene);
}

void ShowTab(GameManager::TabName tab) {
  GameManager::Instance().SetCurTabName(tab);
  Show(GameState::Home, Constants::HomeSceneName);
}

std::string NextLine(std::istream& lines) {
  std::string line;
  std::getline(lines, line);
  return line;
}

/// Whether the user record could be read.
bool ReadSaves(const std::string& input) {
  std::istringstream lines(input);
  KeldraHelper::SetValue(UserDataStorage::kUnreadableKey, std::string());
  KeldraHelper::SetValue(GameManager::UserDataSaveKey, NextLine(lines));
  CommonDataManager::Instance().SetRankStateDatas(NextLine(lines));
  CommonDataManager::Instance().SetRobotDatas(NextLine(lines));
  GameManager::Instance().InitUserData();
  GameManager::Instance().OneScecondEvents.Unsubscribe(&RankManager::Instance());
  RankManager::Instance().Initialize();
  return KeldraHelper::GetValue(UserDataStorage::kUnreadableKey, "").empty();
}

void Fuzz(const std::string& input) {
  Driver& driver = LaunchedGame();
  if (!ReadSaves(input)) return;
  GameManager& game = GameManager::Instance();
  using enum GameManager::TabName;
  for (const auto tab : {Challenge, Tiny, Profile}) ShowTab(tab);
  Show(GameState::Gameplay, Constants::GameSceneName);
  game.PlayChallenge(game.DailyChallengeDayTime, "fuzz");
  driver.FastForward(Driver::Duration(2));
  ShowTab(Main);

  // Whatever the game has accepted, it must be able to save and read again.
  game.SaveGameData();
  if (!ReadSaves(KeldraHelper::GetValue(GameManager::UserDataSaveKey, ""))) std::abort();
}

}  // namespace
}  // namespace tarsel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  tarsel::Fuzz(std::string(data, data + size));
  return 0;
}
