/*
 * Checks dates, random ranges, the saved preferences, the lock on their folder and the crash
 * report through their public calls. The fixtures build on GameTest, whose host supplies the clock
 * offset and a data folder. The store tests treat closing and reopening the store as a relaunch,
 * so what they read back has to come from the file in that folder. Several of them damage that
 * file, limit its size or kill the writing process between two openings, and then check what the
 * next opening finds.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "platform/crash/CrashReporter.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"
#include "platform/store/FolderLock.h"
#include "platform/store/PreferenceStore.h"
#include "platform/time/DateTime.h"
#include "support/GameTest.h"

namespace tarsel {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

using DateTimeTest = GameTest;

TEST_F(DateTimeTest, KnowsTheCalendar) {
  // A leap day shows how months are clamped: twelve months later there is no February 29, so the
  // result is the 28th, while two months earlier December 29 exists and stays. 2100 is divisible
  // by 100 but not by 400, so its February 29 is refused.
  const DateTime leapDay(2024, 2, 29, 7, 5, 9);
  EXPECT_EQ(leapDay.ToString(), "02/29/2024 07:05:09");
  EXPECT_EQ(leapDay.AddDays(3).ToString("MMMM d, yyyy"), "March 3, 2024");
  // Days of the week count from Sunday as 0, so this Thursday is 4.
  EXPECT_EQ(leapDay.DayOfWeek(), 4);
  EXPECT_EQ(leapDay.AddMonths(12).ToString(), "02/28/2025 07:05:09");
  EXPECT_EQ(leapDay.AddMonths(-2).Date(), DateTime(2023, 12, 29));
  EXPECT_THROW(DateTime(2100, 2, 29), std::out_of_range);

  // The span is minus 26 and a half hours. It splits into -1 day, -2 hours and -30 minutes, so the
  // parts carry the sign of the whole.
  const TimeSpan back = DateTime(2024, 1, 1) - DateTime(2024, 1, 2, 2, 30);
  EXPECT_THAT((std::array{back.Days(), back.Hours(), back.Minutes()}), ElementsAre(-1, -2, -30));

  // Arithmetic past either end of the calendar stops at the first or last moment instead of
  // wrapping or throwing. The constructor differs: it throws for a date that does not exist.
  EXPECT_EQ(DateTime().AddDays(-1).ToString(), "01/01/0001 00:00:00");
  EXPECT_EQ(leapDay.AddMilliseconds(INT64_MAX).ToString(), "12/31/9999 23:59:59");
}

TEST_F(DateTimeTest, ReadsOnlyTheSavedForm) {
  EXPECT_EQ(DateTime::TryParse("04/01/2020 13:02:03"), DateTime(2020, 4, 1, 13, 2, 3));
  // The texts go wrong in different ways: missing zero padding, a day, month, year or hour out of
  // range, a sign in place of a digit, other separators, or a character too many. "-1" fills two
  // places, so checking the length alone would let it through.
  for (const char* text : {"", "4/1/2020 00:00:00", "04/31/2020 00:00:00", "13/01/2020 00:00:00",
                           "04/01/0000 00:00:00", "04/01/2020 24:00:00", "04/01/2020 -1:00:00",
                           "04-01-2020 00:00:00", "04/01/2020 00:00:00Z"}) {
    EXPECT_FALSE(DateTime::TryParse(text)) << text;
  }
}

TEST_F(DateTimeTest, ConvertsByKind) {
  // Eleven hours behind UTC puts the local clock on the day before: 23:00 on June 14 here is 10:00
  // on June 15 in UTC.
  host.utcOffsetSeconds = -11 * 3600;
  const DateTime now = DateTime::Now();
  EXPECT_EQ(now, DateTime(2024, 6, 14, 23));
  EXPECT_EQ(now.ToLocalTime(), now);
  // The second conversion must change nothing, because the value already knows that it is in UTC.
  EXPECT_EQ(now.ToUniversalTime().ToUniversalTime(), DateTime::UtcNow());

  // A value without a kind is read as the opposite of what is asked for. ToLocalTime takes 12:00
  // as UTC and gives 1:00, and ToUniversalTime takes it as local and gives 23:00.
  const DateTime unspecified(2024, 1, 1, 12);
  EXPECT_EQ(unspecified.ToLocalTime().Hour(), 1);
  EXPECT_EQ(unspecified.ToUniversalTime().Hour(), 23);
}

using RandomTest = GameTest;

TEST_F(RandomTest, RangesKeepToTheirBounds) {
  // Collects the distinct results of 300 draws, in ascending order. The comparisons want the exact
  // set, so a value that never turns up fails just as one out of range does. With three even
  // outcomes the chance of missing one is negligible.
  const auto outcomes = [](auto draw) {
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) seen.insert(draw());
    return seen;
  };
  EXPECT_THAT(outcomes([] { return Random::Range(-1, 2); }), ElementsAre(-1, 0, 1));
  EXPECT_THAT(outcomes([] { return Random::Range(5, 5); }), ElementsAre(5));
  // With the bounds reversed, the first is still included and the second still left out, so 5 can
  // come up and 2 cannot.
  EXPECT_THAT(outcomes([] { return Random::Range(5, 2); }), ElementsAre(3, 4, 5));
  EXPECT_THAT(outcomes([] { return Random::RangeInclusive(4, 2); }), ElementsAre(2, 3, 4));
  EXPECT_THAT(outcomes([] { return int(Random::Range(4.5f, 2.5f)); }), ElementsAre(2, 3, 4));
  // The width of this range does not fit in an int, so both signs must turn up to show that the
  // subtraction did not overflow.
  EXPECT_THAT(outcomes([] { return int(Random::Range(INT_MIN, INT_MAX) < 0); }), ElementsAre(0, 1));
}

class StoreTest : public GameTest {
 protected:
  static PreferenceStore& Store() { return PreferenceStore::Instance(); }
  fs::path File() const { return host.dataFolder / "prefs.db"; }
  // Stands for a relaunch: nothing held in memory may answer for the file afterwards.
  void Reopen() {
    PreferenceStore::Close();
    PreferenceStore::Open(host.dataFolder);
  }
};

TEST_F(StoreTest, KeepsEachKindAcrossARelaunch) {
  // The length is given because the text holds a zero byte, at which a plain C string would end.
  // The 27 bytes are 24 before it, the zero itself and two for the last letter.
  const std::string awkward("'); DROP TABLE prefs; --\0é", 27);
  Reopen();
  Store().SetInt("int", INT_MIN);
  Store().SetFloat("float", 2);
  Store().SetString("digits", "12");
  Store().SetString(awkward, awkward);
  Store().SetInt("gone", 1);
  Store().Flush();
  // Deleted after the flush, so it is closing the store that has to write this change.
  Store().DeleteKey("gone");
  Reopen();

  EXPECT_EQ(Store().GetInt("int"), INT_MIN);
  EXPECT_EQ(Store().GetFloat("float"), 2);
  EXPECT_EQ(Store().GetString("digits"), "12");
  // The stored text "12" is not converted to a number, so the default comes back.
  EXPECT_EQ(Store().GetInt("digits", -1), -1);
  EXPECT_EQ(Store().GetString(awkward), awkward);
  EXPECT_FALSE(Store().HasKey("gone"));
  for (const auto& file : fs::directory_iterator(host.dataFolder)) {
    EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
  }
}

TEST_F(StoreTest, AKillLeavesAWholeFlush) {
  for (int round = 1; round <= 8; ++round) {
    // The body ends in a SIGKILL to its own process, so it runs apart from the test. The loop
    // inside has no other end.
    EarlierRun([&] {
      Reopen();
      const int first = Store().GetInt("count");
      for (int count = first + 1;; ++count) {
        Store().SetInt("count", count);
        Store().SetString("text", std::string(50'000, 'x') + std::to_string(count));
        Store().Flush();
        // The killing thread is started once, after the first flush of the round has returned. So
        // each round adds at least one to the count, which the check against round relies on. The
        // delay grows by 1.7 ms a round, to strike at different points of a later flush.
        if (count > first + 1) continue;
        std::thread([round] {
          std::this_thread::sleep_for(round * 1700us);
          kill(getpid(), SIGKILL);
        }).detach();
      }
    });
    Reopen();
    EXPECT_GE(Store().GetInt("count"), round);
    // The number after the 50,000 letters must equal the count, or the file holds half of one
    // flush and half of another.
    EXPECT_EQ(Store().GetString("text").substr(50'000), std::to_string(Store().GetInt("count")));
    // Lets go of the folder so that the next round's process can open it.
    PreferenceStore::Close();
  }
  EXPECT_FALSE(Logged("damaged"));
}

TEST_F(StoreTest, MovesADamagedFileAsideEachTime) {
  for (const std::string number : {"1", "2"}) {
    // The digit at the end tells the two pieces of junk apart, so the second cannot pass for the
    // first or replace it unnoticed.
    const std::string junk = std::string(5000, '#') + number;
    PreferenceStore::Close();
    // The temporary stream is closed at the end of this statement, so the junk is on disk before
    // the store opens.
    std::ofstream(File()) << junk;
    Reopen();
    EXPECT_EQ(Resources::ReadFile(File().string() + ".damaged-" + number), junk);
    Store().SetInt("after", 7);
    Reopen();
    EXPECT_EQ(Store().GetInt("after"), 7);
  }
}

TEST_F(StoreTest, SavesWhatADamagedFileStillHolds) {
  Reopen();
  Store().SetString("progress", "precious");
  PreferenceStore::Close();
  // The last of the file's three pages is the index of the keys.
  const auto page = static_cast<std::streamoff>(fs::file_size(File()) / 3);
  std::fstream(File()).seekp(2 * page) << std::string(page, '\xff');

  Reopen();
  // The first opening does the rescue; the second shows that the rescued values were themselves
  // saved.
  Reopen();
  EXPECT_TRUE(fs::exists(File().string() + ".damaged-1"));
  EXPECT_EQ(Store().GetString("progress"), "precious");
}

TEST_F(StoreTest, TriesAFailedFlushAgain) {
  Reopen();
  Store().SetString("big", std::string(200'000, 'x'));
  // The default action of this signal would end the process at the size limit. Ignored, it lets
  // the write fail with an error that the store can report.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit is lowered. An ordinary process could not raise the hard one again.
  const rlimit fullDisk{40'000, usual.rlim_max};
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  const bool flushed = Store().Flush();
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_FALSE(flushed);
  EXPECT_TRUE(Logged("Could not save"));
  // Nothing is set between the two flushes, so the failed one must have kept its changes pending.
  EXPECT_TRUE(Store().Flush());
  Reopen();
  EXPECT_EQ(Store().GetString("big").size(), 200'000u);
}

TEST_F(StoreTest, TurnsASecondCopyAway) {
  const FolderLock firstCopy(host.dataFolder);
  EXPECT_THAT([&] { Reopen(); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
  // The folder is refused before the file is created.
  EXPECT_FALSE(fs::exists(File()));
}

using CrashReporterTest = GameTest;

TEST_F(CrashReporterTest, LeavesABacktraceAndStillDies) {
  const auto crash = [this] {
    CrashReporter::Enable(host.dataFolder);
    std::abort();
  };
  // The death test runs the crash in a child process, and the parent then reads the report left in
  // the folder. The handler must pass the signal on, or the child would not count as killed by
  // SIGABRT.
  EXPECT_EXIT(crash(), testing::KilledBySignal(SIGABRT), "");
  EXPECT_THAT(Resources::ReadFile(host.dataFolder / CrashReporter::kFileName),
              testing::AllOf(HasSubstr("SIGABRT"), HasSubstr("tarsel-tests")));
}

}  // namespace
}  // namespace tarsel
