// The controller's start-up, tick and saving. Its state switches are in GameManagerStates.cpp.
#include "core/GameManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "ads_analytics/ads/AdRewardManager.h"
#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "ads_analytics/mediation/MediationSdk.h"
#include "backend/Client.h"
#include "backend/request/PelkAPIBaseHelper.h"
#include "backend/user/PelkUserInfoCache.h"
#include "core/audio/SoundManager.h"
#include "core/config/AppConfig.h"
#include "core/config/GameConst.h"
#include "core/data/DataManager.h"
#include "core/startup/Mediation.h"
#include "core/store/CommonDataManager.h"
#include "core/time/TimeUtils.h"
#include "core/time/TimerService.h"
#include "core/user/UserDataStorage.h"
#include "devtools/DebugStarter.h"
#include "meta/daily/DailyChallengeUnlock.h"
#include "meta/tournament/RankManager.h"
#include "platform/analytics/Umeng.h"
#include "platform/base/Log.h"
#include "platform/crash/CrashReporter.h"
#include "platform/host/Host.h"
#include "platform/json/EnumName.h"
#include "platform/random/Random.h"
#include "puzzle/drag/DraggableSlotManager.h"
#include "tiny/TinyBoardManager.h"

namespace tarsel {
namespace {

// Saves are counted in ticks of OnSecondPassed and rank refreshes in saves. With 60 ticks to a
// save and 15 saves to a refresh, the ranks are refreshed after 900 ticks, or about 15 minutes.
constexpr int kTicksPerSave = 60;
constexpr int kSavesPerRankRefresh = 15;
constexpr int kUserGroupCount = 4;
constexpr int kEventBucketCount = 100;
constexpr int kUploadMinutesStep = 3;
constexpr TimeSpan kLtvTrackingPeriod = TimeSpan::FromDays(7);

CommonDataManager& Settings() { return CommonDataManager::Instance(); }

// Empty as long as no group has been drawn.
std::string SavedUserGroup() { return KeldraHelper::GetValue(GameManager::UserLocalGroup, ""); }

// Empty without a backend user, which callers have to check before they pass it on.
std::string BackendUserId() {
  return PelkUserInfoCache::Instance().CurrentUser().user_id.value_or("");
}

// Both are drawn once and kept for good.
void AssignGroups() {
  // The stored group is also the sign that the draw has taken place. The difficulty mode is set
  // along with it, so later launches leave both alone.
  if (SavedUserGroup().empty()) {
    const int group = Random::RangeInclusive(1, kUserGroupCount);
    Settings().SetDifficultyMode(ConfigType::vesty99);
    KeldraHelper::SetValue(GameManager::UserLocalGroup, fmt::format("group_{}", group));
  }
  // A negative number means that no event group has been drawn yet.
  if (Settings().YuvBehaviorEventGroup() < 0) {
    Settings().SetYuvBehaviorEventGroup(Random::Range(0, kEventBucketCount));
  }
}

void ConfigureBackend() {
  PelkAPIBaseInfo info;
  info.pelk_client_name = "Android_" + AppConfig::ClientName();
  // Both fields get the same domain, chosen by the kind of build, so it makes no difference which
  // of them is read.
  info.pelk_domain_development = info.pelk_domain_production =
      Host::Current().IsDevelopmentBuild() ? AppConfig::DevDomain() : AppConfig::ProductionDomain();
  PelkAPIBaseHelper::ConfigAPIBaseInfo(info);
}

void CountLoginDay() {
  const std::int64_t now = TimeUtils::UTCMilliSeconds();
  const std::int64_t last = Settings().LastLoginDateTimestamp();
  const bool isNewDay = last == 0 || !TimeUtils::IsSameDay(now, last);
  // The first login starts the count at 1. After that each new day adds one and gaps do not reset
  // it: a count of 5 becomes 6 even after a week away. A second launch on the same day changes
  // only the timestamp.
  if (isNewDay) Settings().SetHistoryLoginDays(last == 0 ? 1 : Settings().HistoryLoginDays() + 1);
  RankManager::Instance().IsTodayFirstLogin = isNewDay;
  Settings().SetLastLoginDateTimestamp(now);
}

// A player may have earned it before the flag existed.
void UnlockDailyChallengeIfEarned(const UserData& user) {
  const bool earned = user.HighestScore >= GameConst::ScoreOfUnlockChallenge ||
                      Settings().HasDisplayChallengeCourse();
  if (earned) UnlockDailyChallenge();
}

void LogAppLaunch(const std::string& from) {
  auto& event = YuvEventTrackHelper::Get("app_launch");
  const std::int64_t last = Settings().LastLaunchTime();
  const std::int64_t now = TimeUtils::UTCMilliSeconds();
  // The interval is in whole seconds, so 90500 ms is sent as 90. It is left out on a first launch,
  // and when the clock was set back and the last launch seems to lie ahead.
  if (0 < last && last < now) event.With("interval", (now - last) / 1000);
  event.With("from", from).Send();
  Settings().SetLastLaunchTime(now);
}

}  // namespace

TARSEL_COMPONENT(GameManager);

void GameManager::Bind(Fields& fields) { fields.Bind("OpenRank", OpenRank); }

void GameManager::OnCreate() {
  // A second manager switches itself off and goes before it touches any setting. Otherwise it
  // would count the login and start the play clock again beside the first one, which lives on
  // across scene loads.
  if (const GameManager* first = Existing(); first && first != this) {
    SetEnabled(false);
    return Destroy(Object());
  }
  Scenes::KeepAcrossLoads(Object());
  CrashReporter::Enable(Host::Current().DataFolder());
  startLoadingTime = TimeUtils::UTCMilliSeconds();
  // Has to run before StartPlayClock, which stores the time of the first launch. The other way
  // round, a new player would already have that time and never get the flags set for a first
  // launch.
  NoteFirstLaunch();
  AssignGroups();
  ConfigureBackend();
  StartPlayClock();
  FixCalendar();
  CountLoginDay();
  Settings().SetAppVersion(Host::Current().AppVersion());
}

void GameManager::NoteFirstLaunch() {
  if (const std::int64_t firstLaunch = Settings().YuvBehaviorInitTime(); firstLaunch > 0) {
    const auto age = TimeSpan::FromMilliseconds(TimeUtils::UTCMilliSeconds() - firstLaunch);
    // The period ends at exactly seven days: a player of six days is still tracked if the flag was
    // set at the first launch, a player of seven is not.
    shouldTrackerLtvEvent = Settings().CanApplyLtvTracker() && age < kLtvTrackingPeriod;
    return;
  }
  Settings().SetCanApplyChallengeTutorial(true);
  Settings().SetCanApplyLtvTracker(true);
  shouldTrackerLtvEvent = true;
}

void GameManager::StartPlayClock() {
  _lastActiveTime = TimeUtils::UTCMilliSeconds();
  // Written once and then kept, because the age of the installation is counted from it.
  if (Settings().YuvBehaviorInitTime() <= 0) Settings().SetYuvBehaviorInitTime(_lastActiveTime);
  _gamePlayTimeInMilliseconds = Settings().YuvGamePlayTime();
}

void GameManager::FixCalendar() {
  const DateTime first = TimeUtils::DailyChallengeBeginTime();
  // An end before the beginning is raised to the beginning, so that the month index cannot be
  // negative.
  const DateTime last = std::max(first, TimeUtils::DailyChallengeEndTime());
  DailyChallengeDayTime = last;
  // Counts the months from the first to the last. From November 2023 to February 2024 this is 12 +
  // 2 - 11 = 3, which makes four months in total.
  startMonthIndex = (last.Year() - first.Year()) * 12 + last.Month() - first.Month();
  currentMonthIndex = startMonthIndex;
  totalMonthNum = startMonthIndex + 1;
}

void GameManager::Start() {
  // Never drawn here: OnCreate has already run AssignGroups, so the stored group can be read and
  // handed to the services below.
  const std::string group = SavedUserGroup();
  DataManager::Instance().Initialize();
  InitUserData();
  if (OpenRank) RankManager::Instance().Initialize();
  TinyBoardManager::Instance().CheckUnlock();
  Settings().SetAppLaunchTimes(Settings().AppLaunchTimes() + 1);
  // The count was raised just above, so this holds from the second launch on.
  needDisplayAdsOnStartup = Settings().AppLaunchTimes() > 1;

  Login(group);
  StartMediation();
  InitYuvEventTrack(group);
  Umeng::Current().Start(AppConfig::UmengId(), group);
  // From here on, going to the background and coming back are logged. Before this,
  // OnApplicationPause only saves and keeps the play clock.
  hasInitialized = true;
  LogAppLaunch("origin");
  // Made now, so that it is ready before the first screen has anything to play.
  SoundManager::Instance();
  StartRoutine(LoadFirstScreen());

  const bool development = Host::Current().IsDevelopmentBuild();
  if (development) SceneObject::Create("DebugStarter", Object())->AddComponent<DebugStarter>();
  Umeng::Current().SetLogEnabled(development);
}

// A failure changes nothing: the game is played without a backend user.
void GameManager::Login(const std::string& group) {
  // The answer may arrive after the manager is gone, hence the reference that is checked first. If
  // it arrives before InitYuvEventTrack has run, the user id is left for that method to pass on;
  // if later, it is passed on here.
  Client::Login(group, [self = Ref<GameManager>(this)](const auto&) {
    if (self && self->hasYuvEventCommonConfig) MediationSdk::Instance().SetUserId(BackendUserId());
  });
}

void GameManager::InitYuvEventTrack(const std::string& group) {
  MediationSdk::Instance().SetUserGroup(group);
  if (const std::string id = BackendUserId(); !id.empty()) MediationSdk::Instance().SetUserId(id);
  hasYuvEventCommonConfig = true;
}

Routine GameManager::LoadFirstScreen() {
  co_await TinyBoardManager::Instance().SetAllCompleteIcon();
  if (Settings().ShouldShowHelp()) {
    // Cleared as the tutorial opens and not when it is finished, so a player who leaves halfway is
    // not sent back to it by this flag.
    Settings().SetShouldShowHelp(false);
    ShowHelp();
  } else {
    BackHome(TabName::Main, "launch");
  }
}

UserData& GameManager::UserData() const {
  // Start fills in the record through InitUserData, so code that runs earlier, such as OnCreate,
  // must not ask for it.
  if (!userData) throw std::logic_error("The user record has not been read yet");
  return *userData;
}

void GameManager::InitUserData() {
  userData = std::make_unique<tarsel::UserData>(UserDataStorage::Load());
  // Only now, because every event reports on the user record.
  UnlockDailyChallengeIfEarned(*userData);
}

void GameManager::SaveGameData() const {
  // A pause or quit can come before the record was read, and then there is nothing to write.
  if (!userData) return;
  // A drop still under way is completed first, so that the saved game includes it. Guarded keeps a
  // failure there from stopping the save.
  Guarded([] { DraggableSlotManager::Instance().CompletePendingDrop(); });
  UserDataStorage::Save(*userData);
}

void GameManager::Update() {
  // A stall counts in full, so that saves keep to the wall clock.
  oneSecondCount += Time::UncappedDeltaTime();
  if (oneSecondCount < 1) return;
  oneSecondCount = 0;
  OnSecondPassed();
}

void GameManager::OnSecondPassed() {
  // A listener that fails must not hold up the saving.
  Guarded([this] { OneScecondEvents.Raise(); });
  if (++saveIntervalTime < kTicksPerSave) return;
  saveIntervalTime = 0;
  SaveGameData();
  // The throttle could leave this save in memory until the next one.
  KeldraHelper::SaveToDisk(true);

  if (++rankRefrshPoint < kSavesPerRankRefresh) return;
  rankRefrshPoint = 0;
  RankManager::Instance().RefreshRankDatas(RankRefreshPoint::OnlineFor15M);
}

void GameManager::OnApplicationPause(bool paused) {
  if (paused) {
    // The record is written at once, since a game in the background may be ended without another
    // call.
    SaveGameData();
    BankPlayTime();
  } else {
    // Starts a new period, because BankPlayTime stopped the clock when the game was paused.
    _lastActiveTime = TimeUtils::UTCMilliSeconds();
  }

  // A full-screen ad sends the game to the background too, but the player has not left.
  if (!hasInitialized || AdRewardManager::Instance().IsShowingAd()) return;
  if (paused) {
    LogBackground();
  } else {
    LogAppLaunch("background");
  }
}

void GameManager::OnApplicationQuit() {
  // Set before the save, so that the time of quitting is written with the rest of the record.
  if (userData) userData->QuitTime = TimerService::Instance().UtcNow().ToLocalTime();
  SaveGameData();
  // A window is closed without going to the background first.
  BankPlayTime();
}

std::int64_t GameManager::CurrentPeriodMillis() const {
  const std::int64_t now = TimeUtils::UTCMilliSeconds();
  // A start time of 0 means that the clock is stopped. That case and a system clock set back both
  // give 0, so play time never shrinks.
  return 0 < _lastActiveTime && _lastActiveTime < now ? now - _lastActiveTime : 0;
}

void GameManager::BankPlayTime() {
  _gamePlayTimeInMilliseconds = Settings().YuvGamePlayTime() + CurrentPeriodMillis();
  Settings().SetYuvGamePlayTime(_gamePlayTimeInMilliseconds);
  // Stopping the clock keeps a period from being counted twice when a quit follows a pause. With
  // 600000 ms stored and a period of 30000, the first call stores 630000 and the second adds
  // nothing.
  _lastActiveTime = 0;
}

std::int64_t GameManager::GamePlayTimeInMinutes() const {
  // Includes the running period without storing it. Once the time has been banked that period is
  // 0, so nothing is counted double.
  const auto total =
      TimeSpan::FromMilliseconds(_gamePlayTimeInMilliseconds + CurrentPeriodMillis());
  return std::llrint(total.TotalMinutes());  // halves go to the even minute
}

std::int64_t GameManager::UploadPlayTime() const {
  // Rounds down to a multiple of three by whole division: 11 minutes give 3 steps, so 9.
  return GamePlayTimeInMinutes() / kUploadMinutesStep * kUploadMinutesStep;
}

void GameManager::LogBackground() const {
  const bool inChallenge = gameState == GameState::Challenge;
  // The challenge branch below reads the day's data, so without it no event is sent at all.
  if (inChallenge && !dailyChallengeItemData) return;

  auto& event = YuvEventTrackHelper::Get("game_state_background")
                    .With("game_status", EnumName(gameState))
                    .With("curr_play_time", GamePlayTimeInMinutes());
  if (gameState == GameState::Gameplay) {
    const GameData& game = *UserData().GameData;
    event.GameInfo(game).With("curr_game_nums", game.StartTimes).With("use_time", game.UseTime);
  } else if (inChallenge) {
    const DailyChallengeItemData& day = *dailyChallengeItemData;
    event.GameModeAndChallengeInfo()
        .GameInfo(*day.GameData)
        .With("curr_dailychallenge_nums", day.ChallengeData.HistoryStartTimes)
        .With("use_time", day.GameData->UseTime);
  }
  event.Send();
}

}  // namespace tarsel
