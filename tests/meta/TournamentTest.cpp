/*
 * Checks the rules of the weekly tournament: its states, the robots that play against the player,
 * the ranking and the medals. Most of it works on the saved data and the Tournament object, with
 * screens used only to collect results. Time moves only by skipped hours and waits, and several
 * tests split the story into earlier runs, so that whatever a later launch finds must have been
 * saved. Random draws are checked by ranges or over many seeds, never by single values.
 */
#include <algorithm>
#include <map>
#include <set>

#include "meta/tournament/Ordinal.h"
#include "meta/tournament/RobotNames.h"
#include "platform/json/Json.h"
#include "platform/random/Random.h"
#include "support/TournamentFixture.h"

namespace tarsel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

class TournamentTest : public TournamentFixture {
 protected:
  // Parses the saved text anew on each call, so later changes to the live list do not reach the
  // result. The player is not in it: 99 robots stand against 100 rows in the full list.
  static RankList SavedRobots() { return FromJson<RankDatas>(Settings().RobotDatas()).RobotDatas; }
  static std::vector<int> MedalCounts() {
    std::vector<int> counts;
    for (const AwardsData& counter : User().AwardsDatas) counts.push_back(counter.Count);
    return counts;
  }
  // Checks one list by the given score: falling order, the player exactly once and at the stated
  // place. Places start at 1; with 0, at() would throw.
  static void ExpectRanked(const RankList& list, int RankData::* score, int place) {
    EXPECT_TRUE(std::ranges::is_sorted(list, std::greater(), score));
    EXPECT_EQ(std::ranges::count_if(list, &RankData::IsSelf), 1);
    EXPECT_EQ(list.at(place - 1), User().SelfRankData);
    if (place > 1) EXPECT_GT(*list[place - 2].*score, Player().*score);  // the player wins ties
  }
};

TEST_F(TournamentTest, RunsFromLockedToMedalsAndOnAcrossRelaunches) {
  host.utcOffsetSeconds = -5 * 3600;
  EarlierRun([&] {
    LaunchToHome();
    EXPECT_EQ(
        Settings().RankStateDatas(),
        R"({"State":0,"HasEnterRank":false,"TotalNormalSettles":0,"TodayNormalSettles":0,)"
        R"("RefreshBestScoreTimes":0,"LastEnterPanelTotalRank":-1,"LastEnterPanelBestRank":-1})");
    std::vector<int> states;
    // The third loss changes the state to 1 and the fifth to 2. The check at the head of the loop
    // shows that no robots are saved before the fifth.
    for (int lost = 1; lost <= 5; ++lost) {
      EXPECT_EQ(Settings().RobotDatas(), "");
      Settings().SetHistoryGameFailNums(lost);
      Tournament().CheckRankStateTransferOnGameOver(false);
      states.push_back(static_cast<int>(Tournament().CurRankState()));
    }
    EXPECT_THAT(states, ElementsAre(0, 0, 1, 1, 2));
    EXPECT_EQ(services.events.Count("show_rank_entrance"), 1);
    EXPECT_EQ(services.events.Count("unlock_rank"), 1);
    EXPECT_EQ(Tournament().EndLastTime().Hours(), 18);  // to local midnight, from 05:00
    Score(5000, 4000);
    Quit();
  });

  // From 05:00, 6 days and 18.9 hours lead to 23:54 on the last evening. The tournament is still
  // active there, and the 0.2 hours skipped below carry it past midnight.
  SkipHours(6 * 24 + 18.9);
  EarlierRun([&] {
    LaunchToHome();
    EXPECT_EQ(Tournament().CurRankState(), RankState::Active);
    EXPECT_EQ(Tournament().EndDateTime, DateTime(2024, 6, 22));
    EXPECT_EQ(Tournament().CurRankTotalList.size(), 100u);
    Score(90'000, 9000);
    SkipHours(0.2);
    WaitFor("haveMedal");
    Quit();  // without collecting
  });

  EarlierRun([&] {
    LaunchToHome();
    // The results were left uncollected, so this launch has to offer them again, the total list
    // first.
    for (const char* list : {"Total Score:", "Best Score:"}) {
      WaitFor("haveMedal");
      EXPECT_EQ(TextOf("scoreNameText"), list);
      EXPECT_EQ(TextOf("orderText"), "1st");
      Tap("okBtn");
    }
    Wait(2s);  // and then it is killed, long before the periodic save
  });

  LaunchToHome();
  // The golds of the total and the best list are counted at indexes 0 and 1.
  EXPECT_THAT(MedalCounts(), ElementsAre(1, 1, 0, 0, 0, 0, 0, 0));
  EXPECT_TRUE(Settings().NeedShowAwardRedPoint());
  EXPECT_EQ(Tournament().CurRankState(), RankState::Active);
  EXPECT_EQ(Tournament().EndDateTime, DateTime(2024, 6, 29));
  EXPECT_EQ(Player().TotalScore, 0);
  // The new robots are measured against the player's last result: at least one reaches 9000, while
  // those drawn for a player without scores stay within 2400.
  EXPECT_GE(std::ranges::max(SavedRobots(), {}, &RankData::BestScore)->BestScore, 9000);
}

TEST_F(TournamentTest, PlacesDecideTheMedals) {
  LaunchToHome();
  Unlock();
  const std::map<int, std::optional<AwardType>> medals{
      {1, AwardType::TotalGold},   {2, AwardType::TotalSilver},  {3, AwardType::TotalBronze},
      {4, AwardType::TotalCopper}, {10, AwardType::TotalCopper}, {11, std::nullopt}};
  Score(0, 0);
  // A copy, because it has to keep this order while the player moves through the live list.
  // Matching the total of a row puts the player on its place, since ties go to the player.
  const RankList field = Tournament().CurRankTotalList;
  for (const auto& [place, medal] : medals) {
    Score(field.at(place - 1)->TotalScore, 0);
    EXPECT_EQ(Tournament().CurTotalRank(), place);
    EXPECT_EQ(Tournament().totalMedal(), medal);
    EXPECT_EQ(Tournament().bestMedal(), std::nullopt);
  }
}

TEST_F(TournamentTest, TheListFillsUpDuringEachEarlyDay) {
  LaunchToHome();
  Unlock();
  std::vector<size_t> rows;
  // The steps lie 0, 3, 6, 9 and 12 hours after unlocking. The number of rows may vary within a
  // range at first, but all 100 have to be there at the last step.
  for (int step = 0; step < 5; ++step) {
    Tournament().CheckRankFinish();
    Score(0, 0);
    rows.push_back(Tournament().CurRankTotalList.size());
    SkipHours(3);
  }
  EXPECT_THAT(rows, ElementsAre(AllOf(Ge(32u), Le(45u)), AllOf(Ge(47u), Le(65u)),
                                AllOf(Ge(67u), Le(90u)), Ge(92u), 100u));
}

struct Absence {
  double hours;
  bool robotsPlay;
};
class TournamentAbsenceTest : public TournamentTest, public testing::WithParamInterface<Absence> {};

TEST_P(TournamentAbsenceTest, RobotsPlayAfterFourHoursAndOnANewDay) {
  EarlierRun([&] {
    LaunchToHome();
    Unlock();
    Quit();
  });
  SkipHours(GetParam().hours);
  // Opening the store without the game reads the robots as the earlier run left them. A difference
  // after the launch then shows that they played in the meantime.
  OpenStore();
  const std::string before = Settings().RobotDatas();
  LaunchToHome();
  EXPECT_EQ(Settings().RobotDatas() != before, GetParam().robotsPlay);
}
// 3.9 and 4.2 hours enclose the limit of four.
INSTANTIATE_TEST_SUITE_P(, TournamentAbsenceTest,
                         testing::Values(Absence{3.9, false}, Absence{4.2, true},
                                         Absence{25, true}));

// A text that replaces the saved state or, with toState false, the saved robots.
struct Damage {
  bool toState;
  const char* text;
};
class DamagedTournamentTest : public TournamentTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedTournamentTest, StartsAfreshAndKeepsTheMedals) {
  EarlierRun([&] {
    LaunchToHome();
    Unlock();
    // Medals are kept in the user data, apart from both replaced texts, and have to survive.
    User().AwardsDatas[3].Count = 2;
    Quit();
  });
  OpenStore();
  const auto [toState, text] = GetParam();
  toState ? Settings().SetRankStateDatas(text) : Settings().SetRobotDatas(text);
  LaunchToHome();
  EXPECT_EQ(Tournament().CurRankState(), toState ? RankState::HideEnter : RankState::Active);
  EXPECT_EQ(SavedRobots().size(), 99u);
  EXPECT_THAT(MedalCounts(), ElementsAre(0, 0, 0, 2, 0, 0, 0, 0));
}
// The cases include text that breaks off, a state that is not accepted, a list that is null, and
// the largest signed 64-bit end time with one empty robot.
INSTANTIATE_TEST_SUITE_P(
    , DamagedTournamentTest,
    testing::Values(Damage{true, R"({"State":2,"Has)"}, Damage{true, R"({"State":7})"},
                    Damage{false, "[1"}, Damage{false, R"({"EndTime":1,"RobotDatas":null})"},
                    Damage{false, R"({"EndTime":9223372036854775807,"RobotDatas":[{}]})"}));

TEST_F(TournamentTest, EveryFieldHasItsShapeWhateverTheSeed) {
  LaunchToHome();
  Unlock();
  for (int seed = 0; seed < 40; ++seed) {
    SCOPED_TRACE(seed);
    // Seeding before GetAward makes the drawn robots repeatable, and the trace names the seed of a
    // failure.
    Random::Seed(seed);
    Tournament().GetAward();
    const RankList robots = SavedRobots();
    std::set<std::string> names;
    std::map<int, int> byRate;
    for (const auto& robot : robots) {
      names.insert(robot->Name);
      ++byRate[robot->TotalRefrshRate];
      EXPECT_THAT(robot->Name, testing::MatchesRegex("[A-Za-z0-9_. ]{3,15}"));
      EXPECT_THAT(robot->BestScore, AllOf(Ge(0), Le(2400)));
      EXPECT_THAT(robot->TotalScore, AllOf(Ge(robot->BestScore), Le(6000)));
    }
    EXPECT_EQ(names.size(), 99u);
    // "Name" is the heading of the name table and must not end up as a robot.
    EXPECT_FALSE(names.contains("Name"));
    EXPECT_THAT(std::ranges::count(robots, 0, &RankData::BestScore), AllOf(Ge(10), Le(14)));
    EXPECT_THAT(byRate[20], AllOf(Ge(11), Le(15)));
    EXPECT_THAT(byRate[10], AllOf(Ge(15), Le(21)));
  }
}

TEST_F(TournamentTest, RobotsOnlyGainWithinTheirBudgetsAndSomeOvertake) {
  LaunchToHome();
  Unlock();
  int overtaken = 0;
  for (int seed = 0; seed < 12; ++seed) {
    SCOPED_TRACE(seed);
    Random::Seed(seed);
    Tournament().GetAward();
    RankList before = SavedRobots();
    for (int game = 1; game <= 8; ++game) {
      Tournament().AddNormalSettleTimes();
      Score(800 * game, 1200 + 100 * game);
      const int place = Tournament().CurTotalRank();
      Tournament().RefreshRankDatas(static_cast<RankRefreshPoint>(game % 3));
      // Counts the rounds in which the refresh pushed the player down. Of 12 * 8 = 96 rounds, at
      // least 48 have to do so.
      overtaken += Tournament().CurTotalRank() > place;
      ExpectRanked(Tournament().CurRankTotalList, &RankData::TotalScore,
                   Tournament().CurTotalRank());
      ExpectRanked(Tournament().CurRankNormalList, &RankData::BestScore,
                   Tournament().CurBestRank());
      EXPECT_EQ(Player().TotalScore, 800 * game);

      const RankList after = SavedRobots();
      // The index pairs each robot with its earlier self, which relies on the saved order staying
      // the same.
      for (size_t i = 0; i < after.size(); ++i) {
        const RankData &was = *before[i], &is = *after[i];
        ASSERT_GE(is.BestScore, was.BestScore);
        // A total may neither fall nor lie below the best score: a robot whose best rises to 1300
        // needs a total of at least 1300.
        ASSERT_GE(is.TotalScore, std::max(was.TotalScore, is.BestScore));
        // The comparison counts as 0 or 1, so a raise has to use up exactly one refresh and an
        // unchanged score none.
        ASSERT_EQ(was.BestCanRefreshTimes - is.BestCanRefreshTimes, is.BestScore > was.BestScore);
        ASSERT_EQ(was.TotalCanRefreshTimes - is.TotalCanRefreshTimes,
                  is.TotalScore > was.TotalScore);
        ASSERT_GE(std::min(is.BestCanRefreshTimes, is.TotalCanRefreshTimes), 0);
      }
      before = after;
    }
  }
  EXPECT_GE(overtaken, 12 * 4);
}

TEST_F(TournamentTest, ARobotAimsByWhereItStands) {
  using Type = RankRefreshType;
  // A robot with best 800 and total 4000, and a player with best 1000.
  const struct {
    Type type;
    // The player's total can decide whether a robot moves at all: DownOne raises both scores at
    // 5200, neither at 4800 and only the best at 9000.
    int playerTotal;
    std::pair<int, int> best, total;  // the range of a raise; zeros for none
  } cases[] = {
      {Type::UpZone, 5000, {820, 1199}, {4800, 5000}},
      {Type::UpOne, 4000, {1000, 1050}, {0, 0}},
      {Type::Break, 5000, {1009, 1060}, {5049, 5200}},
      {Type::DownOne, 5200, {900, 1000}, {4800, 5000}},
      {Type::DownOne, 4800, {0, 0}, {0, 0}},
      {Type::DownOne, 9000, {900, 1000}, {0, 0}},
      {Type::DownZone, 9000, {840, 999}, {4800, 6000}},
      {Type::IsSelf, 9000, {0, 0}, {0, 0}},
  };
  const auto expectWithin = [](const std::set<int>& raises, std::pair<int, int> range) {
    // Each() accepts an empty set, so this check is needed to notice raises that never happen. A
    // range of zeros demands that there are none.
    EXPECT_EQ(raises.empty(), range.first == 0);
    EXPECT_THAT(raises, testing::Each(AllOf(Ge(range.first), Le(range.second))));
  };
  for (const auto& [type, playerTotal, best, total] : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(type) << " at " << playerTotal);
    // Designated initializers have to follow the order in which RankData declares its members.
    const RankData robot{.BestScore = 800,
                         .TotalScore = 4000,
                         .TotalCanRefreshTimes = 1,
                         .BestCanRefreshTimes = 1,
                         .TotalRefrshRate = 20,
                         .BestRankRefreshType = type,
                         .TotalRankRefreshType = type};
    std::set<int> bests, totals;
    for (int draw = 0; draw < 300; ++draw) {
      // Each draw starts from fresh copies with one refresh left, so neither earlier draws nor the
      // other score can influence it.
      RankData a = robot, b = robot;
      a.RefreshBestScore(1000, playerTotal);
      b.RefreshTotalScore(1000, playerTotal);
      if (a.BestScore != robot.BestScore) bests.insert(a.BestScore);
      if (b.TotalScore != robot.TotalScore) totals.insert(b.TotalScore);
    }
    expectWithin(bests, best);
    expectWithin(totals, total);
  }
}

TEST_F(TournamentTest, AShortNameTableFallsBackOnItsLastLine) {
  // The heading counts as index 0, which makes Ben index 2 of 3 and the name still used in the
  // 99th place.
  Resources::Override("CSV/UserNameInfo", "Name\r\nAda\r\nBen");
  const std::vector<std::string> names = DrawRobotNames(99);
  EXPECT_EQ(names.size(), 99u);
  EXPECT_EQ(names.back(), "Ben");
  EXPECT_TRUE(Logged("Name Count Out Of Count.Index is 2,TotalCount is 3"));
}

TEST(OrdinalTest, FollowsEnglish) {
  // std::stoi stops at the suffix, so "92nd" supplies both the number and the expected text. 11 to
  // 13 take "th", although 21 takes "st".
  for (const char* place :
       {"1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", "92nd", "100th"}) {
    EXPECT_EQ(Ordinal(std::stoi(place)), place);
  }
}

}  // namespace
}  // namespace tarsel
