/*
 * Checks what the play screen does around a clear and at the end of a game. Most tests save a
 * nearly full board one drop from defeat, continue it, make that drop and follow the chain of
 * record, reward, failure tip, advert and settlement. WaitForPlayScreen empties the recorders once
 * the screen is up, so the expected event lists begin with the test's own moves. Records, counters
 * and scores are set one step from a limit, so that the single point of the last drop crosses it
 * or just misses it.
 */
#include "core/data/DataManager.h"
#include "meta/milestones/OpenBoxDialog.h"
#include "meta/milestones/PropTaskManager.h"
#include "meta/tournament/RankData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/PlayScreenFixture.h"
#include "screens/play/Bezier.h"
#include "screens/play/CoolEffect.h"
#include "tiny/TinyBoardManager.h"

namespace tarsel {
namespace {

// The second and third arguments are added to the start and the end. The control points are thus
// (10, 0) and (100, 10), and at 0.5 the x value is 3/8 * 10 + 3/8 * 100 + 1/8 * 100 = 53.75.
TEST(BezierTest, ControlPointsAreOffsetsFromTheEnds) {
  Bezier curve({0, 0}, {10, 0}, {0, 10}, {100, 0});
  EXPECT_EQ(curve.GetPointAtTime(0.5f), (Vec2{53.75f, 3.75f}));
  // The end point can be moved after construction, and the next call uses it. Time 1 must give
  // exactly that point.
  curve.p3 = {0, 40};
  EXPECT_EQ(curve.GetPointAtTime(1), (Vec2{0, 40}));
}

class PlayScreenTest : public PlayScreenFixture {
 protected:
  // The next drop of the first slot, worth one point, leaves two blocks that fit nowhere.
  GameData& PrepareLastMove(int finalScore) {
    GameData& game = Prepare(kCrowded, {kSingle, kBigSquare, kBigSquare});
    // The drop adds the missing point: a final score of 100 is saved as 99.
    game.CurrentScore = finalScore - 1;
    game.IsInCreasingTrend = false;
    return game;
  }

  // Keeps the new best dialog out of the ending. The daily best is dated now so that it stands for
  // the current day.
  void MakeRecordsUnbeatable() {
    User().HighestScore = kUnbeatable;
    User().TodayBestInfo = {.TodayTime = DateTime::UtcNow(), .BestScore = kUnbeatable};
  }

  // Needs a program that is already running, since it opens no store. The callers launch first.
  void AllowInterstitials() {
    Settings().SetHistoryGameStartNums(10);
    services.interstitial.ready = true;
  }

  // Starts the day's challenge and swaps in a board that is one drop from defeat. PlayChallenge
  // must come first, as the current item is taken from it, and the swap must come before the wait,
  // so that the screen is built from the arranged game.
  void OpenChallengeAt(int score) {
    LaunchToHome();
    AllowInterstitials();
    auto& controller = GameManager::Instance();
    controller.PlayChallenge(controller.DailyChallengeDayTime, "home_play");
    GameData& game = *controller.CurrentDailyChallengeItemData()->GameData;
    // Drops the challenge's own pieces, so that only the arranged board counts.
    controller.CurrentDailyChallengeItemData()->ChallengeData.ChallengeBlockPieces.clear();
    game = ArrangeGame(kCrowded, {kSingle, kBigSquare, kBigSquare});
    game.CurrentScore = score;
    WaitForPlayScreen();
  }
};

// Rows give streak, cleared lines, the x asked for and the x expected, then the word. Positions
// near an edge are drawn in to 200 and 880. From a streak of two the multiplier replaces the word
// for the lines, and a streak of 12 still shows x9. Only praise with a word vibrates.
TEST_F(PlayScreenTest, PraiseNamesTheClearAndStaysOnTheScreen) {
  Prepare("", {kSingle, kSingle, kSingle});
  Continue();
  const struct {
    int streak, lines;
    float x, shownX;
    std::string word;
  } cases[] = {{1, 1, 50, 200, ""},
               {1, 2, 1070, 880, "cool"},
               {1, 3, 540, 540, "great"},
               {1, 4, 540, 540, "impressive"},
               {1, 6, 540, 540, "incredible"},
               {2, 4, 540, 540, "x2"},
               {12, 1, 540, 540, "x9"}};
  for (const auto& [streak, lines, x, shownX, word] : cases) {
    SCOPED_TRACE(word);
    host.vibrations = 0;
    UiDisplayManager::Instance().DisplayStreak(streak, lines, 120, {x, 900});
    EXPECT_EQ(WaitFor("CoolEffect")->Position().x, shownX);
    EXPECT_EQ(host.vibrations, word.empty() ? 0 : 1);
    // A plain clear may have no picture at all, so a missing object counts as an empty path.
    const SceneObject* picture = Find("effectContainer");
    EXPECT_EQ(picture ? picture->GetComponent<Image>()->Sprite().Path() : "",
              word.empty() ? "" : "Sprites/Streaks/game_word_" + word);
    Wait(1.25s);
    EXPECT_FALSE(IsShown("CoolEffect"));
  }
  EXPECT_EQ(CoolEffect::ProgressText(0), R"(<sprite name="white_+"><sprite name="white_0">)");
}

TEST_F(PlayScreenTest, DevelopmentBuildReportsEachDealAndLogsSlowOnes) {
  Prepare("", {kSingle, kSingle, kSingle});
  // Set after the launch but before the play screen opens, so the screen is created in a
  // development build.
  host.developmentBuild = true;
  Continue();
  const auto& deals = DataManager::Instance().HandleGameInfo;
  // 4.99 ms is just under the limit and 5 ms is on it, so only the second deal is logged as
  // expensive. The flag after the rule chooses between the two messages.
  deals.Raise(SpawnRule::ClearOne, true, BlockType::Single_101, 4.99);
  EXPECT_EQ(TextOf("gameInfo"), "choose block:Single_101 for rule(ClearOne).\n costTime:4.99ms");
  EXPECT_FALSE(Logged("expensive method invocation"));
  deals.Raise(SpawnRule::OnlyDrop, false, BlockType::Single_101, 5);
  EXPECT_EQ(TextOf("gameInfo"), "no available block type for rule(OnlyDrop).\n costTime:5.00ms");
  EXPECT_TRUE(Logged("expensive method invocation"));
}

// Follows a defeat at 100 points, the lowest score that brings the interstitial. The loss is
// recorded at the drop itself; the tip, the advert and the settlement come one after another, and
// the settlement waits until the advert is finished.
TEST_F(PlayScreenTest, LostGameIsCountedSettledAndReplayed) {
  PrepareLastMove(100);
  MakeRecordsUnbeatable();
  AllowInterstitials();
  Settings().SetAppLaunchTimes(10);
  services.banner.ready = true;
  User().LastTenScores = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  Continue();
  EXPECT_EQ(services.banner.shown, Names{"game"});

  Drop(1, 1, 1);
  EXPECT_EQ(services.events.Names(),
            (Names{"fail_nomal_game", "record_first_game", "show_settlement_page"}));
  EXPECT_EQ(services.umeng.Names(),
            (Names{"fail_normal_game", "fail_normal_game_100", "fail_game_1"}));
  EXPECT_EQ(services.events.Last("show_settlement_page")["settlement_times"], "1");
  // The list holds ten scores: the oldest, 1, falls out at the front and 100 joins at the end.
  EXPECT_EQ(User().LastTenScores, (std::vector{2, 3, 4, 5, 6, 7, 8, 9, 10, 100}));
  EXPECT_EQ(User().SelfRankData->BestScore, 100);
  EXPECT_EQ(User().SelfRankData->TotalScore, 100);
  EXPECT_EQ(User().CanClearRuleData.IntervalTimes, 1);

  Wait(2.7s);
  EXPECT_EQ(Find("gameFailedTip")->Position().x, 540);
  // The game is already lost, so the move cannot be undone while the tip is showing.
  EXPECT_FALSE(CanTap(Find("undoPropButton/button")));
  EXPECT_EQ(services.interstitial.shown, Names{});
  Wait(1s);
  EXPECT_EQ(services.interstitial.shown, Names{"game_failed"});
  EXPECT_FALSE(IsShown("Game Over Panel"));
  services.interstitial.Finish();
  WaitFor("Game Over Panel");
  EXPECT_EQ(services.banner.destroyed, Names{"game"});

  Tap("btnNewGame");
  Frames(2);
  EXPECT_EQ(TextOf("currentScoreNormalMode"), "0");
  ExpectBoard("");
  EXPECT_TRUE(CanTap(Find("slot1")));
  EXPECT_EQ(services.banner.shown, (Names{"game", "game"}));
}

TEST_F(PlayScreenTest, LowScoreSeesNoInterstitialAndEnoughLossesUnlockTheQuest) {
  PrepareLastMove(99);
  MakeRecordsUnbeatable();
  AllowInterstitials();
  // One loss short of the number that unlocks the quest, so this defeat supplies it.
  Settings().SetHistoryGameFailNums(TinyBoardManager::Instance().UnlockTimes() - 1);
  Continue();
  Drop(1, 1, 1);
  WaitFor("Game Over Panel");
  EXPECT_EQ(services.interstitial.shown, Names{});
  EXPECT_EQ(services.umeng.Count("fail_normal_game_100"), 0);
  EXPECT_EQ(services.events.Count("unlock_tinygame"), 1);
  EXPECT_TRUE(User().TinyGameData.TinyUnlcked);
}

// One drop sets off everything at once: 300 beats the record of 299, the milestone lacks one point
// and no block fits any more. The steps must queue up, each waiting until the one before is
// closed.
TEST_F(PlayScreenTest, RecordThenRewardThenBannerThenSettlement) {
  PrepareLastMove(300);
  AllowInterstitials();
  User().HighestScore = 299;
  Continue();
  User().DailyMilestoneData->AccumulateScore = PropTaskManager::Instance().NextMilestoneScore() - 1;
  const auto isBoxOpen = [] { return Scenes::FindComponent<OpenBoxDialog>() != nullptr; };

  Drop(1, 1, 1);
  // Five seconds pass without a tap. The record dialog must still hold back both the box and the
  // failure tip.
  Wait(5s);
  EXPECT_EQ(services.events.Count("show_new_best_real"), 1);
  EXPECT_FALSE(isBoxOpen());
  EXPECT_FALSE(IsShown("gameFailedTip"));
  Tap("continueBtn");
  services.interstitial.Finish();

  WaitUntil(isBoxOpen);
  EXPECT_FALSE(IsShown("gameFailedTip"));
  WaitFor("gameFailedTip");
  EXPECT_FALSE(isBoxOpen());
  WaitFor("Game Over Panel");
  // The advert after the record is the only one. The defeat that follows does not ask for its own.
  EXPECT_EQ(services.interstitial.shown, Names{"on_reached_newbest"});
  EXPECT_FALSE(IsShown("Props Guide Panel"));
}

// The ending is still running when the player restarts. It must be dropped, or its settlement
// would open over the new game; the loss itself was counted at the drop and stays counted.
TEST_F(PlayScreenTest, RestartFromPauseDuringTheEndNeverSettles) {
  PrepareLastMove(50);
  Continue();
  Drop(1, 1, 1);
  ASSERT_TRUE(IsShown("gameFailedTip"));
  Tap("btnPause");
  Tap("btnRestart");
  Wait(5s);
  EXPECT_FALSE(IsShown("Game Over Panel"));
  EXPECT_FALSE(IsShown("gameFailedTip"));
  EXPECT_EQ(State(), GameplayState::GameStart);
  EXPECT_EQ(Settings().HistoryGameFailNums(), 1);
  EXPECT_TRUE(CanTap(Find("slot1")));
}

// The pause dialog is opened during the ending and never closed by hand, so starting the next game
// has to take it away.
TEST_F(PlayScreenTest, PauseLeftOpenDuringTheEndDoesNotCoverTheNextGame) {
  PrepareLastMove(50);
  Continue();
  Drop(1, 1, 1);
  Tap("btnPause");
  WaitFor("Game Over Panel");
  Tap("btnNewGame");
  Frames(2);
  EXPECT_TRUE(CanTap(Find("slot1")));
}

// 499 plus the point of the last drop is exactly the goal of 500. Adverts are allowed here, which
// gives the empty list at the end its meaning.
TEST_F(PlayScreenTest, ChallengeIsWonAtItsGoalWithoutAnInterstitial) {
  OpenChallengeAt(499);
  EXPECT_EQ(TextOf("dailyChallengeDateText"), "June 15");
  Drop(1, 1, 1);
  WaitFor("Challenge Over Panel");
  EXPECT_EQ(Find("challengeProgressImg")->GetComponent<Image>()->FillAmount(), 1);
  EXPECT_EQ(services.events.Last("show_settlement_page")["has_reached_daily_challenge_goal"],
            "true");
  EXPECT_EQ(services.events.Last("success_dailychallenge")["success_times"], "1");
  EXPECT_EQ(Settings().HistoryChallengeSuccNums(), 1);
  EXPECT_EQ(services.interstitial.shown, Names{});
}

TEST_F(PlayScreenTest, ChallengeIsLostOnePointShort) {
  OpenChallengeAt(498);
  Drop(1, 1, 1);
  EXPECT_EQ(services.umeng.Names(),
            (Names{"fail_dailychallenge", "fail_dailychallenge_100", "fail_game_1"}));
  EXPECT_EQ(services.events.Last("fail_dailychallenge")["fail_times"], "1");
  // A lost challenge has its own count and leaves that of lost normal games alone.
  EXPECT_EQ(Settings().HistoryGameFailNums(), 0);
  // The advert comes before the settlement, and the panel opens only after it has been finished.
  WaitUntil([this] { return !services.interstitial.shown.empty(); });
  services.interstitial.Finish();
  WaitFor("Challenge Over Panel");
}

}  // namespace
}  // namespace tarsel
