/*
 * Runs GameManager through whole launches and checks what the player data, the store and the
 * analytics are left with. EarlierRun plays a run to its end and leaves the next launch just what
 * reached the store, so a value that survives was really saved. ScriptedServices records the
 * outgoing SDK calls and events. The save tests put a record under user_data before launching,
 * either the hand-written Fixture() text, a damaged copy of it or a short fragment. Clock, offset
 * and table overrides are set before the launch that depends on them.
 */
#include "core/GameManager.h"

#include <boost/algorithm/string/replace.hpp>

#include "backend/user/PelkUserInfoCache.h"
#include "core/data/DataManager.h"
#include "core/store/CommonDataManager.h"
#include "platform/resources/Resources.h"
#include "screens/dialogs/CommonTransitionView.h"
#include "support/GameTest.h"
#include "support/ScriptedServices.h"
#include "tiny/levels/TinyGameMapManager.h"

namespace tarsel {
namespace {

using boost::algorithm::replace_all_copy;
using testing::ElementsAre;
using testing::MatchesRegex;
using testing::StartsWith;

constexpr double kHourMillis = 3'600'000;

GameManager& Game() { return GameManager::Instance(); }
UserData& User() { return Game().UserData(); }
CommonDataManager& Settings() { return CommonDataManager::Instance(); }
std::string SavedText() { return KeldraHelper::GetValue("user_data", ""); }

class GameManagerTest : public GameTest {
 protected:
  // The two frames let the transition start; waiting at once could find IsInTrans() still false
  // and return before the new scene is loaded.
  void FinishTransition() {
    Frames(2);
    WaitUntil([] { return !CommonTransitionView::IsInTrans(); });
  }

  ScriptedServices services;
};

TEST_F(GameManagerTest, TheFirstLaunchSetsUpAPlayerAndOpensTheTutorial) {
  host.utcMillis += 15.5 * 24 * kHourMillis;  // 30 June 22:00 UTC, which here is in July
  host.utcOffsetSeconds = 9 * 3600;
  Launch();

  EXPECT_EQ(Game().GameState(), GameState::Help);
  EXPECT_EQ(Scenes::ActiveName(), "GameScene");
  EXPECT_FALSE(CommonTransitionView::IsInTrans());
  // At nine hours ahead it is 1 July 07:00 here. The 52 months, with both ends included, reach
  // back to April 2020: 4 * 12 + 4.
  EXPECT_EQ(Game().DailyChallengeDayTime, DateTime(2024, 7, 1));
  EXPECT_EQ(Game().TotalMonthNum(), 52);
  EXPECT_TRUE(Game().ShouldTrackerLtvEvent());
  EXPECT_FALSE(Game().NeedDisplayAdsOnStartup());
  EXPECT_TRUE(Settings().CanApplyChallengeTutorial());
  EXPECT_EQ(Settings().HistoryLoginDays(), 1);
  EXPECT_THAT(User().SelfRankData->Name, MatchesRegex("Player_[0-9a-zA-Z]{5}"));
  EXPECT_EQ(User().AwardsDatas.size(), 8u);
  EXPECT_EQ(services.events.Last("app_launch").Own(), "from=origin");

  const std::string group = KeldraHelper::GetValue("game_data", "");
  EXPECT_THAT(group, MatchesRegex("group_[1-4]"));
  // ElementsAre fixes order and number: both change listeners are in place before InitializeSdk,
  // and SetUserGroup and Umeng.Start get the same group that was stored.
  EXPECT_THAT(
      services.calls,
      ElementsAre(StartsWith("SetTestMode"), StartsWith("SetVerboseLogging"),
                  "AddUserCategoryChangedListener", "AddAppsflyerConversationDataChangedListener",
                  StartsWith("SetAppsflyerKey"), "Facebook.ActivateApp",
                  StartsWith("InitializeSdk"), "SetUserGroup " + group, "Umeng.Start  " + group,
                  StartsWith("Umeng.SetLogEnabled")));
}

// The last three members are what is expected once hoursAway have passed between the quit and the
// next launch; three normal games were counted before the quit.
struct Return {
  const char* name;
  double hoursAway;
  int loginDays;
  int startsToday;
  bool tracksRevenue;
};

class LaterLaunchTest : public GameManagerTest, public testing::WithParamInterface<Return> {};

TEST_P(LaterLaunchTest, CountsTheDays) {
  host.utcOffsetSeconds = -8 * 3600;
  EarlierRun([this] {
    Launch();
    User().DailyGameData->NormalModeStartTimes = 3;
    Wait(1s);
    Quit();
  });
  host.utcMillis += GetParam().hoursAway * kHourMillis;
  Launch();

  EXPECT_EQ(Settings().HistoryLoginDays(), GetParam().loginDays);
  EXPECT_EQ(User().DailyGameData->NormalModeStartTimes, GetParam().startsToday);
  EXPECT_EQ(Game().ShouldTrackerLtvEvent(), GetParam().tracksRevenue);
  EXPECT_EQ(User().QuitTime.ToString("MM/dd HH"), "06/15 02");
  EXPECT_NEAR(std::stod(services.events.Last("app_launch")["interval"]),
              GetParam().hoursAway * 3600, 3);
  EXPECT_GE(Settings().YuvGamePlayTime(), 1000);
  EXPECT_EQ(Scenes::ActiveName(), "HomeScene");
  EXPECT_EQ(Game().TabActionFrom(), "launch");
}

// The first run quits at 10:00 UTC on 15 June. After 23 hours the date is new, so a login day is
// added, but the three starts stay because 24 hours have not passed. At 24 hours they reset. A
// week away still adds a single login day: days without a launch do not count.
INSTANTIATE_TEST_SUITE_P(GameManager, LaterLaunchTest,
                         testing::Values(Return{"SameDay", 13, 1, 3, true},
                                         Return{"NextUtcDay", 23, 2, 3, true},
                                         Return{"ADayLater", 24, 2, 0, true},
                                         Return{"AWeekLater", 168, 2, 0, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(GameManagerTest, AKillLosesNoMoreThanAMinute) {
  EarlierRun([this] {
    LaunchToHome();
    User().UndoCoins = 1;
    // The loop runs 70 s, past the minute at which the record with 1 coin is saved. The 30 s after
    // the change to 2 end at 100 s, short of the next save at 120 s. Once a saved text appears the
    // busy writes stop, so they cannot be what carries it to the next run.
    for (int i = 0; i < 70 * 4; ++i) {
      // Keeps the flush throttle closed at the moment of the save.
      if (i % 5 == 0 && SavedText().empty()) KeldraHelper::SetValue("busy", i);
      FastForward(0.25s);
    }
    User().UndoCoins = 2;
    FastForward(30s);
  });
  LaunchToHome();
  EXPECT_EQ(User().UndoCoins, 1);
}

TEST_F(GameManagerTest, TheTickDropsItsRemainderAndStandsStillWithTime) {
  LaunchToHome();
  int ticks = 0;
  Game().OneScecondEvents.Subscribe(&Game(), [&] { ++ticks; });
  // Four steps of 0.3 s make 1.2 s, one tick, and the extra 0.2 s is thrown away: 40 steps give 10
  // ticks, where keeping the remainder would give about 12.
  for (int i = 0; i < 40; ++i) host.Step(0.3f);
  EXPECT_EQ(ticks, 10);
  // A stall gives one tick, and the count starts again from nothing.
  host.Step(2.5f);
  EXPECT_EQ(ticks, 11);
  host.Step(0.5f);
  EXPECT_EQ(ticks, 11);
  // The two halves reach exactly 1 s, which is enough. Had the stall's 1.5 s been carried over,
  // the first half would already have ticked.
  host.Step(0.5f);
  EXPECT_EQ(ticks, 12);
  Time::SetScale(0);
  FastForward(5s);
  host.Step(2.5f);
  EXPECT_EQ(ticks, 12);
}

TEST_F(GameManagerTest, TheBackgroundSavesAndCountsOnlyForegroundTime) {
  EarlierRun([this] {
    LaunchToHome();
    host.utcMillis += 5 * 60'000;
    Background();
    EXPECT_EQ(services.events.Last("game_state_background").Own(),
              "game_status=Home curr_play_time=5");
    host.utcMillis += kHourMillis;
    Foreground();
    EXPECT_EQ(services.events.Last("app_launch")["from"], "background");
    EXPECT_EQ(Game().UploadPlayTime(), 3);

    Game().PlayGame();
    FinishTransition();
    // No Quit() follows, so the 4 coins and the game record reach the next launch through the save
    // that Background() makes.
    User().RotateCoins = 4;
    Background();
    EXPECT_EQ(services.events.Last("game_state_background")["curr_game_nums"], "1");
  });
  LaunchToHome();
  EXPECT_EQ(User().RotateCoins, 4);
  EXPECT_TRUE(Game().HasGameRecord());
  EXPECT_EQ(Game().GamePlayTimeInMinutes(), 5);
}

TEST_F(GameManagerTest, AnAttributionChangeCountsOnlyOnceThereIsABackendUser) {
  LaunchToHome();
  auto& user = PelkUserInfoCache::Instance().CurrentUser();
  services.attribution["category"] = "paid";
  // Without a user_id the first report is dropped, and so is the second, made with false. The
  // third counts, but it is queued until the next frame.
  services.ReportAttributionChange();
  Frames();
  user.user_id = "7";
  services.ReportAttributionChange(false);
  Frames();
  services.ReportAttributionChange();
  EXPECT_NE(user.category, "paid") << "the report waits for the main thread";
  Frames();
  EXPECT_EQ(user.category, "paid");
}

TEST_F(GameManagerTest, ASecondControllerGoesAway) {
  LaunchToHome();
  const GameManager* first = &Game();
  // StartScene brings a GameManager of its own. It has to give way before doing any launch work,
  // or the launch count would go to 2.
  LoadScene("StartScene");
  EXPECT_THAT(Scenes::FindComponents<GameManager>(), ElementsAre(first));
  EXPECT_EQ(Settings().AppLaunchTimes(), 1);
}

TEST_F(GameManagerTest, ASwitchToTheCurrentStateLoadsNothing) {
  LaunchToHome();
  Game().BackHome(GameManager::TabName::Profile, "x");
  Frames(2);
  EXPECT_FALSE(CommonTransitionView::IsInTrans());
  EXPECT_EQ(Game().CurTabName(), GameManager::TabName::Profile);
}

TEST_F(GameManagerTest, DaysGetTheirPuzzlesInTheOrderPlayed) {
  Resources::Override("CSV/daily_challenge", "initialize\n-\n1:1:1\n2:2:1\n");
  Resources::Override("CSV/daily_challenge_tutorial", "initialize\n-\n9:9:2\n");
  LaunchToHome();
  for (const int day : {9, 3, 5, 1, 3}) {
    Game().PlayChallenge(DateTime(2024, 6, day), "calender_play");
    // This call comes while the first transition is running and must be ignored; otherwise 14 June
    // would show up among the days below.
    Game().PlayChallenge(DateTime(2024, 6, 14), "a second tap");
    FinishTransition();
    EXPECT_EQ(Scenes::ActiveName(), "GameScene");
    Game().GotoHome();
    FinishTransition();
  }

  std::vector<std::array<int, 4>> days;
  for (const auto& day : User().DailyChallengeItemsData) {
    const ChallengeData& puzzle = day->ChallengeData;
    days.push_back({day->Day(), puzzle.RealIndex, puzzle.BindTimes, puzzle.HistoryStartTimes});
  }
  // Each row holds day, real index, bind times and start times, in the order first played. Day 9
  // takes the tutorial (-1), days 3 and 5 take puzzles 0 and 1, and day 1 wraps round to puzzle 0,
  // bound for the second time. Day 3 keeps its puzzle when played again and counts a second start.
  EXPECT_EQ(days, (decltype(days){{9, -1, 1, 1}, {3, 0, 1, 2}, {5, 1, 1, 1}, {1, 0, 2, 1}}));
  EXPECT_EQ(services.events.Last("start_dailychallenge")["is_continue"], "true");
  EXPECT_EQ(services.umeng.Last("start_dailychallenge")["challenge_id"], "1");
  EXPECT_EQ(Settings().HistoryChallengeStartNums(), 5);
}

TEST_F(GameManagerTest, TheQuestAdvancesOnePastItsLastLevel) {
  LaunchToHome();
  const int last = TinyGameMapManager::Instance().TotalLevelCount();
  Game().PlayTinyGame(last);
  FinishTransition();
  EXPECT_EQ(User().TinyGameData.LevelInfo(last).StartTimes, 1);
  Game().UpdateTinyGameCurrentLevelId();
  Game().UpdateTinyGameCurrentLevelId();
  EXPECT_EQ(User().TinyGameData.CurrentTinyGamePregressLevel, last + 1);
}

TEST_F(GameManagerTest, MonthBestsGoByMonthNumber) {
  LaunchToHome();
  User().HighestScoreDatas = {{DateTime(2023, 12, 3), 200}, {DateTime(2024, 1, 9), 300}};
  EXPECT_FALSE(User().HasNewScore());
  // HasNewScore() also reorders the list: 300 was assigned second and is in front afterwards.
  EXPECT_EQ(User().HighestScoreDatas.front().HighestScore, 300);

  host.utcMillis += 205 * 24 * kHourMillis;  // January 2025
  User().HighestScore = 450;
  // Entries are matched by month number without the year. January 2025 replaces January 2024, so
  // the list stays at two, and last month's best is the 200 of December 2023, which 450 beats.
  User().UpdateHighestScoreDatas();
  EXPECT_EQ(User().HighestScoreDatas.size(), 2u);
  EXPECT_EQ(User().ThisMonthHighestScoreData()->HighestScore, 450);
  EXPECT_EQ(User().LastMonthHighestScoreData()->HighestScore, 200);
  EXPECT_TRUE(User().HasNewScore());
}

TEST_F(GameManagerTest, ATrophyTakesEveryPlayableDayOfItsMonth) {
  LaunchToHome();
  const DateTime may(2024, 5, 1);
  for (int day = 0; day < 31 + 30; ++day) {
    // The check comes before the day's record is added, so at 31 the whole of May is there for the
    // first time. Later calls return false, since a trophy is given once.
    EXPECT_EQ(User().GetNewTrophy(may), day == 31) << day;
    auto record = Game().GenerateDailyChallengeItemData(may.AddDays(day));
    record->ChallengeData.HasReachedGoal = true;
    User().DailyChallengeItemsData.push_back(record);
  }
  EXPECT_TRUE(User().IsTrophyHasGet("2024_5"));
  EXPECT_FALSE(User().GetNewTrophy(DateTime(2024, 6, 1))) << "half of June is still to come";
}

// A saved record with something in every member, written by hand.
std::string Fixture() {
  // The finished text is compared whole with what the game writes, so member order and number
  // format have to match the writer. The score of 77 marks this game as the saved one in the
  // damage tests.
  constexpr const char* kGame =
      R"({"DropBlockNums":4,"CurrentScore":77,"ContinuousTimes":1,"RandomSpawnBlockTypes":[101],)"
      R"("UseTime":12.5,"ClearTimes":1,"HistoryMultipleClearTimes":0,)"
      R"("HistoryContinuousClearTimes":0,"BlockNumsInBoard":1,"IsHighestScore":false,)"
      R"("IsTodayBestScore":false,"Turn":3,"HasReachedRequiredScoreOfEasyMode":false,)"
      R"("DropBlockTimes":4,"TrendTimes":0,"IsInCreasingTrend":true,"DropBlockTypeList":[101],)"
      R"("StartTimes":2,"Tiles":[false@EMPTY],"Slots":[{"Id":1,"IsEmpty":false,"Block":901},)"
      R"({"Id":2,"IsEmpty":true,"Block":101},{"Id":3,"IsEmpty":false,"Block":101}],)"
      R"("GameplayState":1,"HasInitializedHighestScoreBefore":true,)"
      R"("HasInitializedTodayBestScoreBefore":true,"HighestScoreBefore":650,)"
      R"("TodayBestScoreBefore":90,"HolderSlot":{"Id":0,"IsEmpty":true,"Block":101},)"
      R"("SnapShotItemDataList":[{"DroppedBlockType":101,"SlotIndex":2,"IsDropToBoard":true,)"
      R"("IsDropToHolder":false,"DropToBoardTileSet":[{"XCoordinate":1,"YCoordinate":1}],)"
      R"("DropClearTileSet":[],"ObtainedScore":1,"ContinuousTimes":0}],"HolderCount":1,)"
      R"("UseHolderPropNums":0,"UseRotatePropNums":0,"UseUndoPropNums":0,)"
      R"("UseBonusBlockPropNums":0,"latestPiecesCount":[11],"latestThreeTimesPiecesCount":11})";
  std::string text =
      R"({"HasDailyChallengeData":true,"HighestScore":650,"HighestScoreDatas":[)"
      R"({"Date":"06/02/2024 21:05:09","HighestScore":650,"IsNew":true}],)"
      R"("DailyChallengeItemsData":[{"GameData":@GAME,"ChallengeData":{"HasReachedGoal":true,)"
      R"("ChallengeBlockPieces":[{"CoordinateX":1,"CoordinateY":1,"RequirementOfClearTimes":2}],)"
      R"("Index":0,"HistoryStartTimes":2,"HistoryReachedTimes":1,"HistoryFailTimes":0,)"
      R"("RealIndex":7,"BindTimes":1},"DailyDateTime":"04/01/2020 00:00:00"}],)"
      R"("TrophyDatas":{"2020_4":true},"GameData":@GAME,"TinyGameData":{)"
      R"("CurrentTinyGamePregressLevel":2,"TinyLevelsInfos":{"1":{"StartTimes":1,)"
      R"("SuccessTimes":1,"ResetNums":0}},"TinyHintNums":2,"TinyUnlcked":true,)"
      R"("IsGuideLevel":false,"NeedShowNewHint":false,"TinyStartTimes":1,"TinySuccessTimes":1,)"
      R"("TinySaveGameData":{},"TinyCurrentGameInfoModel":null},"MaxContinuousClearTimes":3,)"
      R"("MaxMultipleCLearTimes":2,"TodayBestInfo":{"TodayTime":"06/15/2024 08:00:00",)"
      R"("BestScore":90,"DisplayTodayBestTimes":1},"DailyMilestoneData":{)"
      R"("TodayTime":"06/15/2024 08:00:00","AccumulateScore":167,"UserClaimCount":5},)"
      R"("DailyGameData":{"NormalModeStartTimes":2,"ChallengeModeStartTimes":1,)"
      R"("TodayTime":"06/15/2024 08:00:00"},"CanClearRuleData":{"ReachedTargetScoreTimes":1,)"
      R"("IntervalTimes":2},"SmartModeScoreSegment":{"ScoreOfMultipleClear":500,)"
      R"("BeyondMultipleClearScoreSegment":300,"DynamicRules":[3,2]},"RotateCoins":1,)"
      R"("UndoCoins":2,"BonusBlockCoins":3,"SettlementTimes":2,"SelfRankData":{"Name":"Zoë",)"
      R"("BestScore":650,"TotalScore":740,"TotalCanRefreshTimes":0,"BestCanRefreshTimes":0,)"
      R"("TotalRefrshRate":0,"EnterRankTime":-1,"IsSelf":true,"BestRankRefreshType":0,)"
      R"("TotalRankRefreshType":0,"HasRefreshedByBest":false},"LastTenScores":[650,90],)"
      R"("QuitTime":"06/15/2024 09:30:00","AwardsDatas":[{"AwardType":0,"Count":2,"IsNew":true})";
  for (int type = 1; type < 8; ++type) {
    text += fmt::format(R"(,{{"AwardType":{},"Count":0,"IsNew":false}})", type);
  }
  // With the leading false these 99 cells make 100, one of them filled. @GAME has to be replaced
  // first, because @EMPTY occurs inside kGame.
  std::string emptyCells;
  for (int cell = 1; cell < 100; ++cell) emptyCells += ",true";
  return replace_all_copy(replace_all_copy(text + "]}", "@GAME", kGame), "@EMPTY", emptyCells);
}

class UserDataTest : public GameManagerTest {
 protected:
  void LaunchWith(const std::string& text) {
    OpenStore();
    KeldraHelper::SetValue("user_data", text);
    LaunchToHome();
  }
};

TEST_F(UserDataTest, ASavedRecordIsWrittenBackAsItWas) {
  // With an offset of 5:30 any conversion of the stored local times would shift them and show in
  // the comparison. It is 15:30 here, within 24 hours of the 08:00 in the daily data, so those
  // counters are not reset.
  host.utcOffsetSeconds = 5 * 3600 + 1800;
  LaunchWith(Fixture());
  Game().SaveGameData();
  EXPECT_EQ(SavedText(), Fixture());
}

TEST_F(UserDataTest, AnOlderRecordIsFilledInAndEarnsWhatItShould) {
  // Forgotten is an unknown member and is skipped. A best of 650 is past the 600 that unlocks the
  // daily challenge, so the launch alone has to unlock it and report it once.
  LaunchWith(R"({"HighestScore":650,"Forgotten":[1]})");
  EXPECT_TRUE(Settings().IsDailyChallengeUnlocked());
  EXPECT_EQ(services.events.Last("unlock_dailychallenge").Own(), "unlock_score=600");
  EXPECT_EQ(services.umeng.Count("unlock_dailychallenge"), 1);
  EXPECT_EQ(User().CanClearRuleData.ReachedTargetScoreTimes, 1);
  EXPECT_EQ(User().AwardsDatas.at(7).AwardType, 7);
}

TEST_F(UserDataTest, AnUnreadableRecordIsKeptAside) {
  LaunchToHome();
  // The last text has a valid score before its bad date; the expected 0 shows that a record
  // failing part way is dropped whole. Saving then overwrites user_data, so the old text lives on
  // under user_data_unreadable alone.
  for (const std::string& text : {Fixture().substr(0, 900), std::string("[]"), std::string("null"),
                                  std::string(R"({"HighestScore":"many"})"),
                                  std::string(R"({"HighestScore":9,"QuitTime":"yesterday"})")}) {
    KeldraHelper::SetValue("user_data", text);
    Game().InitUserData();
    Game().SaveGameData();
    EXPECT_EQ(User().HighestScore, 0) << text;
    EXPECT_EQ(KeldraHelper::GetValue("user_data_unreadable", ""), text);
  }
}

TEST_F(UserDataTest, CountersAtTheLargestIntegerStillCountOn) {
  // 2147483647 is the largest 32-bit int, and one more start must not turn it negative. The loose
  // bound below leaves open which large value results.
  LaunchWith(R"({"TinyGameData":{"TinyStartTimes":2147483647,
                                 "TinyLevelsInfos":{"1":{"StartTimes":2147483647}}}})");
  Game().PlayTinyGame(1);
  EXPECT_GT(User().TinyGameData.TinyStartTimes, 1'000'000);
  EXPECT_GT(User().TinyGameData.LevelInfo(1).StartTimes, 1'000'000);
}

// Every occurrence of intact in Fixture() is replaced by damaged. The two flags say whether the
// player's game and the saved day's game should survive.
struct Damage {
  const char* name;
  const char* intact;
  const char* damaged;
  bool keepsGame;
  bool keepsDaysGame;
};

class DamagedSaveTest : public UserDataTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedSaveTest, LosesOnlyWhatIsImpossibleAndStillPlays) {
  const Damage& damage = GetParam();
  // Without this check a changed fixture would make the replacement do nothing, and the case would
  // no longer test any damage.
  ASSERT_THAT(Fixture(), testing::HasSubstr(damage.intact));
  LaunchWith(replace_all_copy(Fixture(), damage.intact, damage.damaged));

  EXPECT_EQ(User().HighestScore, 650);
  EXPECT_EQ(User().BonusBlockCoins, 3);
  EXPECT_EQ(User().AwardsDatas.size(), 8u);
  EXPECT_EQ(User().GameData->CurrentScore == 77, damage.keepsGame);
  ASSERT_EQ(User().ChallengePassedTimes(), 1);
  const auto day = User().DailyChallengeItemsData.at(0);
  EXPECT_EQ(day->GameData->CurrentScore == 77, damage.keepsDaysGame);
  EXPECT_NO_THROW(DataManager::Instance().FindChallengeItemConfigByIndex(
      day->ChallengeData.Index, day->ChallengeData.RealIndex));
  // The saved day has one preset cell; the game that replaces a bad one gets all of its puzzle's.
  if (std::string_view(damage.name) == "ShortBoard") {
    EXPECT_GT(day->ChallengeData.ChallengeBlockPieces.size(), 1u);
  }

  // Both games are opened as well, since a bad slot or block that slipped through loading might
  // show up just here.
  Game().PlayGame();
  FinishTransition();
  Game().PlayChallenge(day->DailyDateTime, "home_play");
  FinishTransition();
}

// "Unused" turns the member that follows into one that is ignored.
const Damage kDamages[] = {
    {"NullGames", R"("GameData":{)", R"("GameData":null,"Unused":{)", false, false},
    {"NullQuest", R"("TinyGameData":{)", R"("TinyGameData":null,"Unused":{)", true, true},
    {"NullList", R"("LastTenScores":[650,90])", R"("LastTenScores":null)", true, true},
    {"NullDay", R"("DailyChallengeItemsData":[)", R"("DailyChallengeItemsData":[null,)", true,
     true},
    {"NullSlot", R"({"Id":2,"IsEmpty":true,"Block":101})", "null", false, false},
    {"ShortBoard", "[false,true,", "[false,", false, false},
    {"UnknownBlock", R"("Block":901)", R"("Block":777)", false, false},
    {"BadSlotId", R"("Id":3)", R"("Id":9)", false, false},
    {"UndoOffTheBoard", R"("XCoordinate":1)", R"("XCoordinate":11)", false, false},
    {"PresetOffTheBoard", R"("CoordinateY":1)", R"("CoordinateY":0)", true, false},
    {"NoSuchPuzzle", R"("RealIndex":7)", R"("RealIndex":9999)", true, true},
    {"UnknownAward", R"("AwardType":5)", R"("AwardType":50)", true, true},
};

INSTANTIATE_TEST_SUITE_P(GameManager, DamagedSaveTest, testing::ValuesIn(kDamages),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tarsel
