/*
 * Drives the development overlay, debug panel, log console and editors as a tester would, by taps,
 * typing and swipes, then checks the saved settings, the user record and the running game. Most
 * tests launch to home or start a game before opening the panel, because what a control does
 * depends on whether a game is running. The last tests build single prefabs or queue raw touches
 * without launching the game.
 */
#include <thread>

#include "backend/user/PelkUserInfoCache.h"
#include "core/time/TimerService.h"
#include "devtools/LogConsole.h"
#include "devtools/editors/DebugDifficultyItemView.h"
#include "devtools/editors/DebugSmartItemView.h"
#include "devtools/utilities/InputHelper.h"
#include "devtools/utilities/TouchCreator.h"
#include "platform/json/Json.h"
#include "puzzle/drag/DraggableSlotManager.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "puzzle/score/ScoreManager.h"
#include "support/PuzzleMoves.h"
#include "support/TournamentFixture.h"
#include "tiny/levels/TinyGameMapManager.h"

namespace tarsel {
namespace {

class DevToolsTest : public TournamentFixture {
 protected:
  // The flag is set before any launch. The release test turns it off again before its own launch,
  // so none of the tools appear.
  DevToolsTest() { host.developmentBuild = true; }

  void OpenPanel() {
    Tap("debugStrip");
    Frames();
  }
  void StartChallenge() {
    LaunchToHome();
    GameManager::Instance().PlayChallenge(DateTime(2024, 6, 10), "test");
    WaitUntil([] { return GameplayManager::Existing(); });
    Wait(1s);
  }
  static bool IsGameOver() {
    return GameplayManager::Instance().GameplayState() == GameplayState::GameOver;
  }
};

TEST_F(DevToolsTest, AReleaseBuildHasNone) {
  host.developmentBuild = false;
  LaunchToHome();
  EXPECT_FALSE(IsShown("debugStrip") || IsShown("FPSDisplayer") || IsShown("LogConsole"));
}

TEST_F(DevToolsTest, TheOverlayHangsFromTheTopAndSmoothsTheFrameTime) {
  LaunchToHome();
  // Heights are measured from the bottom of a 1920-high screen, so hanging from the top means
  // subtracting: the strip starts at 1869, and the frame time at 1806, with its upper edge 76
  // below the top.
  EXPECT_EQ(Find("debugStrip")->WorldRect(), (Rect{0, 1920 - 51, 1080, 51}));
  EXPECT_EQ(Find("FPSDisplayer")->WorldRect(), (Rect{0, 1920 - 76 - 38, 1080, 38}));
  // A hundred equal frames bring the average to rest at 20 ms. One frame of 220 ms then moves it a
  // tenth of the way, 20 + 0.1 * 200 = 40 ms, which is 25 fps.
  for (int frame = 0; frame < 100; ++frame) host.Step(0.02f);
  EXPECT_EQ(TextOf("FPSDisplayer"), "20.0 ms (50 fps)");
  host.Step(0.22f);
  EXPECT_EQ(TextOf("FPSDisplayer"), "40.0 ms (25 fps)");
}

TEST_F(DevToolsTest, ControlsAtHome) {
  LaunchToHome();
  Unlock();
  PelkUser user;
  user.user_id = "u42";
  PelkUserInfoCache::Instance().ReloadUser(user);
  OpenPanel();
  EXPECT_EQ(TextOf("UserIdText"), "UserId:u42");
  EXPECT_EQ(TextOf("AppVersionText"), "Version:" + host.AppVersion());
  EXPECT_EQ(TextOf("userLtvTMP"), "ecpm:0");

  // Tells whether robot data was saved and clears it, so the same check can serve three controls
  // in a row: it is false before the next tap and true again only if that tap saved something.
  const auto robotsPlayed = [] {
    const bool saved = !Settings().RobotDatas().empty();
    Settings().SetRobotDatas("");
    return saved;
  };
  // Drops whatever the launch itself has saved.
  robotsPlayed();
  const std::pair<const char*, std::function<bool()>> taps[] = {
      {"enableAdsToggle", [] { return !Settings().EnableAds(); }},
      {"copyClipboard", [&] { return host.clipboard == "u42"; }},
      {"addProps",
       [] {
         return User().RotateCoins == 5 && User().UndoCoins == 5 && User().BonusBlockCoins == 5;
       }},
      {"unlockDailyChallenge",
       [] { return Settings().IsDailyChallengeUnlocked() && User().HighestScore == 600; }},
      {"UnlockTinyGameAllLevel",
       [] {
         return User().TinyGameData.CurrentTinyGamePregressLevel ==
                TinyGameMapManager::Instance().TotalLevelCount();
       }},
      {"rankFirstLogin", robotsPlayed},
      {"rankOnline15M", robotsPlayed},
      {"rankLeaveFor4H", robotsPlayed},
      {"getRankAward",
       [&] { return IsShown("TournamentsCompletedPanel") && !IsShown("Debug Panel"); }},
  };
  // Checking before the tap as well proves that the tap made the change. getRankAward has to come
  // last, because it closes the panel that holds the other controls.
  for (const auto& [control, isDone] : taps) {
    EXPECT_FALSE(isDone()) << control;
    Tap(control);
    EXPECT_TRUE(isDone()) << control;
  }
}

TEST_F(DevToolsTest, GameControlsDoNothingAtHome) {
  LaunchToHome();
  OpenPanel();
  // Comparing the whole record as JSON catches a change to any saved field, not just the score.
  const std::string before = ToJson(User());
  Type("inputScore", "900");
  Type("finishGameScore", "900");
  for (const char* control : {"completeDailyChallenge", "newHighestScore", "loseCurrentGame",
                              "completeMonthChallenge", "logGameState", "finishGameBtn"}) {
    Tap(control);
  }
  EXPECT_EQ(ToJson(User()), before);
  EXPECT_FALSE(Logged("Banner:"));

  Tap("UnlockTinyGame");
  EXPECT_TRUE(User().TinyGameData.TinyUnlcked);
  Tap("localAdsButton");
  Wait(3.1s);
  Tap("Local Ads Dialog/close");
  Tap("Debug Panel/close");
  EXPECT_FALSE(IsShown("Debug Panel"));
}

TEST_F(DevToolsTest, InputsTakeOnlyFiniteNumbersInRange) {
  StartNormalGame(*this);
  OpenPanel();
  // The valid 120 goes first, so each refused text after it must leave 120 standing. 1e999 is too
  // large for a double, and 12x has a number only at its start.
  for (const char* text : {"120", "", "12x", "nan", "inf", "1e999"}) {
    for (const char* input :
         {"inputScore", "inputIntervalTime", "userEcpmInput", "inputPlusSecond"}) {
      Type(input, text);
    }
  }
  // Too large for a 32-bit integer, so it must be refused and not wrapped or cut to the limit.
  Type("inputScore", "99999999999");
  EXPECT_EQ(ScoreManager::Instance().CurrentScore(), 120);
  EXPECT_EQ(DraggableSlotManager::Instance().RotateInterval, 120);
  EXPECT_EQ(Settings().LifetimeRevenue(), 120);
  // 120 seconds are two minutes, and the host's clock stands at 10:00, so the panel shows 10:02.
  EXPECT_EQ(TimerService::Instance().DebugOffset, TimeSpan::FromMinutes(2));
  EXPECT_EQ(TextOf("Debug Panel/time"), "06/15/2024 10:02");
  EXPECT_TRUE(Logged("Input Illegal"));
  // A negative score is accepted but raised to 0; had it been refused, 120 would have stayed.
  Type("inputScore", "-4");
  EXPECT_EQ(ScoreManager::Instance().CurrentScore(), 0);

  // Offsets add up: 120 s and 60 s make three minutes. Tapping the field and then another control
  // must not submit the 60 again, or it would be four.
  Type("inputPlusSecond", "60");
  Tap("inputPlusSecond");
  Tap("addProps");
  EXPECT_EQ(TimerService::Instance().DebugOffset, TimeSpan::FromMinutes(3)) << "only Enter submits";
}

// A control that ends the game, the kind of game it needs, and the score that game must end with.
struct Ending {
  const char* control;
  bool inChallenge;
  int score;
};
class DebugEndingTest : public DevToolsTest, public testing::WithParamInterface<Ending> {};

TEST_P(DebugEndingTest, ClosesThePanelAndEndsTheGame) {
  const auto [control, inChallenge, score] = GetParam();
  inChallenge ? StartChallenge() : StartNormalGame(*this);
  User().HighestScore = 70;
  OpenPanel();
  Type("finishGameScore", "33");
  // Taken before the tap, so the checks read the record of the game that was ended, whatever the
  // manager points to afterwards.
  const auto game = inChallenge ? GameManager::Instance().CurrentDailyChallengeItemData()->GameData
                                : User().GameData;
  Tap(control);
  EXPECT_FALSE(IsShown("Debug Panel"));
  EXPECT_EQ(game->GameplayState, GameplayState::GameOver);
  EXPECT_EQ(game->CurrentScore, score);
  Wait(5s);
}
// The fresh game keeps its 0 when lost, the record of 70 is beaten by one, finishGameBtn takes the
// typed 33, and a daily challenge ends at its goal of 500.
INSTANTIATE_TEST_SUITE_P(, DebugEndingTest,
                         testing::Values(Ending{"loseCurrentGame", false, 0},
                                         Ending{"newHighestScore", false, 71},
                                         Ending{"finishGameBtn", false, 33},
                                         Ending{"completeDailyChallenge", true, 500}));

TEST_F(DevToolsTest, AMonthIsWonWithItsFutureDays) {
  StartChallenge();
  OpenPanel();
  Tap("completeMonthChallenge");
  // The clock stands at June 15, so half of these 30 days are still to come, and only the 10th was
  // opened. The control has to create the others.
  const auto days = User().FindChallengeItemsDataByYearAndMonth(2024, 6);
  EXPECT_EQ(days.size(), 30u);
  for (const auto& day : days) EXPECT_TRUE(day->ChallengeData.HasReachedGoal) << day->Day();
  EXPECT_TRUE(Settings().NeedShowTropyRedPoint());
  EXPECT_TRUE(IsGameOver());
}

TEST_F(DevToolsTest, TheConsoleFollowsTheLogUntilItIsScrolled) {
  StartNormalGame(*this);
  OpenPanel();
  services.banner.ready = true;
  Tap("logGameState");
  Frames();
  EXPECT_TRUE(ShowsText("Banner:True") && ShowsText("RewardedVideo:False"));
  Tap("btnHide");

  // Logs from another thread, and is joined before the console opens so that every line has
  // arrived. With 1000 rows kept, the last of the 1050 lines is number 1049 and the oldest are
  // dropped.
  std::thread([] {
    for (size_t i = 0; i < LogConsole::kMaxRows + 50; ++i) Log::Info("<size=9>line {}", i);
  }).join();
  Tap("showConsole");
  Frames();
  // The tag appears as typed, so text in a message is not taken for markup.
  EXPECT_TRUE(ShowsText("<size=9>line 1049"));
  EXPECT_EQ(Find("lines")->GetComponent<RecyclingList>()->Count(), LogConsole::kMaxRows);

  // Dragging downwards moves the view towards older lines. After that the console must stay where
  // it is, so a new line is not shown.
  Swipe({540, 900}, {540, 200});
  Log::Warning("later");
  Frames(2);
  EXPECT_FALSE(ShowsText("later"));
  Tap("btnClear");
  Frames();
  EXPECT_FALSE(ShowsText("<size=9>"));
}

TEST_F(DevToolsTest, TheDifficultyEditorClampsAndWritesBack) {
  const auto config = std::make_shared<SmartModeConfig>();
  Prefab::Load("Prefabs/Debug/DifficultyItem")
      .Instantiate<DebugDifficultyItemView>(nullptr)
      ->Setup(config);
  EXPECT_EQ(TextOf("weightText"), "90.00 %");
  // A tap lands in the middle of the slider, which sets the weight to a half.
  Tap("weightSlider");
  EXPECT_FLOAT_EQ(config->CanClearRuleWeight, 0.5f);
  EXPECT_EQ(TextOf("weightText"), "50.00 %");
  // Numbers out of range are pulled to the nearest limit, 0 or 81, and the field is rewritten to
  // show what was stored. The fraction typed below is refused instead, which leaves 81.
  for (const auto& [typed, stored] : {std::pair{"-5", 0}, {"100", 81}}) {
    Type("fillAmount", typed);
    EXPECT_EQ(config->CanClearRuleFillAmountRequirement, stored);
    EXPECT_EQ(TextOf("fillAmount"), std::to_string(stored));
  }
  Type("fillAmount", "4.5");
  EXPECT_EQ(config->CanClearRuleFillAmountRequirement, 81);
}

TEST_F(DevToolsTest, TheRangeEditorKnowsAUsableRange) {
  auto* editor = Prefab::Load("Prefabs/Debug/SmartItem").Instantiate<DebugSmartItemView>(nullptr);
  EXPECT_FALSE(editor->HasAvailableSmartInfo());
  editor->Setup(std::make_shared<SmartItem>(SmartItem{0, 500, SmartDifficulty::Difficult}));
  EXPECT_TRUE(IsShown("DifficultMode/whenOn"));
  // The item ends at 500. A start of 500 leaves an empty range and -1 lies below zero, while 499
  // gives the shortest range that is accepted.
  for (const auto& [start, usable] : {std::pair{"500", false}, {"-1", false}, {"499", true}}) {
    Type("startScore", start);
    EXPECT_EQ(editor->HasAvailableSmartInfo(), usable) << start;
  }
  Tap("EasyMode");
  EXPECT_EQ(editor->SmartItem()->Difficulty, SmartDifficulty::Easy);
  EXPECT_FALSE(IsShown("DifficultMode/whenOn"));
}

TEST_F(DevToolsTest, ATappedBlockJumpsOffTheScreenAndComesHome) {
  const SceneObject* block =
      Prefab::Parse(R"(<Button name="block" size="200"><BlockMovement/></Button>)", "block")
          .Instantiate(nullptr);
  const Vec2 home = block->Position();
  Tap("block");
  Wait(0.45s);
  EXPECT_GT(block->Position().y, home.y + 140);
  // The second tap has to follow the block, which is in the air by now. It then leaves through the
  // bottom of the screen, and must be back at its exact place, unturned, soon after.
  TapAt(block->Position());
  WaitUntil([&] { return block->Position().y < 0; });
  Wait(0.2s);
  EXPECT_EQ(block->Position(), home);
  EXPECT_EQ(block->Rotation(), 0);
}

TEST_F(DevToolsTest, TouchesCanBeReadAndMadeUp) {
  EXPECT_TRUE(InputHelper::GetTouches().empty());
  Input::QueuePress({100, 200});
  Input::QueueMove({130, 200});
  // The press and the move are queued together but delivered one per frame: the first frame shows
  // Began, the second the move.
  Frames();
  EXPECT_EQ(InputHelper::GetTouches().at(0).phase, TouchPhase::Began);
  Frames();
  const Touch real = InputHelper::GetTouches().at(0);

  // Rebuilds the real touch by hand: pressed at x = 100 and now at 130, so the delta is 30 over
  // one frame. Comparing the JSON checks the remaining fields too.
  TouchCreator creator;
  creator.SetPosition({130, 200});
  creator.SetRawPosition({100, 200});
  creator.SetDeltaPosition({30, 0});
  creator.SetDeltaTime(HeadlessHost::kFrameSeconds);
  creator.SetTapCount(1);
  creator.SetPhase(TouchPhase::Moved);
  EXPECT_EQ(ToJson(creator.Create()), ToJson(real));
  EXPECT_TRUE(Logged("name: fingerId"));
}

}  // namespace
}  // namespace tarsel
