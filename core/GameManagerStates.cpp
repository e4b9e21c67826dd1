// The controller's application states, and the scene loads that go with them.
#include <algorithm>
#include <utility>

#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "core/GameManager.h"
#include "core/data/DataManager.h"
#include "core/user/GameStarts.h"
#include "puzzle/drag/DraggableSlotManager.h"
#include "puzzle/modes/StrategyMode.h"
#include "screens/dialogs/CommonTransitionView.h"
#include "screens/dialogs/WindowUtils.h"
#include "tiny/levels/TinyGameMapManager.h"

namespace tarsel {
namespace {

// Passed to Transition as a condition that already holds.
bool Always() { return true; }

// Must run while gameState still names the mode being left, because GetGameStrategyMode derives
// its answer from that field.
void FinishDropBeforeLeaving() { DraggableSlotManager::Instance().CompletePendingDrop(); }

}  // namespace

// Derived from gameState on each call, so it changes as soon as the state does, even before the
// new scene has loaded. Init and Home fall to the default and give Normal.
StrategyMode GameManager::GetGameStrategyMode() const {
  switch (gameState) {
    case GameState::Challenge:
      return StrategyMode::DailyChallenge;
    case GameState::Help:
      return StrategyMode::Help;
    case GameState::TinyGame:
      return StrategyMode::TinyGame;
    default:
      return StrategyMode::Normal;
  }
}

void GameManager::PlayGame() { SwitchTo(GameState::Gameplay, Constants::GameSceneName); }

void GameManager::ShowHelp() { SwitchTo(GameState::Help, Constants::GameSceneName); }

void GameManager::GotoHome() { SwitchTo(GameState::Home, Constants::HomeSceneName); }

void GameManager::BackHome(TabName tabName, const std::string& from) {
  // Stored before the switch, so the home scene can read both on loading. They are also stored
  // when the state is already Home and no scene is loaded.
  curTabName = tabName;
  tabActionFrom = from;
  GotoHome();
}

void GameManager::SwitchTo(tarsel::GameState state, const char* sceneName) {
  if (gameState == state) return;
  FinishDropBeforeLeaving();
  // The exchange sets the new state before any load begins and yields the old one. Leaving Init
  // loads the scene directly; every later switch runs the load through the transition window.
  const bool isFirstScreen = std::exchange(gameState, state) == GameState::Init;
  if (isFirstScreen) {
    StartRoutine(LoadSceneAsync(sceneName));
  } else {
    WindowUtils::ShowTransitionWindow().Transition(Always, LoadSceneAsync(sceneName));
  }
}

// The name is taken by value because the coroutine outlives the call that starts it; a reference
// could dangle across the co_await.
Routine GameManager::LoadSceneAsync(std::string loadSceneName) {
  const SceneLoad load = Scenes::LoadAsync(loadSceneName);
  while (!load.IsDone()) co_await NextFrame();
}

void GameManager::PlayChallenge(DateTime dailyTime, const std::string& from) {
  // SwitchTo makes the same check, but too late: by then a record would have been added and a
  // start counted.
  if (gameState == GameState::Challenge) return;
  dailyChallengeItemData = FindChallengeItemDataByDate(dailyTime);
  const bool isContinue = dailyChallengeItemData != nullptr;
  if (!isContinue) {
    dailyChallengeItemData = GenerateDailyChallengeItemData(dailyTime);
    // The list and dailyChallengeItemData share one object, so progress written through either is
    // seen by both.
    UserData().DailyChallengeItemsData.push_back(dailyChallengeItemData);
  }

  CountChallengeStart(*dailyChallengeItemData, from, isContinue);
  SwitchTo(GameState::Challenge, Constants::GameSceneName);
}

std::shared_ptr<DailyChallengeItemData> GameManager::FindChallengeItemDataByDate(
    DateTime dateTime) const {
  for (const auto& day : UserData().DailyChallengeItemsData) {
    // Compares the DateTime as given, with no rounding to the day here, so callers must pass the
    // same value for the same day.
    if (day->DailyDateTime == dateTime) return day;
  }
  return nullptr;
}

std::shared_ptr<DailyChallengeItemData> GameManager::GenerateDailyChallengeItemData(
    DateTime dailyTime) const {
  const DataManager& tables = DataManager::Instance();
  const auto& playedDays = UserData().DailyChallengeItemsData;
  auto day = std::make_shared<DailyChallengeItemData>();
  day->DailyDateTime = dailyTime;

  ChallengeData& puzzle = day->ChallengeData;
  // The record isn't in the list yet, so the list's size is the next free index: after four played
  // days the new one gets 4.
  puzzle.Index = static_cast<int>(playedDays.size());
  puzzle.RealIndex = tables.GetChallengeItemRealIndex(puzzle.Index);
  puzzle.ChallengeBlockPieces =
      tables.FindChallengeItemConfigByIndex(puzzle.Index, puzzle.RealIndex).CopyPieces();
  puzzle.BindTimes = 1;
  if (puzzle.RealIndex != DataManager::kTutorialRealIndex) {
    // Counts earlier days with the same RealIndex: if two had it, BindTimes becomes 3. The
    // tutorial puzzle stays at 1.
    puzzle.BindTimes += std::ranges::count(playedDays, puzzle.RealIndex, [](const auto& played) {
      return played->ChallengeData.RealIndex;
    });
  }
  return day;
}

void GameManager::PlayTinyGame(int levelId) {
  if (gameState == GameState::TinyGame) return;
  FinishDropBeforeLeaving();
  gameState = GameState::TinyGame;
  // Set before the scene load is requested, so the game scene finds the level already chosen.
  TinyGameMapManager::Instance().SetCurrentLevelId(levelId);
  const int startTimes = UserData().TinyGameData.CountLevelStart(levelId);
  YuvEventTrackHelper::Get("start_tinygame")
      .StartTinygame(levelId, startTimes, "tinygame_play")
      .Send();
  WindowUtils::ShowTransitionWindow().Transition(Always,
                                                 [] { Scenes::Load(Constants::GameSceneName); });
}

void GameManager::UpdateTinyGameCurrentLevelId() {
  auto& levels = TinyGameMapManager::Instance();
  // Lets the id go one past the last level: with 10 levels, 10 moves on to 11, and a call at 11
  // returns here.
  if (levels.CurrentLevelId() > levels.TotalLevelCount()) return;
  levels.SetCurrentLevelId(levels.CurrentLevelId() + 1);
  int& reached = UserData().TinyGameData.CurrentTinyGamePregressLevel;
  // Replaying an old level must not lower the progress: with 8 reached, winning level 3 leaves 8.
  reached = std::max(reached, levels.CurrentLevelId());
}

bool GameManager::HasGameRecord() const {
  // Tests userData directly because UserData() throws before the record exists.
  return userData && userData->GameData &&
         GameplayStateExtensive::IsInPlayingState(userData->GameData->GameplayState);
}

}  // namespace tarsel
