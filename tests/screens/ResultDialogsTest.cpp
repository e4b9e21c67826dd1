#include "core/GameManager.h"
#include "core/store/CommonDataManager.h"
#include "core/user/UserData.h"
#include "meta/tournament/RankManager.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "puzzle/score/ScoreManager.h"
#include "support/GameTest.h"
#include "support/PuzzleMoves.h"
#include "support/ScriptedServices.h"

namespace tarsel {
namespace {

using testing::ElementsAre;

CommonDataManager& Settings() { return CommonDataManager::Instance(); }
UserData& User() { return GameManager::Instance().UserData(); }

class ResultDialogsTest : public GameTest {
 protected:
  void StartGame(GameData game, int score, int best, int todayBest) {
    if (!GameManager::Existing()) LaunchToHome();
    game.CurrentScore = score;
    game.HasInitializedHighestScoreBefore = game.HasInitializedTodayBestScoreBefore = true;
    game.HighestScoreBefore = best;
    game.TodayBestScoreBefore = todayBest;
    game.IsHighestScore = score > best;
    game.IsTodayBestScore = score > todayBest;
    User().HighestScore = std::max(best, score);
    User().TodayBestInfo = TodayBestInfo{DateTime::UtcNow(), std::max(todayBest, score)};
    StartNormalGame(*this, game);
  }

  // The game's last block scores one point and leaves no room for the squares in hand.
  void LoseWith(int score, int best, int todayBest) {
    const char* board = ". . ..#..#..#. . . ..#..#..#. . . ..#..#..#.";
    StartGame(ArrangeGame(board, {101, 901, 901}, 901), score - 1, best, todayBest);
    Drag(*this, 1, 1, 1);
    WaitFor("Game Over Panel");
  }

  ScriptedServices services;
};

TEST_F(ResultDialogsTest, NewBestCountsUpFromTheOldOneAndLeavesTodaysCountersAlone) {
  LoseWith(400, 300, 200);
  EXPECT_EQ(TextOf("NewBestText_NewBest"), "300");
  EXPECT_FALSE(IsShown("gameOverContent"));
  EXPECT_FALSE(IsShown("newBestCrown"));
  Wait(3s);
  EXPECT_EQ(TextOf("NewBestText_NewBest"), "400");
  EXPECT_TRUE(IsShown("newBestCrown"));
  EXPECT_EQ(services.events.Last("show_new_best")["show_times"], "1");
  EXPECT_EQ(Settings().HistoryDisplayTodayBest(), 0);
  EXPECT_FALSE(Heard("game_result"));
  EXPECT_EQ(TextOf("NextRewardScore"), "149");
}

TEST_F(ResultDialogsTest, TodaysBestCountsUpInThePlainLayout) {
  OpenStore();
  Settings().SetIsDailyChallengeUnlocked(true);
  LoseWith(250, 900, 200);
  EXPECT_EQ(TextOf("TodayBestText"), "200");
  Wait(2s);
  EXPECT_EQ(TextOf("TodayBestText"), "250");
  EXPECT_EQ(TextOf("NewBestText_GameOver"), "900");
  EXPECT_EQ(Settings().HistoryDisplayTodayBest(), 1);
  EXPECT_EQ(User().TodayBestInfo->DisplayTodayBestTimes, 1);

  Tap("btnDailyChallenge");
  WaitFor("ChallengePanel");
  EXPECT_FALSE(GameManager::Instance().HasGameRecord());
}

TEST_F(ResultDialogsTest, LockedChallengeButtonShowsItsTipOnceAtATime) {
  LoseWith(100, 300, 200);
  EXPECT_EQ(TextOf("ScoreText"), "100");
  EXPECT_TRUE(Heard("game_result"));
  EXPECT_FALSE(IsShown("_rankEnterBtn"));
  const Group& tip = *Find("unlockTipContent")->GetComponent<Group>();
  for (int round = 0; round < 2; ++round) {
    Tap("btnDailyChallenge");
    Wait(1s);
    EXPECT_EQ(tip.Alpha(), 1);
    Tap("btnDailyChallenge");
    Wait(1s);
    EXPECT_EQ(tip.Alpha(), 0);
  }
  Tap("Game Over Panel/btnClose");
  WaitFor("newGameContent_newGame");
}

TEST_F(ResultDialogsTest, TournamentRowShowsThePlaceThisGameEarnedAndLeadsToTheLeaderboard) {
  LaunchToHome();
  auto& tournament = RankManager::Instance();
  Settings().SetHistoryGameFailNums(tournament.ActiveSettleTimes());
  User().SelfRankData->BestScore = User().SelfRankData->TotalScore = 300;
  User().LastTenScores = {300};
  tournament.CheckRankStateTransferOnGameOver(false);
  tournament.CheckRankStateTransferOnGameOver(false);
  const int placeBefore = tournament.CurTotalRank();

  LoseWith(1743, 300, 200);
  int above = 0;
  for (const auto& row : tournament.CurRankTotalList) {
    above += !row->IsSelf && row->TotalScore > User().SelfRankData->TotalScore;
  }
  ASSERT_LT(above + 1, placeBefore);
  EXPECT_EQ(TextOf("_curRank"), "Tournament position:  " + std::to_string(above + 1));
  EXPECT_TRUE(IsShown("_rankEnterBtn/NewTip"));
  Tap("_rankEnterBtn");
  WaitFor("GameScene/RankPanel");
  EXPECT_EQ(services.events.Last("enter_rank")["from"], "normal_game_fail");
}

TEST_F(ResultDialogsTest, WithEveryMilestoneClaimedTheBarIsFull) {
  LaunchToHome();
  User().DailyMilestoneData = DailyMilestoneData{DateTime::UtcNow(), 1'000'000};
  LoseWith(100, 300, 200);
  EXPECT_EQ(TextOf("NextRewardScore"), "0");
  EXPECT_EQ(Find("RewardProgressBar_GameOver/fill")->GetComponent<Image>()->FillAmount(), 1);
}

TEST_F(ResultDialogsTest, EachRecordPassedInPlayIsCelebratedAndLeadsThroughAnInterstitial) {
  OpenStore();
  Settings().SetHistoryGameStartNums(20);
  Settings().SetHistoryGameFailNums(1);
  services.interstitial.ready = true;
  StartGame(ArrangeGame("", {101, 101, 101}), 50, 51, 50);

  int slot = 0;
  for (const char* message : {"todayBestContent", "newBestContent"}) {
    ++slot;
    Drag(*this, slot, 1, slot);
    WaitFor(std::string("ReachNewRecordView/") + message);
    EXPECT_FALSE(IsShown("continueBtn"));
    Tap("continueBtn");
    Wait(1s);
    EXPECT_TRUE(IsShown("ReachNewRecordView"));
    services.interstitial.Finish();
    Frames(3);
    EXPECT_FALSE(IsShown("ReachNewRecordView"));
  }
  EXPECT_THAT(services.interstitial.shown,
              ElementsAre("on_reached_todaybest", "on_reached_newbest"));
  EXPECT_EQ(services.events.Last("show_today_best_inner")["score"], "51");
  EXPECT_EQ(services.events.Last("show_new_best_inner")["score"], "52");
}

TEST_F(ResultDialogsTest, ATutorialGameEndsOnTheSettlementDialogWithTheDaysFirstReward) {
  Launch();
  WaitUntil([&] { return ShowsText("horizontal line"); });
  ScoreManager::Instance().SetCurrentScore(40);
  GameplayManager::Instance().SetGameplayState(GameplayState::GameOver);
  WaitFor("Game Over Panel");

  EXPECT_EQ(TextOf("ScoreText"), "40");
  EXPECT_EQ(TextOf("NextRewardScore"), "150");
  EXPECT_EQ(User().SettlementTimes, 1);
  EXPECT_EQ(User().SelfRankData->TotalScore, 40);
  EXPECT_EQ(services.events.Last("show_settlement_page")["game_mode"], "Help");
  EXPECT_EQ(Settings().HistoryGameFailNums(), 0);
  EXPECT_EQ(services.events.Count("fail_nomal_game"), 0);
  for (const auto& event : services.umeng.all)
    EXPECT_THAT(event.name, testing::Not(testing::StartsWith("fail_")));

  Tap("btnNewGame");
  Wait(1s);
  EXPECT_FALSE(IsShown("Game Over Panel"));
  EXPECT_EQ(GameplayManager::Instance().GameplayState(), GameplayState::GameStart);
}

}  // namespace
}  // namespace tarsel
