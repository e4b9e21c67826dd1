#include "core/GameManager.h"
#include "puzzle/board/Board.h"
#include "puzzle/board/BoardManager.h"
#include "puzzle/board/Tile.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "puzzle/slots/Slot.h"
#include "support/GameTest.h"
#include "support/PuzzleMoves.h"
#include "support/ScriptedServices.h"

namespace tarsel {
namespace {

using testing::ElementsAre;

class TutorialTest : public GameTest {
 protected:
  void WaitForTip(const std::string& tip) {
    WaitUntil([&] { return ShowsText(tip); });
    WaitForHand(*this);
  }
  void LearnRow() {
    WaitForTip("horizontal line");
    Drag(*this, 1, 6, 5);
  }
  void LearnColumn() {
    WaitForTip("vertical line");
    Drag(*this, 1, 5, 4);
  }
  void ExpectFreshNormalGame() {
    EXPECT_EQ(GameplayManager::Instance().Mode(), StrategyMode::Normal);
    EXPECT_FALSE(IsShown("Help Panel"));
    EXPECT_EQ(TextOf("currentScoreNormalMode"), "0");
    EXPECT_EQ(RecordedBoard().Picture(), PlainBoard().Picture());
    EXPECT_EQ(services.events.Last("start_normal_game")["from"], "guide_complete");
    EXPECT_TRUE(PlayMove(*this));
    EXPECT_GT(GameplayManager::Instance().GameData().CurrentScore, 0);
  }

  ScriptedServices services;
};

TEST_F(TutorialTest, FirstLaunchTeachesThreeLessonsAndRunsIntoAGame) {
  Launch();
  LearnRow();
  WaitUntil([&] { return ShowsText("GOOD JOB!"); });
  LearnColumn();
  WaitForTip("HOLDER and");
  EXPECT_TRUE(IsShown("Help Panel/holderSlot"));
  Drag(*this, 3, 2, 2);
  EXPECT_EQ(RecordedBoard().Picture(), PlainBoard().Picture());
  Wait(0.5s);
  DragToHolder(*this, 3);
  Tap("OkButton");
  Wait(1s);

  ExpectFreshNormalGame();
  std::vector<std::string> moments;
  for (const SentEvent& event : services.events.all) {
    if (event.name == "user_guide") moments.push_back(event["guide_moment"]);
  }
  EXPECT_THAT(moments, ElementsAre("Step1HorizontalLineEnd", "Step2VerticalLineEnd",
                                   "Step4HolderEnd", "ok"));
  EXPECT_EQ(services.events.Count("show_user_guide"), 1);
}

TEST_F(TutorialTest, FingerHidesDuringADragAndStartsOverWhenTheBlockIsPutBack) {
  Launch();
  WaitForTip("horizontal line");
  LiftBlock(*this, 1);
  EXPECT_FALSE(IsShown("Help Panel/helpFinger"));
  Release();
  SceneObject* finger = WaitFor("Help Panel/helpFinger");
  EXPECT_LT(Distance(finger->Position(), SlotWithId(1).Object()->Position()), 60);
  Wait(1.45s);
  const Tile* gap = BoardManager::Instance().CurrentBoard().FindTile(6, 5);
  EXPECT_LT(Distance(finger->Position(), gap->Object()->Position()), 20);
}

TEST_F(TutorialTest, SkipDuringThePraiseLaysOutNoFurtherLesson) {
  Launch();
  LearnRow();
  Tap("HelpSkipBtn");
  Wait(4s);
  EXPECT_EQ(services.events.Last("skip_user_guide")["skip_moment"], "Step1HorizontalLineEnd");
  EXPECT_FALSE(IsShown("OkButton"));
  ExpectFreshNormalGame();
}

TEST_F(TutorialTest, SkipInTheMiddleOfADropLeavesNothingOfItInTheGame) {
  Launch();
  WaitForTip("horizontal line");
  LiftBlock(*this, 1);
  CarryBlockTo(*this, 1, 6, 5);
  Release();
  TapAt(Find("HelpSkipBtn")->Position());
  Wait(3s);
  ExpectFreshNormalGame();
}

TEST_F(TutorialTest, SkipOfTheHolderLessonGivesTheSlotsBack) {
  Launch();
  LearnRow();
  LearnColumn();
  WaitForTip("HOLDER and");
  Tap("HelpSkipBtn");
  Wait(1s);
  EXPECT_TRUE(IsShown("SlotsArea/holderSlot"));
  ExpectFreshNormalGame();
}

TEST_F(TutorialTest, TutorialFromTheSettingsReturnsHomeAndLeavesTheSavedGameAlone) {
  Launch();
  Tap("HelpSkipBtn");
  Wait(1s);
  ASSERT_TRUE(PlayMove(*this));
  const std::string board = RecordedBoard().Picture();
  Tap("btnPause");
  Tap("btnHome");

  for (int visit = 1; visit <= 2; ++visit) {
    Tap("btnSettings");
    Tap("helpBtn");
    LearnRow();
    Tap("HelpSkipBtn");
    WaitFor("HomePanel");
    EXPECT_EQ(services.events.Count("click_user_guide"), visit);
    EXPECT_EQ(services.events.Last("show_home_page")["show_way"], "help_skip");
  }
  Tap("continueContent_continue");
  WaitForHand(*this);
  EXPECT_EQ(RecordedBoard().Picture(), board);
}

}  // namespace
}  // namespace tarsel
