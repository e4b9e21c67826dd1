/*
 * Runs the milestone rewards of the puzzle from a change of score to the moment the props show.
 * Apart from a check of the packaged chain, the tests play a game through the shared fixture, add
 * points through ScoreManager and read the outcome from several sides: the stock in the user data,
 * the offsets in CurrencyOffsetService, the events raised by PropTaskManager and the progress bar.
 * The stock changes at once while box, flight and bar take their time, so the length and order of
 * the waits matter.
 */
#include "core/GameManager.h"
#include "core/data/DataManager.h"
#include "core/events/CurrencyOffsetService.h"
#include "core/store/CommonDataManager.h"
#include "meta/milestones/OpenBoxDialog.h"
#include "meta/milestones/PropTaskManager.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Image.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "puzzle/score/ScoreManager.h"
#include "support/GameTest.h"
#include "support/ScriptedServices.h"

namespace tarsel {
namespace {

using testing::ElementsAre;

constexpr const char* kGiftDialog = "OpenMilestoneBoxDialog";
constexpr const char* kTrophyDialog = "OpenTrophyBoxDialog";

// Two series: 20, 50 and a trophy at 100; then 150 and a trophy at 300.
constexpr const char* kShortChain = R"({"taskConfig": [
  {"id": 1, "requirement": 20, "rewardItems": [{"type": 1, "count": 1}, {"type": 2, "count": 2}]},
  {"id": 2, "requirement": 50, "rewardItems": [{"type": 2, "count": 1}]},
  {"id": 3, "taskType": 1, "requirement": 100, "rewardItems": [{"type": 1, "count": 3}]},
  {"id": 4, "requirement": 150, "rewardItems": [{"type": 3, "count": 4}]},
  {"id": 5, "taskType": 1, "requirement": 300, "rewardItems": [{"type": 2, "count": 5}]}]})";

PropTaskManager& Tasks() { return PropTaskManager::Instance(); }

std::array<int, 3> Stock() {
  const UserData& user = GameManager::Instance().UserData();
  return {user.RotateCoins, user.UndoCoins, user.BonusBlockCoins};
}

// A reward enters the stock at once, but its amount is held back as an offset until the animation
// delivers it. A box with one rotate and two undos gives 3 while it is open, and the sum has to
// return to 0 afterwards.
int HiddenProps() {
  int hidden = 0;
  for (const auto type : {PropType::Rotate, PropType::Undo, PropType::BonusBlock}) {
    hidden += CurrencyOffsetService::Instance().GetCurrencyOffset(type);
  }
  return hidden;
}

// Adds to the running score instead of replacing it, so two calls with 25 end at 50.
void Score(int points) {
  auto& scores = ScoreManager::Instance();
  scores.SetCurrentScore(scores.CurrentScore() + points);
}

class MilestonesTest : public GameTest {
 protected:
  // A game of a player who knows the props already, so that no guide gets in the way.
  void Play() {
    Resources::Override("Configs/PropRewardTaskConfig", kShortChain);
    LaunchToHome();
    auto& settings = CommonDataManager::Instance();
    settings.SetHasDisplayedRotateGuide(true);
    settings.SetHasDisplayedUndoGuide(true);
    settings.SetHasDisplayedBonusBlockGuide(true);
    GameManager::Instance().PlayGame();
    Wait(2s);
  }

  SceneObject* Bar(std::string_view path) { return Find("propTaskRewardProgressBar")->Find(path); }
  float Fill() { return Bar("fill")->GetComponent<Image>()->FillAmount(); }
  int Markers() {
    return std::ranges::count_if(Bar("milestone_container")->Children(), &SceneObject::ActiveSelf);
  }

  ScriptedServices services;
};

TEST_F(MilestonesTest, ThePackagedChainRisesAndTeachesEveryPropEarly) {
  OpenStore();
  DataManager::Instance().Initialize();
  const auto& chain = DataManager::Instance().PropRewardTaskConfig().taskConfig;
  std::set<int> ids;
  std::set<PropType> firstSeriesProps;
  int requirement = 0;
  int series = 0;
  for (const PropRewardTask& task : chain) {
    EXPECT_TRUE(ids.insert(task.id).second);
    // std::exchange returns the previous requirement and stores the current one, so each step is
    // compared with the one before. The first has to be above 0.
    EXPECT_GT(task.requirement, std::exchange(requirement, task.requirement));
    if (series == 0) firstSeriesProps.insert(task.rewardItems.at(0).type);
    // Counting up after the insert keeps a trophy in the series that it closes.
    series += task.IsTrophy();
  }
  EXPECT_THAT(firstSeriesProps,
              ElementsAre(PropType::Rotate, PropType::Undo, PropType::BonusBlock));
  EXPECT_TRUE(chain.back().IsTrophy());
}

TEST_F(MilestonesTest, TheFirstRewardComesInABoxAndTheNextFlies) {
  Play();
  GameManager::Instance().DropToClear();
  Score(25);
  EXPECT_THAT(Stock(), ElementsAre(1, 2, 0));
  EXPECT_THAT(services.events.Last("reach_milestone").Own(),
              testing::StartsWith("milestone_id=1 milestone_score=20 reward_type=Milestone "
                                  "reward_content=rotate1_undo2_ total_reach_times=1 "));
  Wait(0.7s);
  EXPECT_EQ(Fill(), 0) << "the line clear plays first";

  WaitFor(kGiftDialog);
  // The box closes by itself between 2.8 and 3.1 seconds after it appears, and the three props are
  // released with it.
  Wait(2.8s);
  EXPECT_TRUE(ShowsText("x1") && ShowsText("x2"));
  EXPECT_EQ(HiddenProps(), 3);
  Wait(0.3s);
  EXPECT_FALSE(IsShown(kGiftDialog));
  EXPECT_EQ(HiddenProps(), 0);

  Score(25);
  WaitFor("PropFlyEffect");
  EXPECT_FALSE(IsShown(kGiftDialog));
  EXPECT_EQ(HiddenProps(), 1);
  Wait(2s);
  EXPECT_EQ(HiddenProps(), 0);
  EXPECT_FLOAT_EQ(Fill(), 0.5f);
}

TEST_F(MilestonesTest, OneScoreChangeCrossesASeries) {
  Play();
  // Each event appends one character, so the string records their order. Task ids appear as single
  // digits, which works only below 10.
  std::string raised;
  Tasks().OnTaskRewardClaim.Subscribe(&Tasks(), [&](auto& task) { raised += '0' + task.id; });
  Tasks().OnTaskSeriesChange.Subscribe(&Tasks(), [&] { raised += 's'; });
  Tasks().OnAllTaskCompleted.Subscribe(&Tasks(), [&] { raised += 'e'; });
  Tasks().OnDailyMilestoneScoreUpdate.Subscribe(&Tasks(), [&] { raised += 'u'; });

  // One jump to 200 claims the tasks at 20, 50 and 100, changes the series, claims 150 and only
  // then reports a single update.
  Score(200);
  EXPECT_EQ(raised, "123s4u");
  EXPECT_THAT(Stock(), ElementsAre(4, 3, 4));
  WaitFor(kTrophyDialog);
  Wait(5s);
  EXPECT_EQ(Markers(), 2);
  // The second series runs from 100 to 300, so 200 points fill (200 - 100) / 200 of the bar.
  EXPECT_FLOAT_EQ(Fill(), 0.5f);
  EXPECT_EQ(HiddenProps(), 0) << "the fourth marker is never passed";

  // The drop raises no event and takes nothing from the accumulated 200. The next 100 points reach
  // 300, which claims task 5 and ends the chain; the last 500 bring only an update.
  Score(-50);
  Score(100);
  Score(500);
  EXPECT_EQ(raised, "123s4u5euu");
  EXPECT_EQ(Tasks().AccumulateScore(), 800);
  Wait(6s);
  EXPECT_THAT(Stock(), ElementsAre(4, 8, 4));
  EXPECT_EQ(HiddenProps(), 0);
}

TEST_F(MilestonesTest, ScoringDuringASeriesChangeDoesNotCancelIt) {
  Play();
  Score(100);
  Wait(0.2s);
  // These points arrive while the bar is still busy with the trophy. The final fill has to include
  // them: 20 / 200 = 0.1.
  Score(20);
  EXPECT_LT(Fill(), 0.5f);
  WaitFor(kTrophyDialog);
  Wait(5s);
  EXPECT_EQ(Markers(), 2);
  EXPECT_FLOAT_EQ(Fill(), 0.1f);
  EXPECT_EQ(HiddenProps(), 0);
}

TEST_F(MilestonesTest, LeavingTheSceneReleasesRewardsOnTheirWay) {
  Play();
  // 99 points claim the gifts at 20 and 50 but stay below the trophy.
  Score(99);
  WaitFor(kGiftDialog);
  bool closed = false;
  Scenes::FindComponent<OpenBoxDialog>()->OnClose.Subscribe(&Tasks(), [&] { closed = true; });
  LoadScene("HomeScene");
  EXPECT_TRUE(closed);
  EXPECT_EQ(HiddenProps(), 0);
}

TEST_F(MilestonesTest, ADayOutlastsARelaunchAndEndsWithAReplayAfter24Hours) {
  EarlierRun([this] {
    Play();
    Score(160);
    Quit();
  });
  // One hour of the day is left, so the 160 points and their four claims still count, and one more
  // point earns nothing.
  host.utcMillis += 23 * 3'600'000;
  Play();
  Score(1);
  EXPECT_EQ(Tasks().NextMilestoneScore(), 300);
  EXPECT_EQ(Tasks().LastTaskRequirement(), 150);
  EXPECT_THAT(Stock(), ElementsAre(4, 3, 4));
  EXPECT_EQ(Markers(), 2);

  // This completes the 24 hours, and the replay starts the chain over. The gift at 20 is earned
  // again, while the number of claims goes on from 4 to 5.
  host.utcMillis += 3'600'000;
  GameplayManager::Instance().HandleGameOverAndReplay("pause");
  Wait(2s);
  EXPECT_EQ(Markers(), 3);
  EXPECT_EQ(Fill(), 0);
  Score(20);
  Wait(4s);
  EXPECT_THAT(Stock(), ElementsAre(5, 5, 4));
  EXPECT_EQ(Tasks().UserClaimMilestoneCount(), 5);
  EXPECT_EQ(HiddenProps(), 0);
}

TEST_F(MilestonesTest, TheTutorialEarnsNothing) {
  Play();
  GameManager::Instance().ShowHelp();
  Wait(2s);
  Score(60);
  EXPECT_EQ(Tasks().AccumulateScore(), 0);
}

}  // namespace
}  // namespace tarsel
