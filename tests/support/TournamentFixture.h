#pragma once

#include "core/GameManager.h"
#include "core/store/CommonDataManager.h"
#include "meta/tournament/RankManager.h"
#include "support/GameTest.h"
#include "support/ScriptedServices.h"

namespace tarsel {

/// The clock starts on 15 June 2024 at 10:00 UTC.
class TournamentFixture : public GameTest {
 protected:
  static RankManager& Tournament() { return RankManager::Instance(); }
  static CommonDataManager& Settings() { return CommonDataManager::Instance(); }
  static UserData& User() { return GameManager::Instance().UserData(); }
  static RankData& Player() { return *User().SelfRankData; }

  /// Starts the first tournament against a field with bests up to 2400 and totals up to 6000.
  static void Unlock() {
    User().LastTenScores = {2000, 9, 9, 9, 9, 1000, 1000, 1000, 1000, 1000};
    Settings().SetHistoryGameFailNums(Tournament().ActiveSettleTimes());
    for (int game = 0; game < 2; ++game) Tournament().CheckRankStateTransferOnGameOver(false);
  }

  static void Score(int total, int best) {
    Player().TotalScore = total;
    Player().BestScore = best;
    Tournament().CheckRankStateTransferOnGameOver(true);
  }

  void SkipHours(double hours) { host.utcMillis += hours * 3'600'000; }

  ScriptedServices services;
};

}  // namespace tarsel
