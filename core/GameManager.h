#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/GameState.h"
#include "core/MonoSingleton.h"
#include "core/user/UserData.h"
#include "platform/base/Event.h"
#include "platform/time/DateTime.h"
#include "screens/play/DropPlace.h"

namespace tarsel {

enum class StrategyMode;

/// The application controller: starts the game, owns the user record and saves it, keeps the
/// one-second tick, and switches between the application's states and their scenes.
class GameManager : public MonoSingleton<GameManager> {
 public:
  enum class TabName { Main = 0, Challenge = 1, Tiny = 2, Profile = 3 };

  static constexpr const char* UserDataSaveKey = "user_data";
  static constexpr const char* UserLocalGroup = "game_data";

  /// The user record exists from this component's start on; before that, this throws.
  tarsel::UserData& UserData() const;
  bool HasUserData() const { return userData != nullptr; }
  /// Reads or creates the user record and makes it whole.
  void InitUserData();
  void SaveGameData() const;

  tarsel::GameState GameState() const { return gameState; }
  /// Changes the state alone; no scene is loaded.
  void SetGameState(tarsel::GameState state) { gameState = state; }
  StrategyMode GetGameStrategyMode() const;

  // A switch to the current state does nothing.
  void PlayGame();
  void ShowHelp();
  void PlayChallenge(DateTime dailyTime, const std::string& from);
  void PlayTinyGame(int levelId);
  void BackHome(TabName tabName, const std::string& from);
  void GotoHome();
  static Routine LoadSceneAsync(std::string loadSceneName);

  /// The tournament was started at the launch.
  bool IsRankOpen() const { return OpenRank; }
  /// A saved normal game can be continued.
  bool HasGameRecord() const;
  /// Moves on to the level after the one just won.
  void UpdateTinyGameCurrentLevelId();

  /// The day last given to `PlayChallenge`, or null.
  std::shared_ptr<DailyChallengeItemData> CurrentDailyChallengeItemData() const {
    return dailyChallengeItemData;
  }
  /// Null for a day that was never played.
  std::shared_ptr<DailyChallengeItemData> FindChallengeItemDataByDate(DateTime dateTime) const;
  /// A record with the next puzzle in line. The caller stores it.
  std::shared_ptr<DailyChallengeItemData> GenerateDailyChallengeItemData(DateTime dailyTime) const;

  // The daily-challenge calendar, whose month 0 is April 2020.
  int TotalMonthNum() const { return totalMonthNum; }
  void SetTotalMonthNum(int count) { totalMonthNum = count; }
  /// The month that the calendar shows.
  int CurrentMonthIndex() const { return currentMonthIndex; }
  void SetCurrentMonthIndex(int index) { currentMonthIndex = index; }
  /// The month of the launch.
  int StartMonthIndex() const { return startMonthIndex; }
  void SetStartMonthIndex(int index) { startMonthIndex = index; }

  /// The home tab to open next, and where that request came from.
  TabName CurTabName() const { return curTabName; }
  void SetCurTabName(TabName tabName) { curTabName = tabName; }
  const std::string& TabActionFrom() const { return tabActionFrom; }
  void SetTabActionFrom(std::string from) { tabActionFrom = std::move(from); }

  /// UTC milliseconds of the launch.
  std::int64_t StartLoadingTime() const { return startLoadingTime; }
  void SetStartLoadingTime(std::int64_t millis) { startLoadingTime = millis; }
  bool ShouldTrackerLtvEvent() const { return shouldTrackerLtvEvent; }
  void SetShouldTrackerLtvEvent(bool track) { shouldTrackerLtvEvent = track; }
  bool NeedDisplayAdsOnStartup() const { return needDisplayAdsOnStartup; }
  void SetNeedDisplayAdsOnStartup(bool need) { needDisplayAdsOnStartup = need; }

  /// All foreground time of this installation, to the nearest minute.
  std::int64_t GamePlayTimeInMinutes() const;
  /// The same, rounded down to a multiple of three.
  std::int64_t UploadPlayTime() const;

  void DragStart() const { OnDragStart.Raise(); }
  void DragCancel() const { OnDragCancel.Raise(); }
  void Drop(DropPlace place) const { OnDrop.Raise(place); }
  void DropToClear() const { WillDropToClear.Raise(); }

  /// The first screen has reported its loading time.
  bool HasLogLoading = false;
  /// The day whose goal was just reached, until the calendar has celebrated it.
  DateTime JustReachedDailyGoalDate;
  /// The last playable day of the calendar, fixed at the launch.
  DateTime DailyChallengeDayTime;

  Event<> OneScecondEvents;
  Event<> OnDragStart;
  Event<> OnDragCancel;
  Event<DropPlace> OnDrop;
  /// The block being dropped will clear lines.
  Event<> WillDropToClear;

 private:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void NoteFirstLaunch();
  void StartPlayClock();
  void FixCalendar();
  void Login(const std::string& group);
  void InitYuvEventTrack(const std::string& group);
  Routine LoadFirstScreen();
  void OnSecondPassed();
  std::int64_t CurrentPeriodMillis() const;
  void BankPlayTime();
  void LogBackground() const;
  void SwitchTo(tarsel::GameState state, const char* sceneName);

  tarsel::GameState gameState = tarsel::GameState::Init;
  std::unique_ptr<tarsel::UserData> userData;
  bool hasInitialized = false;
  bool hasYuvEventCommonConfig = false;
  bool OpenRank = true;
  std::int64_t startLoadingTime = 0;
  bool shouldTrackerLtvEvent = false;
  std::int64_t _lastActiveTime = 0;              // start of this foreground period; 0 outside one
  std::int64_t _gamePlayTimeInMilliseconds = 0;  // of the periods before it
  bool needDisplayAdsOnStartup = false;
  std::shared_ptr<DailyChallengeItemData> dailyChallengeItemData;
  int totalMonthNum = 2;
  int currentMonthIndex = 0;
  int startMonthIndex = 0;
  TabName curTabName = TabName::Main;
  std::string tabActionFrom;
  int saveIntervalTime = 0;  // ticks since the last periodic save
  float oneSecondCount = 0;
  int rankRefrshPoint = 0;  // periodic saves since the last tournament refresh
};

}  // namespace tarsel
