/*
 * Checks the scene: templates, the life of components, routines, events, scene loads, tweens and
 * animator states. Most tests use Probe components, which add a line to the shared trace at each
 * callback; the test advances frames or time and compares the trace with the expected order.
 * TakeTrace empties the trace as it returns it, so a later check sees only what came after. The
 * tests that care about values read positions, scales and angles at chosen moments instead.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/Curve.h"
#include "platform/animation/Tween.h"
#include "platform/resources/Resources.h"
#include "support/GameTest.h"

namespace tarsel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Shared by the probes of a test, so that the order between different objects can be checked as
// well.
std::vector<std::string> trace;

std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }

// Records its callbacks as its object's name and a word, such as "a start". It also offers
// routines that wait in different ways.
class Probe : public Component {
 public:
  Ref<Probe> partner;
  std::function<void()> onUpdate;

  void Note(const std::string& what) const { trace.push_back(Object()->Name() + " " + what); }

  // The text is taken by value because it must live in the routine's frame; a reference could be
  // dead once the wait is over.
  Routine NoteAfter(double seconds, std::string what) {
    co_await Seconds(seconds);
    Note(what);
  }
  Routine Nest() {
    Note("outer");
    co_await NoteAfter(0, "inner");
    co_await EndOfFrame();
    Note("end of frame");
  }
  // Waits a frame before acting, so the caller has already stored the handle that the action may
  // stop. After the action it still runs to its next wait, so "acted" is expected even if the
  // action ended it, and "went on" is not.
  Routine Do(std::function<void()> action) {
    co_await NextFrame();
    action();
    Note("acted");
    co_await NextFrame();
    Note("went on");
  }

 private:
  void Bind(Fields& fields) override { fields.BindOptional("partner", partner); }
  // Reports whether the partner was already bound at this point. OnDestroy does the same for the
  // end of life.
  void OnCreate() override {
    Note(partner ? "create with " + partner->Object()->Name() : "create");
  }
  void Start() override { Note("start"); }
  void Update() override {
    if (onUpdate) onUpdate();
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note(partner ? "destroy with partner" : "destroy"); }
};
TARSEL_COMPONENT(Probe);

class SceneTest : public GameTest {
 protected:
  static SceneObject* Make(const std::string& xml) {
    return Prefab::Parse(xml, "test.xml").Instantiate(nullptr);
  }
  // Runs one frame so that Start is over, then drops what was recorded, so the test begins with an
  // empty trace.
  Probe* StartedProbe(const std::string& name = "p") {
    auto* probe = SceneObject::Create(name)->AddComponent<Probe>();
    Frames();
    TakeTrace();
    return probe;
  }
};

TEST_F(SceneTest, ATemplateIsBoundWholeThenCreatedStartedAndDestroyedInOrder) {
  const Ref<SceneObject> root = Make(R"(
    <Probe name="a" partner="b">
      <Probe name="b" partner="a"/>
      <Probe name="late" active="false"/>
      <Probe name="never" active="false"/>
    </Probe>)");
  // Fields are bound across the whole template before the first OnCreate, so a finds b although b
  // comes later. Inactive objects are not created yet.
  EXPECT_THAT(TakeTrace(), ElementsAre("a create with b", "b create with a"));
  root->Find("late")->SetActive(true);
  Frames();
  // Activation creates the object at once, but its Start waits for the next frame, along with the
  // others.
  EXPECT_THAT(TakeTrace(), ElementsAre("late create", "a start", "b start", "late start"));

  Destroy(root);
  // Destroy only marks the object; it goes during the next frame, and then the references to it
  // turn empty.
  EXPECT_TRUE(root);
  Frames();
  EXPECT_FALSE(root);
  // Parents go before children, and b can still reach a when its own turn comes. "never" was not
  // created, so it leaves no entry.
  EXPECT_THAT(TakeTrace(), ElementsAre("a disable", "a destroy with partner", "b disable",
                                       "b destroy with partner", "late disable", "late destroy"));
  EXPECT_THROW(root->Name(), std::logic_error);
}

TEST_F(SceneTest, TemplateMistakesNameTheirLineAndLeaveNothingBehind) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<Nonsense name="x"/>)", "unknown component type Nonsense"},
      {R"(<Probe name="x" partner="nobody"/>)", "no object \"nobody\""},
      {R"(<Probe name="x" partner="root"/>)", "has no (anonymous namespace)::Probe"},
      {R"(<Image name="x" sprite="Sprites/none"/>)", "missing sprite"},
      {R"(<Image name="x" colour="#FFFFFF"/>)", "no field \"colour\""},
      {R"(<Object name="x" pos="1 up"/>)", "not made of numbers"},
      {R"(<Include prefab="Prefabs/none"/>)", "missing template"},
      {R"(<Object name="${who}"/>)", "no value for ${who}"},
  };
  for (const auto& [element, message] : cases) {
    EXPECT_THAT([&] { Make(std::string("<Object name=\"root\">\n") + element + "</Object>"); },
                ThrowsMessage<std::runtime_error>(
                    testing::AllOf(HasSubstr("test.xml:2: "), HasSubstr(message))));
    // The root object was well formed, so a half-built tree would be left here if the failure did
    // not remove it.
    EXPECT_EQ(SceneObject::Root().ChildCount(), 0);
  }
}

TEST_F(SceneTest, EveryShippedTemplateBinds) {
  SceneObject* holder = SceneObject::Create("holder");
  // An inactive parent keeps the templates from being created and started, so this tests binding
  // alone.
  holder->SetActive(false);
  int count = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(Resources::Folder())) {
    if (file.path().extension() != ".xml") continue;
    const std::string path = relative(file.path(), Resources::Folder()).replace_extension();
    try {
      Prefab::Load(path).Instantiate(holder);
      ++count;
    } catch (const std::runtime_error& error) {
      // One that needs parameters is checked through those that include it.
      EXPECT_THAT(error.what(), HasSubstr(path + ".xml")) << path;
      EXPECT_THAT(error.what(), HasSubstr("no value for")) << path;
    }
  }
  // Without this, a wrong or empty folder would pass.
  EXPECT_GT(count, 0);
}

TEST_F(SceneTest, ReparentingKeepsThePlaceOnTheScreen) {
  SceneObject* root = Make(R"(
    <Object name="root" anchor="stretch" margin="100 0 0 0">
      <Object name="turned" anchor="top-left" pos="50 -50" scale="2" rotation="90"/>
      <Object name="piece" anchor="stretch-bottom" pivot="bottom" margin="10 0 20 30" size="0 40"/>
    </Object>)");
  SceneObject* piece = root->Find("piece");
  // The left edge is 100 + 10 = 110 and the width 1080 - 100 - 10 - 20 = 950.
  EXPECT_EQ(piece->WorldRect(), (Rect{110, 0, 950, 40}));
  // The new parent is turned and doubled in size, so the local values must all be worked out anew
  // to keep the same place. That costs some rounding, hence the tolerance.
  piece->SetParent(root->Find("turned"));
  EXPECT_NEAR(Distance(piece->WorldRect().Min(), {110, 0}), 0, 0.01);
  EXPECT_NEAR(Distance(piece->WorldRect().Size(), {950, 40}), 0, 0.01);
}

TEST_F(SceneTest, RoutinesNestAtOnceAndWaitInScaledTime) {
  Probe* probe = StartedProbe();
  probe->StartRoutine(probe->Nest());
  EXPECT_THAT(TakeTrace(), ElementsAre("p outer"));
  Frames();
  // A wait of zero seconds still lasts until the next frame. The outer routine resumes in the same
  // frame in which the inner one ends.
  EXPECT_THAT(TakeTrace(), ElementsAre("p inner", "p end of frame"));

  probe->StartRoutine(probe->NoteAfter(1, "woke"));
  Time::SetScale(0);
  // Three seconds at scale 0 add nothing to the wait. Afterwards it takes 60 frames of a sixtieth
  // of a second, so the routine still sleeps after 59.
  Wait(3s);
  Time::SetScale(1);
  Frames(59);
  EXPECT_THAT(trace, IsEmpty());
  Frames();
  EXPECT_THAT(trace, ElementsAre("p woke"));
}

TEST_F(SceneTest, ARoutineMayEndItselfItsOwnerOrItsObject) {
  RoutineHandle handle;
  Probe* probe = nullptr;
  // Each ending runs inside the very routine it ends, so the routine's frame must outlive the
  // call.
  const std::function<void()> endings[] = {
      [&] { handle.Stop(); },
      [&] { probe->Object()->SetActive(false); },
      [&] { Destroy(probe->Object()); },
      [&] { DestroyComponent(probe); },
  };
  for (const auto& ending : endings) {
    probe = StartedProbe();
    handle = probe->StartRoutine(probe->Do(ending));
    Frames(3);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(trace, testing::Contains("p acted"));
    EXPECT_THAT(TakeTrace(), testing::Not(testing::Contains("p went on")));
  }
}

TEST_F(SceneTest, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
  AllowExceptions();
  Probe* failing = StartedProbe("failing");
  Probe* healthy = StartedProbe("healthy");
  failing->onUpdate = [] { throw std::runtime_error("bad update"); };
  failing->StartRoutine(failing->Do([] { throw std::runtime_error("bad routine"); }));
  healthy->StartRoutine(healthy->NoteAfter(0, "ran"));
  Frames();
  EXPECT_TRUE(Logged("bad update"));
  EXPECT_TRUE(Logged("bad routine"));
  // The failing routine threw before its note, and the other object still had its turn in the same
  // frame.
  EXPECT_THAT(trace, ElementsAre("healthy ran"));
}

TEST_F(SceneTest, ListenersMayChangeTheEventWhileItIsRaisedAndEndWithTheirOwner) {
  Event<int> event;
  Probe* first = StartedProbe("first");
  Probe* second = StartedProbe("second");
  Probe* third = StartedProbe("third");
  // The listener removes itself while it runs, so the event must keep it alive until it returns.
  // Second is removed before its turn and is not called. Third joins during the first raise, so it
  // hears the nested 2 but not the 1.
  event.Subscribe(first, [&](int) {
    event.Unsubscribe(first);
    event.Unsubscribe(second);
    event.Subscribe(third, [&](int n) { third->Note(std::to_string(n)); });
    event.Raise(2);
  });
  event.Subscribe(second, [&](int) { second->Note("called"); });
  event.Raise(1);
  EXPECT_THAT(TakeTrace(), ElementsAre("third 2"));

  // The owner's end must remove its subscription without a call to Unsubscribe.
  Destroy(third->Object());
  Frames();
  EXPECT_FALSE(event.HasListeners());
}

TEST_F(SceneTest, ASceneLoadEndsTheRoutinesAndTweensOfAllButKeptObjects) {
  Probe* lost = StartedProbe("lost");
  Probe* kept = StartedProbe("kept");
  Scenes::KeepAcrossLoads(kept->Object());
  for (Probe* probe : {lost, kept}) {
    probe->StartRoutine(probe->NoteAfter(0.1, "routine"));
    // Both sequences belong to the kept object, so the tween of the lost one must end because its
    // target is gone, not its owner.
    Tween::Sequence(kept).Append(
        Tween::Scale(probe->Object(), 2, 0.2f).OnComplete([=] { probe->Note("tween"); }));
  }
  Resources::Override("Scenes/Next", R"(<Probe name="next"/>)");
  const SceneLoad load = Scenes::LoadAsync("Next");
  EXPECT_FALSE(load.IsDone());
  Wait(0.5s);
  EXPECT_TRUE(load.IsDone());
  // The old scene is gone before the new one is created, and the kept object's routine and tween
  // run on through the load.
  EXPECT_THAT(trace, ElementsAre("lost disable", "lost destroy", "next create", "next start",
                                 "kept routine", "kept tween"));
}

TEST_F(SceneTest, SequencesRunTheirPartsInOrderFromTheValuesTheyFind) {
  Probe* probe = StartedProbe();
  SceneObject* object = probe->Object();
  // The parts lie on one timeline: the first move from 0 to 1 s with the scaling beside it,
  // "middle" at 1 s, a pause until 2 s, and the second move until 3 s. "early" is placed at 0.25
  // s, although it is added late.
  const auto build = [&] {
    return Tween::Sequence(object)
        .Append(Tween::AnchoredMoveX(object, 100, 1))
        .Join(Tween::Scale(object, 3, 0.5f))
        .AppendCallback([=] { probe->Note("middle"); })
        .AppendInterval(1)
        .Append(Tween::AnchoredMoveX(object, 300, 1).SetEase(Ease::Linear))
        .InsertCallback(0.25f, [=] { probe->Note("early"); })
        .OnComplete([=] { probe->Note("done"); });
  };
  Tween sequence = build();
  Wait(0.5s);
  // The default ease slows towards the end: halfway through the time it has covered three quarters
  // of the way.
  EXPECT_NEAR(object->AnchoredPosition().x, 75, 0.01);
  EXPECT_EQ(object->Scale().x, 3);
  Wait(2s);
  // At 2.5 s the linear move is half done. It goes from 100, found when it began, to 300; had it
  // taken its start when built, it would be at 150.
  EXPECT_NEAR(object->AnchoredPosition().x, 200, 0.01);
  sequence.Kill();
  Wait(1s);
  EXPECT_THAT(TakeTrace(), ElementsAre("p early", "p middle"));

  sequence = build();
  // Completing jumps to the end, but the callbacks on the way still run, in order of time. The
  // plain Kill above ran nothing more.
  sequence.Kill(true);
  EXPECT_EQ(object->AnchoredPosition().x, 300);
  EXPECT_THAT(TakeTrace(), ElementsAre("p early", "p middle", "p done"));
}

TEST_F(SceneTest, LoopsRestartReturnOrAddUpAloneAndAsSequences) {
  // At 1.25 s a turn of 100 degrees per second is a quarter into its second round. Restart gives
  // 25, Yoyo comes back to 100 - 25 = 75, and Incremental goes on to 100 + 25 = 125.
  const std::tuple<LoopType, bool, float> cases[] = {{LoopType::Restart, false, 25},
                                                     {LoopType::Yoyo, false, 75},
                                                     {LoopType::Incremental, false, 125},
                                                     {LoopType::Restart, true, 25},
                                                     {LoopType::Yoyo, true, 75}};
  for (const auto& [type, asSequence, expected] : cases) {
    SceneObject* object = SceneObject::Create("turning");
    Tween tween = Tween::Rotate(object, 100, 1).SetEase(Ease::Linear);
    if (asSequence) tween = Tween::Sequence(object).Append(tween);
    tween.SetLoops(-1, type);
    Wait(1.25s);
    EXPECT_NEAR(object->Rotation(), expected, 0.01);
    // Endless loops have no end of their own, so the tween must stop with its target.
    Destroy(object);
    Frames();
    EXPECT_FALSE(tween.IsActive());
  }
}

TEST_F(SceneTest, AnimatorStatesFollowTheirKeysAndLeadOn) {
  SceneObject* box = Make(R"(
    <Animator name="box">
      <state id="open" next="glow"><track property="y" ease="Linear" keys="0 0, 1 80"/></state>
      <state id="glow"><track target="light" property="active" keys="0 1"/></state>
      <Object name="light" active="false"/>
    </Animator>)");
  box->GetComponent<Animator>()->SetBool("open", true);
  Wait(0.5s);
  EXPECT_NEAR(box->AnchoredPosition().y, 40, 0.01);
  EXPECT_FALSE(IsShown("light"));
  Wait(0.6s);
  EXPECT_EQ(box->AnchoredPosition().y, 80);
  EXPECT_TRUE(IsShown("light"));
}

TEST(CurveTest, FollowsItsTangentsAndStaysLevelOutside) {
  // Two keys at (0, 0) and (2, 4) with slopes 0 and 4 describe the square of x, so 1.5 gives 2.25.
  // Outside the keys the end values hold.
  const Curve parabola{{{0, 0, 0, 0}, {2, 4, 4, 4}}};
  EXPECT_FLOAT_EQ(parabola.Evaluate(1.5f), 2.25f);
  EXPECT_EQ(parabola.Evaluate(-1), 0);
  EXPECT_EQ(parabola.Evaluate(9), 4);
}

}  // namespace
}  // namespace tarsel
