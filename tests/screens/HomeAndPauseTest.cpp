/*
 * Plays through the home screen, its tabs, the settings and the pause dialog by tapping named
 * buttons, then checks the texts, adverts and events that follow. Counters and flags that would
 * take many games to reach are written straight into the settings and user data, before the launch
 * or before the home screen is redrawn. The scripted services record what the program sends and
 * keep an interstitial open until the test finishes it, which lets a test look at the state behind
 * the advert.
 */
#include "core/GameManager.h"
#include "core/audio/SoundManager.h"
#include "core/audio/VibrationManager.h"
#include "core/store/CommonDataManager.h"
#include "core/user/UserData.h"
#include "meta/tournament/RankManager.h"
#include "meta/tournament/dialogs/TournamentsCompletedPanel.h"
#include "platform/ui/Image.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "puzzle/score/ScoreManager.h"
#include "screens/home/MainPanel.h"
#include "support/GameTest.h"
#include "support/PuzzleMoves.h"
#include "support/ScriptedServices.h"

namespace tarsel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

CommonDataManager& Settings() { return CommonDataManager::Instance(); }
UserData& User() { return GameManager::Instance().UserData(); }

// A game with three filled tiles, three single blocks and the given score. The tests vary only the
// score, since that decides what leaving the game costs.
GameData GameAt(int score) {
  GameData game = ArrangeGame("###", {101, 101, 101});
  game.CurrentScore = score;
  return game;
}

class HomeAndPauseTest : public GameTest {
 protected:
  // Interstitials begin after the first few games.
  void AllowInterstitials() {
    // Callers use this before the launch, so the store has to be opened here before a setting can
    // be written.
    OpenStore();
    Settings().SetHistoryGameStartNums(20);
    services.interstitial.ready = true;
  }
  // Pretends that `count` games were lost, lets the rank manager judge that number, then leaves
  // the main tab and returns so that the home screen shows the outcome.
  void RedrawHomeAfterLostGames(int count) {
    Settings().SetHistoryGameFailNums(count);
    RankManager::Instance().CheckRankStateTransferOnGameOver(false);
    Tap("tabBtnTiny");
    Tap("tabBtnMain");
  }
  // Brings the tournament to its unlocked state. With four lost games the entry reads 1/2 and has
  // no play button; the fifth loss completes the pair. The scores of 500 are set first, so the
  // rank check already finds a player with a history.
  void StartTournament() {
    LaunchToHome();
    User().SelfRankData->BestScore = User().SelfRankData->TotalScore = 500;
    User().LastTenScores = {500};
    RedrawHomeAfterLostGames(4);
    EXPECT_EQ(TextOf("tournlockDesc"), "Play (1/2) games to unlock");
    EXPECT_FALSE(IsShown("btnPlayGame"));
    RedrawHomeAfterLostGames(5);
  }

  // Googletest builds a new fixture for each test, so recorded events and adverts start empty
  // every time.
  ScriptedServices services;
};

TEST_F(HomeAndPauseTest, NewPlayerFindsTheChallengeLockedAndNoTournament) {
  LaunchToHome();
  EXPECT_EQ(TextOf("dateTimeText"), "June 15");
  EXPECT_EQ(TextOf("dailyChallengeLockDescText"), "Unlock on 600");
  for (const char* absent :
       {"btnChallengeNow", "rankEnter", "continueContent_continue", "redPoint"}) {
    EXPECT_FALSE(IsShown(absent)) << absent;
  }

  Tap("newGameContent_newGame");
  WaitForHand(*this);
  EXPECT_EQ(services.umeng.Last("start_normal_game")["from"], "home");
  // There was no saved game to throw away, so starting one must not be reported as a restart.
  EXPECT_EQ(services.events.Count("restart_nomal_game"), 0);
  Tap("btnPause");
  Tap("btnHome");
  WaitFor("HomePanel");
  // Coming back from the play screen shows the home screen again but must not report a second
  // loading.
  EXPECT_EQ(services.events.Count("success_loading"), 1);
}

TEST_F(HomeAndPauseTest, EachTabShowsItsPanelAloneAndASecondTapChangesNothing) {
  LaunchToHome();
  const std::pair<const char*, const char*> tabs[] = {{"tabBtnChallenge", "ChallengePanel"},
                                                      {"tabBtnTiny", "TinyPanel"},
                                                      {"tabBtnAward", "AwardPanel"},
                                                      {"tabBtnMain", "HomePanel"}};
  for (const auto& [tab, panel] : tabs) {
    Tap(tab);
    // The second tap lands on the tab that is already selected. The counts of one at the end prove
    // that it does not report the page again.
    Tap(tab);
    for (const auto& [otherTab, otherPanel] : tabs) {
      EXPECT_EQ(IsShown(otherPanel), otherPanel == panel) << tab << ' ' << otherPanel;
      EXPECT_EQ(IsShown(std::string(otherTab) + "/goSelect"), otherTab == tab);
    }
  }
  EXPECT_EQ(services.events.Count("show_tinygame_page"), 1);
  EXPECT_EQ(services.events.Count("show_awards_page"), 1);
}

TEST_F(HomeAndPauseTest, UnlockedChallengeIsMarkedUntilItsIntroductionOpens) {
  OpenStore();
  // Set before the launch, so the home screen finds the challenge unlocked when it first draws the
  // red point.
  Settings().SetIsDailyChallengeUnlocked(true);
  LaunchToHome();
  EXPECT_TRUE(IsShown("tabBtnChallenge/redPoint"));
  Tap("tabBtnChallenge");
  EXPECT_TRUE(IsShown("Challenge Course Panel"));
  EXPECT_FALSE(IsShown("tabBtnChallenge/redPoint"));
  EXPECT_TRUE(Settings().HasDisplayChallengeCourse());
}

TEST_F(HomeAndPauseTest, PausedGameIsResumedKeptForContinueAndDiscardedByNewGame) {
  StartNormalGame(*this, GameAt(42));
  Tap("btnPause");
  Frames();
  // The pause dialog covers the hand, so no block can be picked up behind it.
  EXPECT_FALSE(CanTap(Find("slot1")));
  Tap("Pause Panel/btnClose");
  Tap("btnPause");
  Tap("btnHome");
  Tap("continueContent_continue");
  WaitForHand(*this);
  EXPECT_EQ(TextOf("currentScoreNormalMode"), "42");
  // The first start and the continue from home count as two. Closing the pause dialog in between
  // resumed the same game and adds nothing.
  EXPECT_EQ(User().GameData->StartTimes, 2);
  EXPECT_EQ(services.events.Last("continue_normal_game")["from"], "home_page");

  Tap("btnPause");
  Tap("btnHome");
  Tap("continueContent_NewGame");
  WaitForHand(*this);
  EXPECT_EQ(TextOf("currentScoreNormalMode"), "0");
  // The event carries the score of the discarded game, 42, although the new one already shows 0.
  EXPECT_EQ(services.events.Last("restart_nomal_game")["last_score"], "42");
}

TEST_F(HomeAndPauseTest, OnlyTheFirstGameOfALaterLaunchWaitsForAnInterstitial) {
  // A first launch that ends at home makes the next launch a later one, which is what brings the
  // interstitial into play.
  EarlierRun([&] {
    LaunchToHome();
    Quit();
  });
  AllowInterstitials();
  LaunchToHome();
  Tap("newGameContent_newGame");
  // The second tap comes while the advert is still pending. It must not start another game, hence
  // 21 and not 22 started games below.
  Tap("newGameContent_newGame");
  Wait(2s);
  EXPECT_TRUE(IsShown("HomePanel"));
  services.interstitial.Finish();
  WaitForHand(*this);
  EXPECT_EQ(Settings().HistoryGameStartNums(), 21);

  Tap("btnPause");
  Tap("btnHome");
  Tap("continueContent_continue");
  WaitForHand(*this);
  // Continuing after the first game adds no second entry: the advert is due once per launch.
  EXPECT_THAT(services.interstitial.shown, ElementsAre("home_new_game"));
}

// The limit lies between 99 and 100 points. Below it the restart happens at once; from it on the
// advert comes first and the game behind stays as it was until the advert is finished.
TEST_F(HomeAndPauseTest, LeavingAGameCostsAnInterstitialFromAHundredPoints) {
  AllowInterstitials();
  StartNormalGame(*this, GameAt(99));
  Tap("btnPause");
  Tap("btnRestart");
  EXPECT_THAT(services.interstitial.shown, IsEmpty());
  EXPECT_EQ(ScoreManager::Instance().CurrentScore(), 0);
  EXPECT_EQ(User().CanClearRuleData.IntervalTimes, 1);
  EXPECT_EQ(services.umeng.Last("pause_restart_game")["game_mode"], "Normal");

  for (const char* button : {"btnRestart", "btnHome"}) {
    StartNormalGame(*this, GameAt(100));
    Tap("btnPause");
    Tap(button);
    Wait(2s);
    // The advert is still open after two seconds, so the old score must still be there: the reset
    // waits for the advert to end.
    EXPECT_EQ(ScoreManager::Instance().CurrentScore(), 100);
    services.interstitial.Finish();
    WaitUntil([&] { return !IsShown("Pause Panel"); });
    Wait(1s);
  }
  EXPECT_THAT(services.interstitial.shown, ElementsAre("pause_replay", "pause_home"));
  // The last round left by the home button, which keeps the game for later instead of clearing it.
  EXPECT_EQ(User().GameData->CurrentScore, 100);
}

TEST_F(HomeAndPauseTest, LeavingAChallengeOpensTheCalendarOnlyAtItsGoal) {
  OpenStore();
  Settings().SetIsDailyChallengeUnlocked(true);
  // Without this the challenge introduction would still be due, as in the test of the red point.
  Settings().SetHasDisplayChallengeCourse(true);
  LaunchToHome();
  // The goal is 500 points. One short of it the player lands on the home tab, at the goal on the
  // calendar.
  for (const auto& [score, panel] : {std::pair{499, "HomePanel"}, {500, "ChallengePanel"}}) {
    Tap("btnChallengeNow");
    WaitForHand(*this);
    // Written into the running game after the blocks are dealt, so the pause dialog judges this
    // score when the player leaves.
    GameplayManager::Instance().GameData().CurrentScore = score;
    Tap("btnPause");
    Tap("btnHome");
    WaitFor("HomeView");
    Frames(2);
    EXPECT_TRUE(IsShown(panel)) << score;
  }
}

TEST_F(HomeAndPauseTest, SwitchesAreSharedByBothDialogsAndSayWhereTheyWereFlipped) {
  LaunchToHome();
  Tap("btnSettings");
  host.sounds.clear();
  Tap("btnSound");
  Tap("btnVibration");
  // The switch acts before its own click would sound, so turning sound off is silent, and so is
  // the vibration switch tapped after it. Turning sound on in the pause dialog is heard for the
  // same reason.
  EXPECT_THAT(host.sounds, IsEmpty());
  EXPECT_FALSE(VibrationManager::Instance().IsVibration());
  EXPECT_EQ(services.events.Last("set_vibration").Own(), "enable_vibration=false from=outer");
  Tap("closeBtn");

  StartNormalGame(*this);
  Tap("btnPause");
  EXPECT_EQ(services.events.Last("show_pause_page")["enable_sound"], "false");
  // Looks the switch up again on each call, so it reads the sprite showing at that moment.
  const auto look = [&] { return Find("btnSound/switch")->GetComponent<Image>()->Sprite().Path(); };
  Wait(0.5s);
  EXPECT_EQ(look(), "Sprites/Settings/switch_off");
  Tap("btnSound");
  EXPECT_EQ(look(), "Sprites/Settings/switch_on");
  EXPECT_THAT(host.sounds, ElementsAre("Sounds/button_click"));
  EXPECT_EQ(services.events.Last("set_sound").Own(), "enable_sound=true from=inner");
}

TEST_F(HomeAndPauseTest, TournamentEntryCountsDownAndLeadsToTheLeaderboard) {
  StartTournament();
  const auto left = RankManager::Instance().EndLastTime().TotalMilliseconds();
  // Moves the clock until 24 + 5 hours and 59 minutes remain. The entry must then read 1D 5H, so
  // hours are cut off and not rounded up to 6.
  host.utcMillis += left - std::chrono::milliseconds(24h + 5h + 59min).count();
  Wait(1.1s);
  EXPECT_EQ(TextOf("lastTime"), "1D  5H");
  Tap("btnPlayGame");
  WaitFor("RankPanel");
  Wait(1s);
  // The leaderboard lies over the home screen, so the tabs beneath it must not react.
  EXPECT_FALSE(CanTap(Find("tabBtnTiny")));
}

TEST_F(HomeAndPauseTest, AnEndedTournamentOpensOneResultHoweverOftenTheEntryIsRefreshed) {
  StartTournament();
  host.utcMillis += std::chrono::milliseconds(30 * 24h).count();
  // Each refresh finds the tournament over. Only the first may open the result and send its two
  // events; the counts of one below would grow otherwise.
  for (int i = 0; i < 3; ++i) {
    Find("HomePanel")->GetComponent<MainPanel>()->RefreshRankBtn();
    Wait(1s);
  }
  EXPECT_EQ(Scenes::FindComponents<TournamentsCompletedPanel>().size(), 1u);
  EXPECT_EQ(services.events.Count("show_total_score_rank_result"), 1);
  EXPECT_EQ(services.events.Count("show_max_score_rank_result"), 1);
  EXPECT_EQ(TextOf("HomePanel/lastTime"), "-D  -H");
}

}  // namespace
}  // namespace tarsel
