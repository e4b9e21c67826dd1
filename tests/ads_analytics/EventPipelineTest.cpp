#include <thread>

#include "ads_analytics/events/EventLogger.h"
#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "ads_analytics/mediation/MediationMainThreadDispatcher.h"
#include "ads_analytics/mediation/MediationSdkUtils.h"
#include "core/GameManager.h"
#include "core/store/CommonDataManager.h"
#include "core/time/TimeUtils.h"
#include "puzzle/board/ClearableTileSet.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "support/GameTest.h"
#include "support/PuzzleMoves.h"
#include "support/ScriptedServices.h"

namespace tarsel {
namespace {

using testing::ElementsAre;
using Dispatcher = MediationMainThreadDispatcher;

class EventPipelineTest : public GameTest {
 protected:
  static YuvBehaviorEventModel& NewEvent() { return YuvEventTrackHelper::Get("test"); }

  const SentEvent& Send(YuvBehaviorEventModel& model) {
    model.Send();
    return services.events.all.back();
  }

  ScriptedServices services;
};

TEST_F(EventPipelineTest, EveryEventBeginsWithThePlayersHistory) {
  LaunchToHome();
  CommonDataManager& saved = CommonDataManager::Instance();
  // No frame runs before the send, so the clock stands still and the retention time is exact. The
  // counts feed sums: 40 + 9 starts give 49, 30 + 4 fails give 34, and 30 + 4 + 5 + 100 equals the
  // 139 settlements.
  saved.SetYuvBehaviorInitTime(TimeUtils::UTCMilliSeconds() - 5'000'000'000);
  saved.SetDifficultyMode(ConfigType::vesty99);
  saved.SetHistoryTrophyNums(2);
  saved.SetHistoryMedalNums(3);
  saved.SetHistoryGameStartNums(40);
  saved.SetHistoryGameFailNums(30);
  saved.SetHistoryChallengeStartNums(9);
  saved.SetHistoryChallengeFailNums(4);
  saved.SetHistoryChallengeSuccNums(5);
  saved.SetHistoryInterstitialNums(6);
  saved.SetHistoryVideoNums(7);
  UserData& user = GameManager::Instance().UserData();
  user.HighestScore = 812;
  user.TinyGameData.TinyStartTimes = 200;
  user.TinyGameData.TinySuccessTimes = 100;

  auto& event = NewEvent().With("share", 0.2f).With("name", "A \"b\"").With("user_type", "new");
  EXPECT_EQ(Send(event).json,
            R"({"retention_time":5000000000,"user_type":"new","numerical_mode":"vesty99",)"
            R"("highest_score":812,"trophy_num":2,"medal_nums":3,"game_start_nums":40,)"
            R"("game_fail_nums":30,"dailychallenge_start_nums":9,"dailychallenge_fail_nums":4,)"
            R"("interstitial_nums":6,"login_days":1,"play_time":0,"total_start_nums":49,)"
            R"("total_fail_nums":34,"video_nums":7,"tiny_start_nums":200,"tiny_succ_nums":100,)"
            R"("total_settlement_nums":139,"share":0.2,"name":"A \"b\""})");
}

TEST_F(EventPipelineTest, ModelsAreReusedCleanAndOnlySomeEventsFlush) {
  LaunchToHome();
  services.flushedAfter.clear();
  auto& first = YuvEventTrackHelper::Get("show_interstitial").With("place", "x").With("", 1);
  EXPECT_EQ(&first[""], &YuvBehaviorEventModel::EMPTY_PARAMETER);
  // first is still unsent, so the helper must hand out another model; once sent, first is free and
  // the next Get returns it emptied.
  EXPECT_NE(&NewEvent(), &first);
  first.Send();

  auto& second = YuvEventTrackHelper::Get("show_banner");
  EXPECT_EQ(&second, &first);
  EXPECT_EQ(Send(second).Own(), "");
  EXPECT_THAT(services.flushedAfter, ElementsAre("show_interstitial"));
}

TEST_F(EventPipelineTest, ClearsAreCountedAndNamed) {
  StartNormalGame(*this);
  const auto lines = [](size_t rows) {
    ClearableTileSets sets(rows, std::make_shared<Row>());
    sets.push_back(std::make_shared<Column>());
    return sets;
  };
  // Names follow the number of lines, rows plus the one column: 2 is cool, 4 impressive. The last
  // pair also has 4, but its streak of 3 decides the name.
  const std::tuple<int, size_t, const char*> names[] = {{1, 0, ""},           {1, 1, "cool"},
                                                        {0, 2, "great"},      {1, 3, "impressive"},
                                                        {1, 5, "incredible"}, {3, 3, "streak3"}};
  for (const auto& [streak, rows, name] : names) {
    const SentEvent& sent = Send(NewEvent().ClearBlock(10, 20, streak, lines(rows)));
    EXPECT_EQ(sent["clear_name"], name);
    EXPECT_EQ(sent["clear_type"], fmt::format("1column_{}row_0nine", rows));
  }

  GameplayManager::Instance().GameData().UseTime = 1.5;
  EXPECT_EQ(
      Send(NewEvent().FirstClearBlock(10, 20, {})).Own(),
      "game_mode=Normal curr_score=20 clear_score=10 block_nums=0 fill_blocks=0 use_time=1.5");

  NewEvent().RecordFirstGame_Clear().Send();
  EXPECT_EQ(Send(NewEvent().RecordFirstGame_UseHolder())["action"], "use_holder_1");
  // Each kind of action has its own count, while action_id numbers them all.
  const SentEvent& third = Send(NewEvent().RecordFirstGame_Clear());
  EXPECT_EQ(third["action"], "clear_2");
  EXPECT_EQ(third["action_id"], "3");
}

TEST_F(EventPipelineTest, TheTutorialsFirstClearAddsNothing) {
  Launch();
  EXPECT_EQ(Send(NewEvent().FirstClearBlock(10, 20, {})).Own(), "");
  EXPECT_EQ(Send(NewEvent().GameModeAndChallengeInfo()).Own(), "game_mode=Help");
}

TEST_F(EventPipelineTest, UmengHearsRoundFailCountsAndTheStartWay) {
  LaunchToHome();
  services.umeng.Clear();
  for (const int fails : {0, 5, 7, 30, 51}) EventLogger::LogGameFailTimes(fails);
  EXPECT_THAT(services.umeng.Names(), ElementsAre("fail_game_5", "fail_game_30"));

  EventLogger::LogStartNormalGame("home", "new");
  EXPECT_EQ(services.events.Last("start_normal_game").Own(), "from=home");
  EXPECT_EQ(services.umeng.Last("start_normal_game")["start_way"], "new");
}

using DispatcherTest = GameTest;

TEST_F(DispatcherTest, RunsTheWorkOfManyThreadsOnTheMainOneInOrder) {
  constexpr int kActions = 500;
  Dispatcher::Instance().Active();
  const auto mainThread = std::this_thread::get_id();
  // Touched only inside the actions, on the main thread, so the counters need no lock.
  std::array<int, 6> next{};
  int done = 0;
  {
    std::vector<std::jthread> threads;
    for (int& expected : next) {
      threads.emplace_back([&] {
        for (int i = 0; i < kActions; ++i) {
          // i is copied because the loop moves on before the action runs; expected names an
          // element of next, so it stays valid after its loop step.
          Dispatcher::Instance().Enqueue([&, i] {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            EXPECT_EQ(expected++, i);
            ++done;
          });
        }
      });
    }
    Frames(200);
  }
  // The threads are joined by now, so this frame runs whatever arrived after the last one above.
  Frames();
  EXPECT_EQ(done, kActions * std::ssize(next));
}

Routine AppendTwice(std::string* order) {
  *order += "r";
  co_await NextFrame();
  *order += "R";
}

TEST_F(DispatcherTest, AFailureDoesNotStopThePassAndOtherThreadsWaitForTheNext) {
  AllowExceptions();
  Dispatcher::Instance().Active();
  Frames();
  std::string order;
  std::thread other;
  Dispatcher::Enqueue([&] {
    order += "a";
    // Queued from the main thread during the pass, c runs in the same pass, behind the routine
    // already waiting.
    Dispatcher::Enqueue([&] { order += "c"; });
    other = std::thread([&] { Dispatcher::Enqueue([&] { order += "x"; }); });
    // Gives the other thread time to reach Enqueue while the pass is still running.
    std::this_thread::sleep_for(20ms);
    throw std::runtime_error("broken action");
  });
  Dispatcher::Enqueue(Routine());
  Dispatcher::Enqueue(AppendTwice(&order));
  Frames();
  EXPECT_EQ(order, "arc");
  EXPECT_TRUE(Logged("broken action"));
  // With the thread joined, x is surely queued before the next frame.
  other.join();
  Frames();
  EXPECT_EQ(order, "arcxR");
}

TEST(MediationSdkUtilsTest, ComparesVersionsAndConvertsProperties) {
  using Utils = MediationSdkUtils;
  // Parts compare as numbers and a missing one counts as 0; an unreadable part gives -1 although 5
  // is above 1.
  EXPECT_EQ(Utils::CompareVersions("1.2", "1.2.0"), 0);
  EXPECT_EQ(Utils::CompareVersions("1.10", "1.9"), 1);
  EXPECT_EQ(Utils::CompareVersions("1.5x", "1.1"), -1);
  EXPECT_EQ(Utils::CompareVopaMediationVersions("android_1.0_ios_3", "android_2.0_ios_2"), 1);
  EXPECT_EQ(Utils::CompareVopaMediationVersions("ios_2", "android_1_ios_2"), -1);
  EXPECT_EQ(Utils::CompareVopaMediationVersions("android_1.0", "android_1"), -1);

  EXPECT_EQ(Utils::DictToPropsString({{"k", "v"}, {"none", std::nullopt}}), "k\x1Cv\x1D");
  // Only the first equals sign splits. Lines without a key or a sign are dropped, and the first a
  // wins over the later one.
  EXPECT_THAT(Utils::PropsStringToDict("a=1=2\n=x\nplain\na=3\nb="),
              ElementsAre(testing::Pair("a", "1=2"), testing::Pair("b", "")));
  // Alpha comes first: 0.5 gives 80, then 1 gives FF and 0.2 of 255 is 51, hex 33.
  EXPECT_EQ(Utils::ParseColor({1, 0.2f, 0, 0.5f}), "#80FF3300");
}

}  // namespace
}  // namespace tarsel
