#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdlib>
#include <fstream>

#include "core/GameManager.h"
#include "core/store/CommonDataManager.h"
#include "soak/SoakPlayer.h"
#include "support/GameTest.h"

namespace tarsel {
namespace {

/// What a player has earned, and may therefore never shrink.
std::vector<int> Earnings() {
  const UserData& user = GameManager::Instance().UserData();
  int medals = 0;
  for (const AwardsData& award : user.AwardsDatas) medals += award.Count;
  return {user.HighestScore,
          static_cast<int>(std::ranges::count_if(
              user.DailyChallengeItemsData,
              [](const auto& day) { return day->ChallengeData.HasReachedGoal; })),
          user.TinyGameData.CurrentTinyGamePregressLevel,
          static_cast<int>(user.TinyGameData.TinySaveGameData.size()), medals};
}

int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? std::stoi(text) : fallback;
}

class SoakTest : public GameTest {
 protected:
  /// Launches the game again and again on one data folder, from a first launch on.
  void Soak(std::uint32_t seed, int launches, Duration each) {
    host.seed = seed * 1000;
    if (seed % 2 == 0) host.screenSize.y = 2400;
    for (int launch = 0; launch < launches; ++launch) {
      EarlierRun([&] { PlayOneLaunch(launch, each); });
    }
  }

 private:
  void PlayOneLaunch(int launch, Duration time) {
    SCOPED_TRACE(fmt::format("launch {}", launch));
    ScriptedServices services;
    Launch();
    EXPECT_FALSE(Logged("The saved")) << "the game refused what it had saved itself";
    std::ifstream saved(host.dataFolder / "earnings");
    for (const int now : Earnings()) {
      if (int before = 0; saved >> before) EXPECT_GE(now, before);
    }
    if (launch == 1) OpenEveryMode();

    SoakPlayer player(*this, services, host.seed);
    try {
      player.Play(time);
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    if (HasFailure()) {
      const auto picture =
          std::filesystem::temp_directory_path() / fmt::format("soak-{}.png", host.seed);
      Screenshot(picture);
      FAIL() << "see " << picture << ", after: " << player.RecentActions();
    }
    fmt::print("launch {}: {}; earned {}\n", launch, player.Summary(), Earnings());

    // Every third launch ends as if killed, and may lose its last minute.
    if (launch % 3 == 2) return;
    std::ofstream(host.dataFolder / "earnings") << fmt::format("{}", fmt::join(Earnings(), " "));
    Quit();
  }

  /// A short run would not get there by play.
  static void OpenEveryMode() {
    CommonDataManager::Instance().SetIsDailyChallengeUnlocked(true);
    UserData& user = GameManager::Instance().UserData();
    user.TinyGameData.TinyUnlcked = true;
    user.RotateCoins = user.UndoCoins = user.BonusBlockCoins = 30;
  }
};

TEST_F(SoakTest, Short) { Soak(1, 6, 8min); }

// TARSEL_SOAK_SEED=7 TARSEL_SOAK_HOURS=20 tarsel-tests --gtest_also_run_disabled_tests
//     --gtest_filter=SoakTest.DISABLED_Long
TEST_F(SoakTest, DISABLED_Long) {
  Soak(FromEnvironment("TARSEL_SOAK_SEED", 2), 4 * FromEnvironment("TARSEL_SOAK_HOURS", 10), 15min);
}

}  // namespace
}  // namespace tarsel
