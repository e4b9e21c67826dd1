/*
 * Plays the daily challenge from the calendar to the trophy wall, with the host's clock set to
 * chosen dates. A test usually sets the date, launches with the challenge unlocked, adds days
 * straight to the user record, and only then opens the calendar, which is read back as a short
 * text with one mark for each cell. Further tests lose, win and resume puzzles, and the last one
 * has a bot play through the puzzle table.
 */
#include "core/GameManager.h"
#include "core/data/DataManager.h"
#include "core/store/CommonDataManager.h"

#include "meta/daily/trophies/TrophyDisplayItem.h"
#include "platform/animation/Particles.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "support/GameTest.h"
#include "support/PuzzleMoves.h"
#include "support/ScriptedServices.h"

namespace tarsel {
namespace {

using testing::ElementsAre;

GameManager& Game() { return GameManager::Instance(); }

class DailyChallengeTest : public GameTest {
 protected:
  // Sets the host's clock to ten o'clock on that day, counted in milliseconds from 1970. Call it
  // before the launch, so the game starts on that date.
  void SetToday(int year, int month, int day) {
    host.utcMillis = (DateTime(year, month, day, 10) - DateTime(1970, 1, 1)).TotalMilliseconds();
  }

  // The store has to be open before the two flags can be saved, and they have to be saved before
  // the launch. Without the second one, the course would cover the calendar.
  void LaunchUnlocked() {
    OpenStore();
    CommonDataManager::Instance().SetIsDailyChallengeUnlocked(true);
    CommonDataManager::Instance().SetHasDisplayChallengeCourse(true);
    LaunchToHome();
  }

  void OpenCalendar() {
    Tap("tabBtnChallenge");
    Frames(2);
  }

  // Needs a launched game, since it appends to the loaded user record. It does not look for an
  // existing entry, so add a date once. The returned day is the one in the record, and changes to
  // it count.
  static DailyChallengeItemData& AddDay(DateTime date, bool won) {
    auto day = Game().GenerateDailyChallengeItemData(date);
    day->ChallengeData.HasReachedGoal = won;
    return *Game().UserData().DailyChallengeItemsData.emplace_back(day);
  }

  static void WinDays(int year, int month, int lastDay) {
    for (int day = 1; day <= lastDay; ++day) AddDay({year, month, day}, true);
  }

  // The first tutorial puzzle, whose bottom row lacks columns 5 and 6, with three single blocks.
  static void ArrangeFirstPuzzle(DailyChallengeItemData& day, int score) {
    // Works on a copy of the pieces, because play lowers their counts and the shared table must
    // stay as it is.
    day.ChallengeData.ChallengeBlockPieces =
        DataManager::Instance().FindChallengeItemConfigByIndex(0, -1).CopyPieces();
    *day.GameData = ArrangeGame(". . . . . . . . . ####..####", {101, 101, 101});
    // Has to follow the assignment above, which replaces the whole game along with its score.
    day.GameData->CurrentScore = score;
  }

  void PlaySelectedDay() {
    Tap("ChallengePanel/btnPlay");
    WaitForHand(*this);
  }

  SceneObject* Cell(int index) const { return Find("dayItemsContainer")->Child(index); }

  // "." for a blank cell, "-" for a future day, then "*" won, "o" begun, "+" open; "[]" selected.
  std::string Grid() const {
    std::string grid;
    for (SceneObject* cell : Find("dayItemsContainer")->Children()) {
      const auto shows = [&](const char* part) { return cell->Find(part)->ActiveSelf(); };
      // The first match decides. A cell that cannot be tapped is blank whatever it shows, and a
      // future day is "-" even if it was won.
      const char* look = !CanTap(cell)              ? "."
                         : shows("_futureDay")      ? "-"
                         : shows("reachedGoalMark") ? "*"
                         : shows("progressContent") ? "o"
                                                    : "+";
      grid += shows("selectMark") ? fmt::format("[{}]", look) : look;
    }
    return grid;
  }

  float FillOf(const std::string& name) const {
    return Find(name)->GetComponent<Image>()->FillAmount();
  }

  // One entry for each year heading and each row of months.
  std::vector<std::string> WallRows() const {
    std::vector<std::string> rows;
    for (SceneObject* row : Find("Trophy Display Panel/itemRoot")->Children()) {
      std::vector<std::string> texts;
      for (Text* text : row->GetComponentsInChildren<Text>()) texts.push_back(text->Content());
      rows.push_back(fmt::to_string(fmt::join(texts, " ")));
    }
    return rows;
  }

  ScriptedServices services;
};

TEST_F(DailyChallengeTest, TheCalendarLaysOutMonthsAndSelectsTheLatestOpenDay) {
  SetToday(2020, 9, 4);
  LaunchUnlocked();
  // Today is won already, so the selection falls back to the 3rd, the latest day still open.
  AddDay({2020, 9, 4}, true);
  AddDay({2020, 9, 3}, false).GameData->CurrentScore = 125;
  AddDay({2020, 9, 1}, true);
  AddDay({2020, 9, 20}, true);  // Played while the clock was ahead.
  WinDays(2020, 8, 31);
  OpenCalendar();
  Wait(1s);

  EXPECT_EQ(TextOf("mmyy"), "September 2020");
  // September 2020 begins on a Tuesday, so two blanks come first and day n sits in cell n + 1. The
  // 20th was won but lies ahead, and stays "-". All six weeks are drawn, 42 cells.
  EXPECT_EQ(Grid(), "..*+[o]*--------------------------..........");
  // Cell 4 is the 3rd, with 125 of the 500 points needed.
  EXPECT_EQ(Cell(4)->FindDescendant("progress")->GetComponent<Image>()->FillAmount(), 0.25f);
  EXPECT_FALSE(IsShown("_nextMonth"));
  EXPECT_FALSE(IsShown("_preAnimation"));
  // The won 20th is left out of the 2/30. The ids follow the order in which the days were added: 0
  // is the 4th, 1 the 3rd and 2 the 1st.
  EXPECT_THAT(services.events.Last("show_calendar_page").Own(),
              testing::StartsWith("month=9 dailychallenge_progress=2/30 complete_date=4/1/ "
                                  "complete_ids=0/2/ unfinish_ids=1/ show_way="));
  Tap(Cell(3));
  // This is the 9th, a future day: tapping it must leave the 2nd selected.
  Tap(Cell(10));
  EXPECT_THAT(Grid(), testing::StartsWith("..*[+]o*------"));

  Tap("_prevMonth");
  // With no open day left in the month, the last day is selected.
  EXPECT_EQ(Grid(), "......******************************[*].....");
  EXPECT_EQ(FillOf("trophyEnableImg"), 1);
  EXPECT_TRUE(IsShown("_preAnimation"));
  // Four more steps lead from August to April 2020, the first month there is, so the button for
  // going back disappears.
  for (int i = 0; i < 4; ++i) Tap("_prevMonth");
  EXPECT_EQ(TextOf("mmyy"), "April 2020");
  EXPECT_EQ(Grid(), "...+++++++++++++++++++++++++++++[+].........");
  EXPECT_EQ(FillOf("trophyEnableImg"), 0);
  EXPECT_FALSE(IsShown("_prevMonth"));
}

TEST_F(DailyChallengeTest, PagingFromTheThirtyFirstFindsALeapFebruary) {
  SetToday(2032, 3, 31);
  LaunchUnlocked();
  OpenCalendar();
  // February has no 31st to go to, so the calendar must settle on the 29th and not slip into
  // another month.
  Tap("_prevMonth");
  EXPECT_EQ(TextOf("goalText"), "0/29");
  EXPECT_EQ(Grid(), "++++++++++++++++++++++++++++[+].............");
}

TEST_F(DailyChallengeTest, ALockedCalendarNamesTheScoreThatOpensIt) {
  SetToday(2019, 1, 1);
  LaunchToHome();
  OpenCalendar();
  EXPECT_EQ(TextOf("challengeLockedScore"), "600");
  EXPECT_FALSE(IsShown("ChallengePanel/btnPlay"));
  // The clock is earlier than the first month, so the calendar stays on that month and offers no
  // way out of it.
  EXPECT_EQ(TextOf("mmyy"), "April 2020");
  EXPECT_FALSE(IsShown("_prevMonth") || IsShown("_nextMonth"));
}

TEST_F(DailyChallengeTest, TheCourseTurnsThreePagesAndLeaves) {
  LaunchUnlocked();
  // Undoes the flag set by LaunchUnlocked, so that the course opens with the calendar.
  CommonDataManager::Instance().SetHasDisplayChallengeCourse(false);
  OpenCalendar();
  for (const char* page : {"page1", "page2", "page3"}) {
    // A page reports itself when it appears, so its event is read before the tap that turns it.
    // The third tap closes the course.
    EXPECT_EQ(services.events.Last("dailychallenge_tips")["tips_page"], page);
    Tap("NextBtn");
  }
  EXPECT_FALSE(IsShown("Challenge Course Panel"));
  EXPECT_EQ(services.events.Count("dailychallenge_tips"), 3);
}

TEST_F(DailyChallengeTest, TheLastDayOfAMonthIsCelebratedUpToItsTrophy) {
  SetToday(2021, 1, 10);
  LaunchUnlocked();
  // One point short of the goal: placing a single block below brings 499 to 500. The other 30 days
  // are won next, so this day completes the month.
  ArrangeFirstPuzzle(AddDay({2020, 12, 31}, false), 499);
  WinDays(2020, 12, 30);
  OpenCalendar();
  Tap("_prevMonth");
  PlaySelectedDay();
  Drag(*this, 1, 1, 1);

  WaitFor("btnReachedContinue");
  EXPECT_EQ(TextOf("tipText"), "You have completed the daily challenge for December 31!");
  EXPECT_EQ(services.events.Last("success_dailychallenge")["score"], "500");
  Tap("btnReachedContinue");
  WaitFor("Goal Complete Panel");
  EXPECT_EQ(TextOf("goalText"), "31/31");
  // The count is already full, but the trophy fills in only after its own panel has closed. Until
  // then the tabs cannot be tapped.
  EXPECT_EQ(FillOf("trophyEnableImg"), 0);
  EXPECT_FALSE(CanTap(Find("tabBtnMain")));

  WaitFor("Trophy Got Panel");
  Wait(1s);
  // The first tap must leave the panel open; it takes the second one to close it.
  TapAt({540, 900});
  Wait(1s);
  ASSERT_TRUE(IsShown("Trophy Got Panel"));
  TapAt({540, 900});
  WaitUntil([&] { return !IsShown("Goal Complete Panel"); });
  EXPECT_EQ(FillOf("trophyEnableImg"), 1);
  EXPECT_EQ(Grid(), "..******************************[*].........");
  // The date is reset once it has been celebrated.
  EXPECT_EQ(Game().JustReachedDailyGoalDate, DateTime::MinValue());

  // The effect on a newly won trophy plays on the first visit to the wall and not on the second.
  for (const bool firstVisit : {true, false}) {
    Tap("trophyEntry");
    const SceneObject* wall = WaitFor("Trophy Display Panel");
    Wait(0.5s);
    // Newest first, three months to a row, and each year starts a new row. A won month shows its
    // name without a count, and 2020 ends with April.
    EXPECT_THAT(
        WallRows(),
        ElementsAre("2021", "January 0/31", "2020", "December November 0/30 October 0/31",
                    "September 0/30 August 0/31 July 0/31", "June 0/30 May 0/31 April 0/30"));
    EXPECT_EQ(
        std::ranges::count_if(wall->GetComponentsInChildren<Particles>(), &Particles::IsPlaying),
        firstVisit ? 1 : 0);
    Tap("returnBtn");
    WaitUntil([&] { return !IsShown("Trophy Display Panel"); });
  }
  EXPECT_TRUE(Game().UserData().IsTrophyHasGet("2020_12"));
}

TEST_F(DailyChallengeTest, TheWallGivesEveryYearItsOwnNumber) {
  SetToday(2027, 2, 1);
  LaunchUnlocked();
  OpenCalendar();
  Tap("trophyEntry");
  const SceneObject* wall = WaitFor("Trophy Display Panel");
  Frames(2);
  auto years = WallRows();
  // Month rows begin with a name, so just the year headings are left.
  std::erase_if(years, [](const std::string& row) { return !row.starts_with("20"); });
  EXPECT_THAT(years, ElementsAre("2027", "2026", "2025", "2024", "2023", "2022", "2021", "2020"));
  // Two months of 2027, twelve for each of the six years from 2021 to 2026, and nine from April to
  // December 2020: 2 + 72 + 9 = 83.
  EXPECT_EQ(wall->GetComponentsInChildren<TrophyDisplayItem>().size(), 83u);
}

TEST_F(DailyChallengeTest, ALostDayShowsItsPercentageAndCanBeTriedAgain) {
  LaunchUnlocked();
  OpenCalendar();
  PlaySelectedDay();
  // Ends the running game at the given score without playing it, then waits for the result panel
  // and its animation.
  const auto loseWith = [&](int score) {
    GameplayManager::Instance().GameData().CurrentScore = score;
    GameplayManager::Instance().SetGameplayState(GameplayState::GameOver);
    WaitFor("btnBackDailyChallenges");
    Wait(2s);
  };
  // 499 of 500 is 99.8 percent. It is cut down to 99, so a lost day cannot claim 100.
  loseWith(499);
  EXPECT_EQ(Find("Challenge Over Panel/progressText")->GetComponent<Text>()->Content(),
            R"(<voffset=0.4em><sprite name="yellow_9"><sprite name="yellow_9">)"
            R"(<sprite name="yellow_%">)");
  Tap("Challenge Over Panel/btnRestart");
  WaitForHand(*this);
  EXPECT_EQ(GameplayManager::Instance().GameData().CurrentScore, 0);

  loseWith(250);
  EXPECT_EQ(FillOf("Challenge Over Panel/goalProgress"), 0.5f);
  const SentEvent& failed = services.events.Last("fail_dailychallenge");
  EXPECT_EQ(failed["complete_percent"], "0.5");
  // The restarted game belongs to the same day, so both losses are counted.
  EXPECT_EQ(failed["fail_times"], "2");
  Tap("btnBackDailyChallenges");
  WaitFor("ChallengePanel");
  Wait(1s);
  // The lost day is open again, not begun, and still selected.
  EXPECT_THAT(Grid(), testing::HasSubstr("+[+]-"));
}

TEST_F(DailyChallengeTest, ANumberedCellKeepsItsCountAcrossARelaunch) {
  EarlierRun([&] {
    LaunchUnlocked();
    ArrangeFirstPuzzle(AddDay(Game().DailyChallengeDayTime, false), 0);
    OpenCalendar();
    PlaySelectedDay();
    // Filling columns 5 and 6 completes the bottom row and clears it once.
    Drag(*this, 1, 10, 5);
    Drag(*this, 2, 10, 6);
    Quit();
  });
  LaunchUnlocked();
  OpenCalendar();
  PlaySelectedDay();
  // The cells in columns 4 and 7 need more than one clear, so they outlast the row and must still
  // be there after the relaunch.
  EXPECT_EQ(RecordedBoard().Picture(),
            PlainBoard::FromPicture(". . . . . . . . . ...#..#...").Picture());
  EXPECT_EQ(*Game().CurrentDailyChallengeItemData()->ChallengeData.ChallengeBlockPieces[3],
            (ChallengeBlockPiece{10, 4, 1}));
  // The day's own piece went from 2 to 1, while the table still says 2. Were the pieces shared,
  // the next player of this puzzle would find it half solved.
  EXPECT_EQ(DataManager::Instance().FindChallengeItemConfigByIndex(0, -1).ChallengeBlockPieces[3],
            (ChallengeBlockPiece{10, 4, 2}));
}

TEST_F(DailyChallengeTest, EveryPuzzleIsDifferentAndCanBeWon) {
  constexpr int kPuzzles = 5 + 366;
  LaunchToHome();
  DataManager& tables = DataManager::Instance();
  const auto poolFor = [&](int score) -> const BlockPool& {
    return *tables.GetPoolConfigByLevel(BlockDealer::GetPoolLevelByScore(score));
  };
  std::set<std::string> pictures;
  for (int index = 0; index < kPuzzles; ++index) {
    SCOPED_TRACE(index);
    const auto& pieces =
        tables.FindChallengeItemConfigByIndex(index, tables.GetChallengeItemRealIndex(index))
            .ChallengeBlockPieces;
    PlainBoard board;
    // Rows and columns count from 1 to 10, so slot 0 is unused, and at() throws for a piece
    // outside the board.
    std::array<int, 11> inRow{};
    std::array<int, 11> inColumn{};
    for (const auto& [row, column, clears] : pieces) {
      board.Fill(row, column, clears);
      // Ten in a row or column would be a complete line before the first move.
      EXPECT_LT(std::max(++inRow.at(row), ++inColumn.at(column)), 10);
    }
    pictures.insert(board.Picture());
    EXPECT_THAT(std::ranges::max(pieces, {}, &ChallengeBlockPiece::RequirementOfClearTimes)
                    .RequirementOfClearTimes,
                testing::AnyOf(2, 3));
    bool won = false;
    // A single lost game proves nothing, so the bot gets up to 20 tries to reach 500 once.
    for (int tries = 0; tries < 20 && !won; ++tries) {
      won = GreedyBot::Play(board, poolFor, 500).score >= 500;
    }
    EXPECT_TRUE(won);
  }
  // Equal boards would fall together in the set and make it smaller than the table.
  EXPECT_EQ(std::ssize(pictures), kPuzzles);
  // The index after the last puzzle leads back to the first.
  EXPECT_EQ(tables.GetChallengeItemRealIndex(kPuzzles), 0);
}

}  // namespace
}  // namespace tarsel
