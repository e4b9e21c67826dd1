/*
 * Checks the shared services under the game: the key-value store and its settings, timers, event
 * buses, currency offsets, CSV tables and random helpers. They are reached through Instance(), and
 * tests that read or write settings call OpenStore() first. The GameTest helpers, the host clock
 * and DebugOffset move time, so due times can be tested without real waiting.
 */
#include "core/config/ConfigsManager.h"
#include "core/data/CSVLoader.h"
#include "core/data/DataManager.h"
#include "core/events/CurrencyOffsetService.h"
#include "core/events/MessageCenter.h"
#include "core/events/NotificationManager.h"
#include "core/store/CommonDataManager.h"
#include "core/time/TimeUtils.h"
#include "core/time/TimerService.h"
#include "core/utils/CalculateUtil.h"
#include "core/utils/CommonUtils.h"
#include "core/utils/RandomUtils.h"
#include "platform/resources/Resources.h"
#include "platform/store/PreferenceStore.h"
#include "support/GameTest.h"

namespace tarsel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using SettingsTest = GameTest;

TEST_F(SettingsTest, EncodesEachTypeInItsKindOfEntry) {
  OpenStore();
  auto& settings = CommonDataManager::Instance();
  auto& store = PreferenceStore::Instance();
  settings.SetNeedShowTropyRedPoint(true);
  settings.SetLastLaunchTime(1'718'445'600'123);
  // As a double this sum is 0.30000000000000004, so the expected "0.3" shows that the text keeps
  // fewer than 17 significant digits.
  settings.SetLifetimeRevenue(0.1 + 0.2);
  settings.SetTrackedLtcSpec("_45", true);
  KeldraHelper::SetValue("name", "text", "tag");

  EXPECT_EQ(store.GetInt("/show_trophy_red_point"), 1);
  EXPECT_EQ(store.GetString("/last_launch_time"), "1718445600123");
  EXPECT_EQ(store.GetString("/life_time_revenue"), "0.3");
  EXPECT_EQ(store.GetInt("/ltv_spec__45"), 1);
  EXPECT_EQ(store.GetString("tag/name"), "text");
  EXPECT_EQ(settings.LastLaunchTime(), 1'718'445'600'123);

  settings.SetLifetimeRevenue(1.5e-7);
  EXPECT_EQ(settings.LifetimeRevenue(), 1.5e-7);
  store.SetInt("/enable_ads", 2);
  EXPECT_FALSE(settings.EnableAds());
}

TEST_F(SettingsTest, ANumberThatDoesNotParseGivesTheDefault) {
  OpenStore();
  // The whole text has to parse: stopping early would turn 12abc into 12 and 1,5 into 1, while
  // 1e999 is beyond the range of a double.
  for (const char* text : {"", "12abc", "1,5", "1e999"}) {
    PreferenceStore::Instance().SetString("/number", text);
    EXPECT_EQ(KeldraHelper::GetValue("number", std::int64_t{7}), 7) << text;
    EXPECT_EQ(KeldraHelper::GetValue("number", 0.5), 0.5) << text;
  }
  EXPECT_TRUE(Logged("/number is not a number"));
}

// EarlierRun ends without a closing flush. The write after 1.1 s goes out at once; the one 0.4 s
// later falls inside the same second and is lost.
TEST_F(SettingsTest, FlushesAtMostOnceASecond) {
  EarlierRun([this] {
    OpenStore();
    Wait(1.1s);
    KeldraHelper::SetValue("first", 1);
    Wait(0.4s);
    KeldraHelper::SetValue("second", 1);
  });
  OpenStore();
  EXPECT_TRUE(KeldraHelper::HasKey("first"));
  EXPECT_FALSE(KeldraHelper::HasKey("second"));
}

// DateTime values count as the same day when less than 24 hours apart, as 1 April 23:00 and 2
// April 22:54 are. Milliseconds are compared by calendar date, so 23:00 and the next midnight
// already differ.
TEST(TimeUtilsTest, TheTwoSameDayTestsDiffer) {
  const DateTime late(2020, 4, 1, 23);
  const auto millis = TimeUtils::DataTimeToUtcMilliseconds;
  EXPECT_TRUE(TimeUtils::IsSameDay(late.AddHours(23.9), late));
  EXPECT_FALSE(TimeUtils::IsSameDay(late, late.AddHours(24)));
  EXPECT_TRUE(TimeUtils::IsSameDay(millis(late.Date()), millis(late.AddHours(1)) - 1));
  EXPECT_FALSE(TimeUtils::IsSameDay(millis(late), millis(late.AddHours(1))));
  EXPECT_EQ(TimeUtils::Tomorrow(DateTime(2020, 12, 31, 18, 30)), DateTime(2021, 1, 1));
}

class TimerTest : public GameTest {
 protected:
  TimerService::TaskHandle Add(double seconds, TimerTask::Callback callback, bool repeat = false) {
    return timers.AddTimerTask(timers.UtcNow(), timers.UtcNow().AddSeconds(seconds), callback,
                               repeat);
  }
  TimerTask::Callback Note(char name) {
    return [this, name] { fired += name; };
  }

  TimerService& timers = TimerService::Instance();
  std::string fired;
};

// The ten-second jump makes the remaining tasks due together. Equal due times fire in the order
// added, an exception does not stop the tasks behind it, and a cancel from inside a callback comes
// too late for c, which is already due.
TEST_F(TimerTest, FiresInOrderWhateverTheCallbacksDo) {
  AllowExceptions();
  const auto last = Add(5, Note('c'));
  Add(2, [&] { timers.CancelTimerTask(last); });
  Add(2, Note('a'));
  Add(2, [] { throw std::runtime_error("a failing callback"); });
  Add(2, Note('b'));
  timers.CancelTimerTask(Add(3, Note('x')));
  timers.DebugOffset = TimeSpan::FromSeconds(10);
  Frames(3);
  EXPECT_EQ(fired, "abc");
  EXPECT_FALSE(timers.CancelTimerTask(last));

  // A handle that has fired can be armed again; equal start and end times make it due at once.
  timers.ChangeTimerTask(last, timers.UtcNow(), timers.UtcNow(), Note('d'), false);
  Frames(3);
  EXPECT_EQ(fired, "abcd");
}

TEST_F(TimerTest, ARepeatingTaskCatchesUpOneFrameAtATime) {
  Add(10, Note('r'), true);
  // 35 s covers the due times 10, 20 and 30. Each missed round takes a frame of its own, so two
  // frames give rr, and the round at 40 s is not reached.
  host.utcMillis += 35'000;
  Frames(2);
  EXPECT_EQ(fired, "rr");
  Frames(10);
  EXPECT_EQ(fired, "rrr");
}

TEST_F(TimerTest, APausedTaskIsPutOff) {
  const auto task = Add(4, Note('p'));
  Wait(1s);
  timers.PauseTimerTask(task);
  Wait(10s);
  // One of four seconds had passed at the pause, so three are left after the resume: nothing at
  // 2.9 s, fired by 3.1 s.
  EXPECT_NEAR(task->ProgressPercent(), 0.25, 0.01);
  timers.ResumeTimerTask(task);
  Wait(2.9s);
  EXPECT_EQ(fired, "");
  Wait(0.2s);
  EXPECT_EQ(fired, "p");
}

struct Ear : Tracked {
  void OnNotification(const Notification& note) { heard += std::any_cast<char>(note.param.at(0)); }
  void A(const EventArgs&) { heard += 'a'; }
  void B(const EventArgs&) { heard += 'b'; }
  std::string heard;
};

TEST(EventBusTest, NotificationListenersCountAndEndWithTheirOwner) {
  auto& bus = NotificationManager::Instance();
  auto ear = std::make_unique<Ear>();
  const NotificationDelegate listener(ear.get(), &Ear::OnNotification);
  bus.RegisterListener(7, listener);
  bus.RegisterListener(7, listener);
  bus.SendNotification(7, {'x'});
  // A fresh delegate with the same object and method matches the stored one, and the call takes
  // away one of the two registrations: x is heard twice, y once.
  bus.RemoveListener(7, {ear.get(), &Ear::OnNotification});
  bus.SendNotification(7, {'y'});
  EXPECT_EQ(ear->heard, "xxy");

  // Otherwise the next screen would take the key as served, and never hear its reward.
  ear.reset();
  EXPECT_FALSE(bus.HasEventListener(7));
  bus.SendNotification(7, {'z'});
}

TEST(EventBusTest, MessagesKeepTheirListenersInOrder) {
  enum class Other { SameValue = 0 };
  constexpr auto kMessage = Message::Tiny_Hint_Props_Count_Change;
  Ear ear;
  MessageCenter::AddEvent(kMessage, {&ear, &Ear::A}, true);
  EXPECT_FALSE(MessageCenter::ContainedEvent(kMessage));
  MessageCenter::AddEvent(kMessage, {&ear, &Ear::A});
  MessageCenter::AddEvent(kMessage, {&ear, &Ear::B});
  // The fourth argument moves B to the front, and adding it again makes no second entry. Two
  // dispatches give two a's from the plain A, and the once-only A adds the third. That one is kept
  // apart: ContainedOnceEvent stays true even after it has run.
  MessageCenter::AddEvent(kMessage, {&ear, &Ear::B}, false, true);
  MessageCenter::DispatchEvent(Other::SameValue);
  MessageCenter::DispatchEvent(kMessage);
  MessageCenter::RemoveEvent(kMessage, {&ear, &Ear::B});
  MessageCenter::DispatchEvent(kMessage);
  EXPECT_EQ(ear.heard, "baaa");
  EXPECT_TRUE(MessageCenter::ContainedOnceEvent(kMessage));

  MessageCenter::AddEvent(kMessage, {&ear, [](const EventArgs&) { MessageCenter::RemoveEvent(); }});
  MessageCenter::DispatchEvent(kMessage);
  EXPECT_FALSE(MessageCenter::ContainedEvent(kMessage));
}

TEST(EventBusTest, OffsetGroupsAddUpAndTheirIdsGoRound) {
  auto& offsets = CurrencyOffsetService::Instance();
  const int held = offsets.AddCurrencyOffset(PropType::Undo, 2);
  // The group keeps its first currency: this 3 counts towards Undo although Rotate is named, which
  // gives 2 + 3 + 10 = 15 below.
  offsets.AddCurrencyOffset(PropType::Rotate, 3, held);
  for (int i = 0; i < 65535; ++i) {
    offsets.ClearCurrencyOffset(offsets.AddCurrencyOffset(PropType::Undo, 1));
  }
  // The ids have gone round, and the new one must differ from held, or clearing held would take
  // the 10 away too.
  EXPECT_EQ(offsets.AddCurrencyOffset(PropType::Undo, 10), 1);
  EXPECT_EQ(offsets.GetCurrencyOffset(PropType::Undo), 15);
  EXPECT_EQ(offsets.GetCurrencyOffset(PropType::Rotate), 0);
  offsets.ClearCurrencyOffset(held);
  EXPECT_EQ(offsets.GetCurrencyOffset(PropType::Undo), 10);
}

class TablesTest : public GameTest {
 protected:
  TablesTest() { OpenStore(); }
  DataManager& tables = DataManager::Instance();
};

TEST_F(TablesTest, SplitsTextWithAnyLineEnds) {
  // The second row is skipped whatever its length. Of two columns named A the first counts,
  // surplus cells are dropped, spaces are kept, and an unknown column gives an empty result.
  for (const char* text :
       {"A,B,A\r\nx,y\r\n1,2,9\r\n 3,4,9,9\r\n", "\nA,B,A\nx\n1,2,9\n 3,4,9\n"}) {
    const CSVTable table = CSVLoader::LoadCSVFromContent(text, "table");
    ASSERT_EQ(table.Records().size(), 2u);
    EXPECT_EQ(table.GetRecord(0).ToString(), " [A  1 ] [B  2 ]");
    EXPECT_EQ(table.GetRecord(1).GetField("A"), " 3");
    EXPECT_FALSE(table.GetRecord(1).GetField("C"));
  }
}

TEST_F(TablesTest, AMalformedTableNamesFileAndLine) {
  for (const char* row : {"2", "2,1:x:1", "2,1:1", "2,11:1:1"}) {
    Resources::Override("CSV/daily_challenge", fmt::format("id,initialize\n-\n1,1:1:1\n{}\n", row));
    EXPECT_THAT([&] { tables.Initialize(); },
                ThrowsMessage<CSVError>(HasSubstr("CSV/daily_challenge:4:")));
  }
}

TEST_F(TablesTest, PuzzlesComeInOrderAfterTheTutorialAndRepeat) {
  Resources::Override("CSV/daily_challenge", "initialize\n-\n1:2:1|3:4:2\n5:5:1\n");
  Resources::Override("CSV/daily_challenge_tutorial", "initialize\n-\n9:9:3\n");
  const auto sequence = [&] {
    // Initialize() has to run again for a changed tutorial flag to be seen. With it set, day 0
    // gets -1 and the puzzles start from 0 on day 1.
    tables.Initialize();
    std::vector<int> indexes;
    for (int day = 0; day < 4; ++day) indexes.push_back(tables.GetChallengeItemRealIndex(day));
    return indexes;
  };
  EXPECT_THAT(sequence(), ElementsAre(0, 1, 0, 1));
  CommonDataManager::Instance().SetCanApplyChallengeTutorial(true);
  EXPECT_THAT(sequence(), ElementsAre(-1, 0, 1, 0));
  EXPECT_THAT(tables.FindChallengeItemConfigByIndex(0, -1).ChallengeBlockPieces,
              ElementsAre(ChallengeBlockPiece{9, 9, 3}));
  EXPECT_THAT(tables.FindChallengeItemConfigByIndex(3, 0).ChallengeBlockPieces,
              ElementsAre(ChallengeBlockPiece{1, 2, 1}, ChallengeBlockPiece{3, 4, 2}));
}

TEST_F(TablesTest, MapsLevelsToPictures) {
  Resources::Override("CSV/tinyLevelReflectionMap", "PngId,LevelId\n-\n7,1\n8,1\n");
  // The later of two rows for a level wins; a level without a row maps to itself.
  EXPECT_EQ(tables.GetMapIdByLevelId(1), 8);
  EXPECT_EQ(tables.GetMapIdByLevelId(2), 2);
}

TEST_F(TablesTest, AMissingAssetIsTriedAgainAndALoadedOneKept) {
  auto& configs = ConfigsManager::Instance();
  Resources::Override("Configs/RankConfig", std::nullopt);
  EXPECT_FALSE(configs.RankConfig());
  Resources::Override("Configs/RankConfig", "{}");
  EXPECT_TRUE(configs.RankConfig());
  Resources::Override("Configs/RankConfig", std::nullopt);
  EXPECT_TRUE(configs.RankConfig());
}

struct Weighted {
  int weight;
  int GetWeight() const { return weight; }
};

using UtilitiesTest = GameTest;

TEST_F(UtilitiesTest, ChoosesInProportionToWeight) {
  std::vector<Weighted> items{{1}, {0}, {6}, {3}};
  std::map<int, int> picks;
  for (int i = 0; i < 5000; ++i) ++picks[RandomUtils::GetRandomObject(items)->weight];
  EXPECT_EQ(picks[0], 0);
  // The weights add up to 10, so 5000 draws give about 500 per unit of weight.
  for (const int weight : {1, 3, 6}) EXPECT_NEAR(picks[weight], weight * 500, 130);
  // GetRandomObject reorders the caller's vector, so a caller that relies on its order must pass a
  // copy.
  EXPECT_EQ(items.front().weight, 6);

  const auto sample = RandomUtils::GetRandomList(items, 2);
  ASSERT_EQ(sample.size(), 2u);
  EXPECT_NE(sample[0].weight, sample[1].weight);

  items = {{0}};
  EXPECT_TRUE(RandomUtils::GetRandomObject(items));
  items = {{0}, {0}};
  EXPECT_FALSE(RandomUtils::GetRandomObject(items));
}

TEST_F(UtilitiesTest, ShufflesEvenly) {
  std::map<std::string, int> orders;
  for (int i = 0; i < 6000; ++i) {
    std::string order = "abc";
    RandomUtils::Shuffle(order);
    ++orders[order];
  }
  EXPECT_EQ(orders.size(), 6u);
  // Swapping each position with any of the three has 27 equal paths, which cannot split evenly
  // over 6 orders: counts would lie near 889 or 1111, outside the 100 allowed.
  for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 100) << order;
}

TEST_F(UtilitiesTest, DrawsAndVersions) {
  EXPECT_THAT(CommonUtils::NormalRandom(0, 9, 50, 1, 0.5),
              testing::Each(testing::AllOf(testing::Ge(0), testing::Lt(9))));
  // Despite its name this is the log-normal density: 0.39894 * exp(-(ln 2 - 1)^2 / 0.5) is about
  // 0.33046.
  EXPECT_NEAR(CommonUtils::Normal(2, 1, 0.5), 0.33046, 1e-4);
  EXPECT_EQ(CalculateUtil::CompareVersionName("1.10", "1.9"), 1);
  // Parts compare as numbers, so 10 beats 9, and a missing part ranks below an explicit 0.
  EXPECT_EQ(CalculateUtil::CompareVersionName("1.2", "1.2.0"), -1);
  EXPECT_THROW(CalculateUtil::CompareVersionName("1.x", "1.2"), std::invalid_argument);
}

}  // namespace
}  // namespace tarsel
