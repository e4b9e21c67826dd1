/*
 * Exercises the shared dialog, transition, toast, sprite animation and touch widgets on a bare
 * stage built from inline markup. Build puts up the objects, a test then starts one effect, and
 * Wait or Frames moves time on before the state is read. The waits sit just before and just after
 * an expected moment, so changing a duration in the widgets means moving them too.
 */
#include <stdexcept>

#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "screens/dialogs/CommonHintPanel.h"
#include "screens/dialogs/CommonTransitionView.h"
#include "screens/dialogs/WindowUtils.h"
#include "screens/tutorial/HelpCompletePanel.h"
#include "screens/widgets/NewSequenceTexture.h"
#include "screens/widgets/NonDrawingGraphic.h"
#include "support/GameTest.h"

namespace tarsel {
namespace {

class DialogFrameworkTest : public GameTest {
 protected:
  // Wraps the children in a stretched root without a parent. The returned stage can itself serve
  // as the parent of what a test shows, as the toast test does.
  SceneObject& Build(const std::string& children) {
    const std::string xml = "<Object name='stage' anchor='stretch'>" + children + "</Object>";
    return *Prefab::Parse(xml, "stage").Instantiate(nullptr);
  }
};

Routine TakeSeconds(double seconds) { co_await Seconds(seconds); }

// The slide has to end between 0.25 and 0.35 seconds. The mask blocks taps from the start, while
// its alpha is still 0.
TEST_F(DialogFrameworkTest, DialogSlidesInFromBeyondTheRightEdgeAndCoversTheScreen) {
  auto& dialog =
      WindowUtils::ShowHelpCompleteDialog(Build("<Button name='under' size='90 90' pos='0 800'/>"));
  int finished = 0;
  dialog.OnAppearAnimationFinished = [&] { ++finished; };
  dialog.Show();
  const Image& mask = *Find("maskBg")->GetComponent<Image>();
  EXPECT_FLOAT_EQ(Find("content")->WorldRect().x, 1080);
  EXPECT_EQ(mask.Alpha(), 0);
  EXPECT_FALSE(CanTap(Find("under")));

  Wait(0.25s);
  EXPECT_EQ(finished, 0);
  Wait(0.1s);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Find("content")->Position(), (Vec2{540, 960}));
  EXPECT_FLOAT_EQ(mask.Alpha(), 0.7f);
}

TEST_F(DialogFrameworkTest, TransitionStaysOpaqueUntilItsConditionHoldsAndItsRoutineEnds) {
  Build("<Button name='under' size='90 90'/>");
  bool ready = false;
  const Ref<CommonTransitionView> panel = &WindowUtils::ShowTransitionWindow();
  // The two seconds begin only once the condition holds. Three seconds pass first, so a routine
  // started at once would be over, yet the cover is still opaque 1.9 seconds after `ready` turns
  // true.
  panel->Transition([&] { return ready; }, TakeSeconds(2));
  EXPECT_FALSE(CanTap(Find("under")));

  Wait(3s);
  ready = true;
  Wait(1.9s);
  EXPECT_TRUE(CommonTransitionView::IsInTrans());
  EXPECT_EQ(panel->GetComponent<Group>()->Alpha(), 1);
  Wait(0.5s);
  EXPECT_FALSE(CommonTransitionView::IsInTrans());
  EXPECT_TRUE(CanTap(Find("under")));
}

TEST_F(DialogFrameworkTest, TransitionUncoversTheScreenWhenItsActionFailsOrHasLostItsOwner) {
  AllowExceptions();
  Build("<Button name='under' size='90 90'/><Button name='owner'/>");
  CommonTransitionView::Cover(*Find("under")->GetComponent<Button>(),
                              [] { throw std::runtime_error("broken screen"); });
  // The owner is destroyed before any time passes, so this action must never run; running it fails
  // the test.
  CommonTransitionView::Cover(*Find("owner")->GetComponent<Button>(), [] { ADD_FAILURE(); });
  Destroy(Find("owner"));
  Wait(1s);
  EXPECT_TRUE(Logged("broken screen"));
  EXPECT_TRUE(CanTap(Find("under")));
}

TEST_F(DialogFrameworkTest, EachToastLastsItsOwnTwoSeconds) {
  SceneObject& stage = Build("");
  WindowUtils::ShowCommonHintPanel(stage, "first");
  Wait(1s);
  WindowUtils::ShowCommonHintPanel(stage, "second");
  // The first toast is now 2.1 seconds old and the second 1.1, so a timer shared by both would
  // show up here.
  Wait(1.1s);
  EXPECT_FALSE(ShowsText("first"));
  EXPECT_TRUE(ShowsText("second"));
  Wait(1s);
  EXPECT_FALSE(ShowsText("second"));
}

TEST_F(DialogFrameworkTest, FrameAnimationWaitsThenPausesBetweenLoopsAndStopsOnItsLastFrame) {
  Build(R"(<Image name="film"><NewSequenceTexture spritePrefix="Sprites/Inline/yellow_"
           spriteCount="3" loopTimes="2" loopIntervalTime="1" isRunning="false"/></Image>)");
  auto& film = *Find("film")->GetComponent<NewSequenceTexture>();
  // The sprite paths end in the frame number, so the last character tells which of the three
  // frames is showing.
  const auto frame = [&] { return film.GetComponent<Image>()->Sprite().Path().back(); };
  int loops = 0;
  film.OnLoopEnd = [&] { ++loops; };
  Wait(1s);
  EXPECT_EQ(frame(), '1');

  film.isRunning = true;
  Frames();
  EXPECT_EQ(frame(), '2');
  // One loop has ended and the one second interval is running, during which the first frame shows.
  // After the second and last loop the third frame stays instead.
  Wait(1s);
  EXPECT_EQ(frame(), '1');
  EXPECT_EQ(loops, 1);
  Wait(3s);
  EXPECT_EQ(frame(), '3');
  EXPECT_EQ(loops, 2);
}

TEST_F(DialogFrameworkTest, TouchAreaPassesAClickToOneObjectBelowAndOnlyWhileInteractable) {
  Build(R"(<Button name="deepest" size="200 200"/>
           <NonDrawingGraphic name="middle" size="200 200" m_PostEvent="true"/>
           <NonDrawingGraphic name="top" size="200 200" m_PostEvent="true"/>)");
  auto& top = *Find("top")->GetComponent<NonDrawingGraphic>();
  std::string heard;
  const auto note = [&](const char* word) { return [&, word](auto&...) { heard += word; }; };
  top.onDown.Subscribe(&top, note("down "));
  top.onUp.Subscribe(&top, note("up "));
  top.onClick.Subscribe(&top, note("click "));
  Find("middle")->GetComponent<NonDrawingGraphic>()->onClick.Subscribe(&top, note("middle "));
  Find("deepest")->GetComponent<Button>()->onClick.Subscribe(&top, note("deepest "));

  Tap("top");
  // `middle` passes events on as well, yet `deepest` stays silent: a forwarded click goes one
  // object down and no further.
  EXPECT_EQ(heard, "down up click middle ");
  heard.clear();
  top.SetInteractable(false);
  Tap("top");
  EXPECT_EQ(heard, "down up ");
}

TEST_F(DialogFrameworkTest, TallScreenEnlargesMarkedObjectsAndLeavesTheSafeAreaWhole) {
  host.screenSize = {1080, 2400};
  Build(R"(<HighDpiCompatibility name="tall" scale="2"/><SafeAreaPanel name="safe" target="."/>)");
  // 2400 is 1.25 times the usual height of 1920, so the marked scale of 2 becomes 2 * 1.25 = 2.5.
  EXPECT_EQ(Find("tall")->Scale(), (Vec2{2.5f, 2.5f}));
  EXPECT_EQ(Find("safe")->WorldRect(), (Rect{0, 0, 1080, 2400}));
}

}  // namespace
}  // namespace tarsel
