/*
 * Drives the game in its real window through launch, scrolling, first openings and rest, and hands
 * the figures over with Report. A scenario builds a TimedDriver with a window, brings the game to
 * a known state and then times frames or processor use. Order matters in the openings: they go
 * from home through play to the other modes in one process, and a screen starts from the state
 * that the one before it left behind.
 */
#include <ctime>
#include "ads_analytics/ads/LocalAdsDialog.h"
#include "bench/Measure.h"
#include "bench/Scenarios.h"
#include "bench/TimedDriver.h"
#include "core/data/DataManager.h"
#include "core/store/CommonDataManager.h"
#include "meta/daily/calendar/GoalCompleteAnimation.h"
#include "meta/daily/dialogs/GameChallengeOverView.h"
#include "meta/daily/trophies/TrophyDisplayPanel.h"
#include "meta/daily/trophies/TrophyGotPanel.h"
#include "meta/milestones/OpenBoxDialog.h"
#include "meta/tournament/RankManager.h"
#include "meta/tournament/dialogs/GetRankAwardPanel.h"
#include "meta/tournament/dialogs/RenamePanel.h"
#include "meta/tournament/dialogs/TournamentsCompletedPanel.h"
#include "meta/tournament/dialogs/TournamentsGuidePanel.h"
#include "meta/tournament/leaderboard/RankPanel.h"
#include "platform/scene/Screen.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "screens/dialogs/WindowUtils.h"
#include "screens/home/HomeView.h"
#include "screens/play/GameView.h"
#include "screens/play/UiDisplayManager.h"
#include "screens/props/PropsGuidePanel.h"
#include "screens/props/UndoPropButton.h"
#include "screens/results/GameOverView.h"
#include "screens/results/NewRecordView.h"
#include "screens/results/ReachNewRecordDialog.h"
#include "screens/settings/SettingPanel.h"
#include "screens/tutorial/HelpCompletePanel.h"
#include "support/PuzzleMoves.h"
#include "tiny/screens/TinyGameOverView.h"

namespace tarsel {
namespace {

using namespace std::chrono_literals;
using enum TimedDriver::Output;

/// Half full, so that the first drops clear lines.
constexpr char kBusyBoard[] =
    "   #######... #######... ########.. ########.. #########. #########. #########.";

/// Starts the game as a player who has unlocked every mode.
void LaunchUnlocked(Driver& driver) {
  LaunchWithoutRewards(driver);
  CommonDataManager::Instance().SetIsDailyChallengeUnlocked(true);
  GameManager::Instance().UserData().TinyGameData.TinyUnlcked = true;
  RankManager& tournament = RankManager::Instance();
  // The loop below ends only in the Active state, so the number of failed games is first set to
  // the tournament's own figure for becoming active.
  CommonDataManager::Instance().SetHistoryGameFailNums(tournament.ActiveSettleTimes());
  while (tournament.CurRankState() != RankState::Active)
    tournament.CheckRankStateTransferOnGameOver(false);
  tournament.SetHasShowGuide(true);
  CommonDataManager::Instance().SetFirstShowRankPanel(true);
}

/// Shows something on a layer of its own above the scene, and takes it away again.
void WithLayer(const std::function<void(SceneObject&)>& show) {
  SceneObject* layer = SceneObject::Create("Dialogs");
  layer->SetAnchorMin({0, 0});
  layer->SetAnchorMax({1, 1});
  // All waiting and timing has to happen inside the callback, because the layer is handed to
  // Destroy as soon as it returns.
  show(*layer);
  Destroy(layer);
}

// Opening work is kept out of the samples by the three seconds of waiting. Each stroke then runs
// from 300 above or below the middle to 300 on the other side, 600 in all. Two strokes one way and
// two back keep the list moving without running far off in one direction.
double ScrollingFrameMillis(TimedDriver& driver) {
  driver.Wait(3s);
  const Vec2 middle = Screen::Size() / 2;
  return Median(driver.TimeFrames([&] {
    for (const float distance : {300, 300, -300, -300}) {
      driver.Press(middle - Vec2{0, distance});
      driver.MoveTo(middle + Vec2{0, distance}, 40);
      driver.Release();
    }
  }));
}

/// Times the first opening of screens, which has to read their templates and pictures.
class Openings {
 public:
  explicit Openings(TimedDriver& driver) : driver_(driver) {}

  /// Reports the longest frame, with the call that opens it counted into the first.
  void Screen(const std::string& name, const std::function<void()>& open) {
    double call = 0;
    std::vector<double> frames = driver_.TimeFrames([&] {
      call = MillisOf(open);
      driver_.Wait(1.5s);
    });
    // The call to open runs between frames, so no sample holds its cost. A call of 20 ms before a
    // first frame of 12 ms makes that frame 32 ms. If no frame was drawn at all, at(0) throws
    // instead of reporting a figure.
    frames.at(0) += call;
    // Percentile 100 picks the last sorted sample, which is the longest frame.
    Report("open " + name, Percentile(frames, 100));
  }

  void Dialog(const std::string& name, const std::function<void(SceneObject&)>& open) {
    WithLayer([&](SceneObject& layer) { Screen(name, [&] { open(layer); }); });
    // These frames run outside the timing, so that the work left over from taking the layer away
    // does not land in the next screen's figure.
    driver_.Frames(2);
  }

 private:
  TimedDriver& driver_;
};

void OpenHomeScreens(Openings& open) {
  open.Dialog("settings", [](auto& layer) { WindowUtils::ShowSettingDialog(layer).Show(); });
  open.Dialog("tournament guide",
              [](auto& layer) { WindowUtils::ShowTournamentsGuidePanel(layer, [] {}); });
  open.Dialog("leaderboard", [](auto& layer) { WindowUtils::ShowRankPanel(layer, true, nullptr); });
  open.Dialog("rename", [](auto& layer) { WindowUtils::ShowRenamePanel(layer); });
  open.Dialog("tournament result", [](auto& layer) {
    WindowUtils::ShowTournamentsCompletedPanel(layer, nullptr, 1, 2);
  });
  open.Dialog("tournament award",
              [](auto& layer) { WindowUtils::ShowGetRankAwardPanel(layer, nullptr); });
  open.Dialog("trophy wall", [](auto& layer) { WindowUtils::ShowTrophyDisplayWindow(layer); });
  open.Dialog("day's medal", [](auto& layer) {
    WindowUtils::ShowGoalCompleteDialog(layer).Display(Screen::Size() / 2, [] {});
  });
  open.Dialog("month's trophy",
              [](auto& layer) { WindowUtils::ShowTrophyGoalView(layer).Show(1, [] {}); });
  // Looked up while the home scene is still loaded. Screen runs its callback before it returns, so
  // the captured reference does not outlive this function.
  HomeView& home = *Scenes::FindComponent<HomeView>();
  open.Screen("Quest list", [&home] { home.OnTinyTabClicked(); });
  open.Screen("profile", [&home] { home.OnAwardTabClicked(); });
  open.Screen("calendar and its guide", [&home] { home.OnChallengeTabClicked(); });
}

void OpenPlayScreens(Openings& open) {
  // The play scene has to be opened first, because the prop guide and the second chance below work
  // on its view and its state.
  open.Screen("play scene", [] { GameManager::Instance().PlayGame(); });
  open.Dialog("pause", [](auto& layer) { WindowUtils::ShowPauseDialog(layer); });
  open.Dialog("record passed", [](auto& layer) { WindowUtils::ShowReachNewRecordView(layer); });
  for (const bool isTrophy : {false, true}) {
    open.Dialog(isTrophy ? "trophy box" : "gift box", [isTrophy](auto& layer) {
      WindowUtils::ShowOpenBoxDialog(layer, isTrophy)
          .Setup(Screen::Size() / 2,
                 DataManager::Instance().PropRewardTaskConfig().taskConfig.front());
    });
  }
  open.Dialog("result", [](auto& layer) { WindowUtils::ShowGameOverWindow(layer).Show(); });
  open.Dialog("new record", [](auto& layer) { WindowUtils::ShowNewRecordDialog(layer); });
  open.Dialog("tutorial's end",
              [](auto& layer) { WindowUtils::ShowHelpCompleteDialog(layer).Show(); });
  // These two borrow parts of the play screen, which is left straight afterwards.
  open.Screen("prop guide", [] {
    // The guide hangs on the play view itself and not on a layer from WithLayer, so nothing here
    // takes it away. Leaving for the home scene at the end ends its use.
    GameView& view = UiDisplayManager::Instance().GameView();
    WindowUtils::ShowPropsGuide(*view.Object()).Show(view.UndoPropButton());
  });
  open.Screen("second chance", [] {
    GameplayManager::Instance().SetGameplayState(GameplayState::GameChanceToContinue);
  });
  open.Screen("home scene", [] { GameManager::Instance().GotoHome(); });
}

void OpenOtherModes(Openings& open) {
  GameManager& application = GameManager::Instance();
  // The day comes from the game manager, which sets it to the last day of its calendar at
  // start-up, so no date has to be chosen here.
  open.Screen("daily challenge",
              [&] { application.PlayChallenge(application.DailyChallengeDayTime, "benchmark"); });
  open.Dialog("challenge result",
              [](auto& layer) { WindowUtils::ShowChallengeOverWindow(layer).Show(); });
  open.Screen("Quest level", [&] { application.PlayTinyGame(2); });
  open.Dialog("Quest result",
              [](auto& layer) { WindowUtils::ShowTinyGameOverWindow(layer).Show(); });
  open.Screen("tutorial", [&] { application.ShowHelp(); });
  open.Screen("promotion", [] { WindowUtils::ShowLocalAdsDialog("benchmark", "video"); });
}

// Divides the processor time of the whole process by the time on the wall. 120 ms of work in 4000
// ms gives 3 percent; as the work of all threads is added up, the result can pass 100.
double CorePercentAtRest(TimedDriver& driver) {
  driver.Wait(3s);
  // Without pacing the driver would run frames back to back and keep a core busy, however little
  // the game does at rest.
  driver.paced = true;
  const std::clock_t start = std::clock();
  const double wallMillis = MillisOf([&] { driver.Wait(4s); });
  const double busyMillis = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  driver.paced = false;
  return 100 * busyMillis / wallMillis;
}

}  // namespace

void MeasureLaunch() {
  TimedDriver driver(Window);
  driver.paced = true;
  driver.OpenStore();
  // With this flag set, the game manager's first screen would be the tutorial, and the home button
  // awaited below would not come up.
  CommonDataManager::Instance().SetShouldShowHelp(false);
  Scenes::Load("StartScene");
  // The launch ends when the button takes a tap, not when the first picture is drawn.
  driver.WaitUntil([&] { return driver.CanTap(driver.Find("newGameContent_newGame")); });
  // This is a reading of the clock, not a duration. The process that started this one subtracts
  // its own reading from before the start.
  Report("ready at", NowMillis());
  Report("window width", driver.WindowSize().x);
  Report("window height", driver.WindowSize().y);
}

void MeasureFrames() {
  TimedDriver driver(Window);
  LaunchUnlocked(driver);
  WithLayer([&](SceneObject& layer) {
    WindowUtils::ShowRankPanel(layer, true, nullptr);
    Report("leaderboard frame", ScrollingFrameMillis(driver));
  });
  WithLayer([&](SceneObject& layer) {
    WindowUtils::ShowTrophyDisplayWindow(layer);
    Report("trophy frame", ScrollingFrameMillis(driver));
  });
  // The board and the pieces are given instead of drawn at random, so that runs start from the
  // same position and their figures can be compared.
  StartNormalGame(driver, ArrangeGame(kBusyBoard, {302, 419, 301}));
  Report("play frame", Median(driver.TimeFrames([&] {
           for (int move = 0; move < 24; ++move) PlayMove(driver);
         })));
}

void MeasureOpenings() {
  TimedDriver driver(Window);
  LaunchUnlocked(driver);
  Openings open(driver);
  OpenHomeScreens(open);
  OpenPlayScreens(open);
  OpenOtherModes(open);
  // Read last, because the peak has to cover the screens of all three groups.
  Report("memory", MemoryMegabytes("VmHWM:"));
}

void MeasureRest() {
  TimedDriver driver(Window);
  driver.LaunchToHome();
  Report("home at rest", CorePercentAtRest(driver));
  StartNormalGame(driver, ArrangeGame(kBusyBoard, {302, 419, 301}));
  Report("play at rest", CorePercentAtRest(driver));
}

}  // namespace tarsel
