/*
 * Runs the game without output and reports figures for frame times, block deals, saves, memory
 * growth and the block pools. Each scenario sets up its own driver or host, brings the game into a
 * known state and times only the part of interest. Preparation therefore stays outside the timed
 * lambdas, and a step moved into one would change the figure. Slow cases are reported as 99th
 * percentiles, typical ones as medians.
 */
#include <fmt/format.h>
#include "bench/Measure.h"
#include "bench/Scenarios.h"
#include "bench/TimedDriver.h"
#include "core/data/DataManager.h"
#include "core/utils/RandomUtils.h"
#include "platform/store/PreferenceStore.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "support/PuzzleMoves.h"

namespace tarsel {
namespace {

using namespace std::chrono_literals;
using enum TimedDriver::Output;
using enum DataManager::PoolLevel;

// A build with assertions is no use for figures, and only shows that the scenarios run.
#ifdef NDEBUG
constexpr int kGames = 1000;
#else
constexpr int kGames = 10;
#endif

// Takes the median of 21 saves, so a few slow writes do not move the result. The flush is timed
// too, as the save is not complete for this purpose until the store is written.
double MedianSaveMillis() {
  std::vector<double> saves(21);
  for (double& millis : saves) {
    // An unchanged record might not be written at all.
    ++GameManager::Instance().UserData().SettlementTimes;
    millis = MillisOf([] {
      GameManager::Instance().SaveGameData();
      PreferenceStore::Instance().Flush();
    });
  }
  return Median(saves);
}

}  // namespace

void MeasureLogic() {
  TimedDriver driver(None);
  LaunchWithoutRewards(driver);
  StartNormalGame(driver);
  // Plays 500 moves and reports the 99th percentile of the frames. A move that cannot be played
  // starts a fresh game instead, so lost games do not end the run early, but it still counts as
  // one of the 500.
  Report("logic", Percentile(driver.TimeFrames([&] {
           for (int move = 0; move < 500; ++move) {
             if (!PlayMove(driver)) StartNormalGame(driver, GameData());
           }
         }),
                             99));

  StartNormalGame(driver, ArrangeGame("#######... #######... #######...", {901, 101, 101}));
  const auto microsAtRest = [&driver] {
    // Three seconds pass untimed, so that what the last action set off does not count as rest.
    driver.Wait(3s);
    return Median(driver.TimeFrames([&] { driver.Wait(30s); })) * 1000;
  };
  Report("idle frame", microsAtRest());
  // Lifted and carried but not dropped, so the second figure is for a block held still.
  LiftBlock(driver, 1);
  CarryBlockTo(driver, 1, 1, 8);
  Report("resting finger", microsAtRest());
}

void MeasureDeals() {
  TimedDriver driver(None);
  StartNormalGame(driver);
  const BlockPool& pool = *DataManager::Instance().GetPoolConfigByLevel(Level5);
  std::vector<BlockType> candidates = DataManager::ExpandPool(pool, false);
  // The fixed seed repeats the scattered boards from run to run. The three measurements share the
  // generator, so each gets different boards.
  RandomGenerator random(1);

  // The dealer never chooses the last rule itself, so its steps are taken here.
  const auto measure = [&](const std::string& name, const ISpawnBlockRule& rule) {
    std::vector<BlockType> set;
    // 10,000 deals in a build for figures, 100 in one with assertions.
    std::vector<double> deals(10 * kGames);
    for (double& millis : deals) {
      OccupyBoard(PlainBoard::Scattered(random, random.Next(55, 85)));
      millis = MillisOf([&] {
        RandomUtils::Shuffle(candidates);
        // The last set goes into the next deal, so the deals form a chain as in play.
        set = DataManager::CompleteSet(pool, rule.Filter(candidates), set, std::nullopt);
      });
    }
    // Milliseconds to microseconds.
    Report(name, Percentile(deals, 99) * 1000);
  };
  measure("can-drop deal", FilterCanDropRule());
  measure("can-clear deal", FilterCanClearRule());
  measure("multiple-clear deal", FilterMultipleClearRule());
}

void MeasureSaves() {
  TimedDriver driver(None);
  StartNormalGame(driver);
  // Some moves first, so that the game copied into each day below is one in progress.
  for (int move = 0; move < 10; ++move) PlayMove(driver);
  GameManager& application = GameManager::Instance();
  auto& days = application.UserData().DailyChallengeItemsData;
  // The days add up: the first round fills 365, the second goes on to 730.
  for (const int years : {1, 2}) {
    // The worst case: every day was left with its game still running.
    while (std::ssize(days) < years * 365) {
      // The list's size is the number of days to go back, so each new entry is one day older. The
      // cast comes before the minus, because negating the unsigned size would wrap.
      days.push_back(application.GenerateDailyChallengeItemData(
          application.DailyChallengeDayTime.AddDays(-static_cast<double>(days.size()))));
      *days.back()->GameData = *application.UserData().GameData;
    }
    Report(fmt::format("save {}", years), MedianSaveMillis());
  }
}

void MeasureMemoryGrowth() {
  TimedDriver driver(None);
  LaunchWithoutRewards(driver);
  const auto megabytesAfter = [&driver](int games) {
    for (int game = 0; game < games; ++game) {
      StartNormalGame(driver, GameData());
      PlayUntilLost(driver);
      driver.FastForward(6s);
      // The host's recordings would grow for ever.
      driver.host.sounds.clear();
    }
    return MemoryMegabytes("VmRSS:");
  };
  // The first games, 100 of them in a build for figures, fill whatever is allocated once and kept.
  // Only growth beyond that level is reported.
  const double warm = megabytesAfter(kGames / 10);
  Report("memory growth", megabytesAfter(kGames) - warm);
  Report("games", kGames);
}

void MeasurePools() {
  // The other scenarios have the host inside their driver; without a driver it is made here and
  // lives until the last pool is done.
  const HeadlessHost seeds;
  for (const auto level : {Level1, Level2, Level3, Level4, Level5}) {
    const BlockPool& pool = *DataManager::Instance().GetPoolConfigByLevel(level);
    Report(fmt::format("pool {}", static_cast<int>(level) + 1),
           GreedyBot::MedianGameLength(pool, kGames / 5));
  }
}

}  // namespace tarsel
