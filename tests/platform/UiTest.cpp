/*
 * Checks the interface as a player meets it: templates are shown, touches, keys and wheel turns
 * are sent in, and the tests read the resulting clicks, positions, values and pixels. Show puts
 * the content under a root that fills the screen and runs a frame, and At turns an offset from the
 * middle into a screen point, so most coordinates can be read straight from the templates. Text
 * layout, recorded draw lists and the mapping from window to screen are tested more directly.
 */
#include "platform/render/Bitmaps.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "support/GameTest.h"

namespace tarsel {
namespace {

// Renames its object after the number it shows, so a test can find a row by its data whichever
// recycled object carries it.
class NumberRow : public ListItem {
  void OnRenderer() override { Object()->SetName("row" + std::to_string(Data<int>())); }
};
TARSEL_COMPONENT(NumberRow);

class UiTest : public GameTest {
 protected:
  /// Positions in `content` count from the middle of the screen.
  void Show(const std::string& content) {
    Prefab::Parse("<Object name='root' anchor='stretch'>" + content + "</Object>", "test.xml")
        .Instantiate(nullptr);
    Frames();
  }
  template <class T>
  T& Get(const std::string& name) {
    return *Find(name)->GetComponent<T>();
  }
  void CountClicks(Button& button) {
    button.onClick.Subscribe(&button, [this] { ++clicks; });
  }
  // The screen measures 1080 by 1920, with y growing upwards.
  static Vec2 At(float x, float y) { return {540 + x, 960 + y}; }

  int clicks = 0;
};

TEST_F(UiTest, HitsFollowScaleRotationClipsGroupsAndLayers) {
  Show(R"(
    <Object name="turned" pos="0 600" scale="2" rotation="90">
      <Button name="bar" pos="50 0" size="100 20"/>
    </Object>
    <Group name="window" size="100" clip="true"><Button name="wide" size="400 50"/></Group>
    <Button name="under" pos="0 -300" size="100"/>
    <Group name="ghosts" blocksRaycasts="false"><Button name="ghost" pos="0 -300" size="100"/></Group>
    <Button name="lifted" pos="-100 -600" size="100" order="1"/>
    <Button name="buried" pos="100 -600" size="100"/>
    <Image name="scrim" pos="0 -600" size="600 200" alpha="0" raycast="true"/>
    <Image name="decoration" anchor="stretch"/>)");
  // Turned and doubled, the bar is centred on (0, 700) and covers 40 by 200, so (15, 790) hits it
  // and (100, 600), where it would lie unturned, does not. The clip cuts the wide button off at x
  // = 50. The scrim covers buried even at alpha 0, but not lifted, whose order is higher. The
  // decoration is drawn last and lets everything through.
  const std::pair<Vec2, std::string> cases[] = {
      {At(15, 790), "bar"},   {At(100, 600), ""},         {At(40, 0), "wide"},     {At(60, 0), ""},
      {At(0, -300), "under"}, {At(-100, -600), "lifted"}, {At(100, -600), "scrim"}};
  for (const auto& [point, expected] : cases) {
    const auto hits = Input::RaycastAll(point);
    EXPECT_EQ(hits.empty() ? "" : hits.front()->Name(), expected);
  }
}

TEST_F(UiTest, OnlyAPressReleasedOverALiveButtonClicksIt) {
  Show(R"(<Group name="group"><Button name="button" size="200"/></Group>)");
  auto& button = Get<Button>("button");
  CountClicks(button);

  // Neither leaving the button before the release nor arriving from outside makes a click.
  Swipe(At(0, 0), At(300, 0));
  Swipe(At(300, 0), At(0, 0));
  Press(At(0, 0));
  EXPECT_LT(button.Object()->feedback.scale, 1);
  Input::QueueCancel();
  Frames();
  EXPECT_FALSE(Input::Touch());
  // The cancel has already ended the touch, so this release must not click either.
  Release();
  Get<Group>("group").SetInteractable(false);
  TapAt(At(0, 0));
  EXPECT_EQ(clicks, 0);

  Get<Group>("group").SetInteractable(true);
  // Sixty units to the side is still within the button's half width of 100, so moving alone does
  // not spoil the click.
  Swipe(At(0, 0), At(60, 0));
  EXPECT_EQ(clicks, 1);

  // The release reaches it even when it has stopped taking the pointer.
  Press(At(0, 0));
  Get<Group>("group").SetBlocksRaycasts(false);
  Release();
  Wait(0.5s);
  EXPECT_EQ(button.Object()->feedback.scale, 1);
}

TEST_F(UiTest, AListRecyclesItsRowsAndADragDoesNotClickThem) {
  Show(R"(
    <ScrollView name="view" size="600 500">
      <RecyclingList name="content" anchor="stretch-top" pivot="top">
        <NumberRow name="item" size="600 100" active="false"><Button/></NumberRow>
      </RecyclingList>
    </ScrollView>)");
  auto& list = Get<RecyclingList>("content");
  std::vector<int> numbers(1000);
  std::iota(numbers.begin(), numbers.end(), 0);
  list.SetData(numbers);
  for (ListItem* item : list.Items()) CountClicks(*item->GetComponent<Button>());

  // The finger comes down on a row and is lifted over the list, yet it must count as a drag and
  // leave the clicks at 0.
  Swipe(At(0, -200), At(0, 200));
  const float released = list.Scroll()->Offset();
  Wait(4s);
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(list.Scroll()->Offset(), released + 100) << "it glides on";

  list.LocateAt(500);
  // Located rows go to the top of the view: its edge is at 250 and half a row is 50, so the centre
  // is at 200. The last row ends at -200 in the same way.
  EXPECT_EQ(Find("row500")->Position(), At(0, 200));
  Tap("row502");
  EXPECT_EQ(clicks, 1);
  Input::QueueWheel(At(0, 0), -1e6f);
  Frames();
  EXPECT_EQ(Find("row999")->Position(), At(0, -200));
  // Five rows of 100 fill the view of 500. Two more may exist, but not one for each of the 1000
  // items.
  EXPECT_LE(list.Object()->ChildCount(), 7);

  // The list is already at its end, so this drag pulls past it.
  Swipe(At(0, -200), At(0, 200));
  Wait(2s);
  EXPECT_EQ(list.Scroll()->Offset(), list.Scroll()->MaxOffset()) << "it springs back";
  list.SetData(std::vector{7});
  // The shorter data leaves the old offset beyond the end, so the list must return to the top.
  EXPECT_EQ(Find("row7")->Position(), At(0, 200));
  EXPECT_EQ(list.Items().size(), 1);
}

TEST_F(UiTest, TogglesSlidersAndLayoutGroups) {
  Show(R"(
    <LayoutGroup name="tabs" spacing="20" fitWidth="true">
      <Toggle name="one" size="100" group="tabs" isOn="true"/>
      <Object name="hidden" size="100" active="false"/>
      <Toggle name="two" size="200 100" group="tabs"><Object name="whenOn"/></Toggle>
    </LayoutGroup>
    <Slider name="slider" pos="0 -300" size="400 50" max="10" wholeNumbers="true"/>)");
  // 100 + 20 + 200: the hidden object takes up neither room nor spacing. The second toggle's
  // centre is therefore at -160 + 100 + 20 + 100 = 60.
  EXPECT_EQ(Find("tabs")->Size().x, 320);
  EXPECT_EQ(Find("two")->Position(), At(60, 0));
  Tap("two");
  // The second tap must not switch it off, since the group keeps one toggle on.
  Tap("two");
  EXPECT_FALSE(Get<Toggle>("one").IsOn());
  EXPECT_TRUE(IsShown("two/whenOn"));
  // The drag ends well below the slider, which still follows it. The point 85 is 285 of 400 along,
  // so 7.125 of 10, rounded to 7.
  Swipe(At(-190, -300), At(85, -500));
  EXPECT_EQ(Get<Slider>("slider").Value(), 7);
}

TEST_F(UiTest, AFieldEditsWholeCharactersUpToItsLimit) {
  Show(R"(<InputField name="field" size="600 100" characterLimit="4">
            <Text name="label" anchor="stretch"/>
          </InputField>)");
  Tap("field");
  // The line break is dropped and the limit of four keeps the z out.
  Input::QueueText("añ\n漢😀z");
  // Left steps over the whole emoji, Backspace removes the character before it, and Home with
  // Delete removes the a. Two characters remain, so only "<b" of the next text fits, and the label
  // shows it as typed instead of reading a tag.
  for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Delete}) Input::QueueKey(key);
  Input::QueueText("<b>");
  Frames();
  EXPECT_EQ(TextOf("label"), "<bñ😀");

  // A tap elsewhere ends the editing, so the key that follows changes nothing.
  TapAt(At(0, 500));
  Input::QueueKey(Key::Backspace);
  Frames();
  EXPECT_EQ(Get<InputField>("field").Content(), "<bñ😀");
}

TEST_F(UiTest, TextWrapsAtBlanksShrinksToFitAndObeysKnownTagsOnly) {
  const TextLayout wrapped("one two three", {.fontSize = 50, .wrap = true}, {200, 0});
  EXPECT_EQ(wrapped.scale, 1);
  EXPECT_LE(wrapped.size.x, 200);
  EXPECT_EQ(wrapped.atoms.at(6).pen.y, wrapped.atoms.front().pen.y);
  // The blank at the line break is dropped, so the atom after the seven of "one two" is the t of
  // "three".
  EXPECT_EQ(wrapped.atoms.at(7).atom.character, U't');
  EXPECT_LT(wrapped.atoms.at(7).pen.y, wrapped.atoms.front().pen.y);

  const TextLayout shrunk("one two three", {.fontSize = 50}, {200, 60});
  // Without wrapping the text shrinks instead. The lower bound makes sure that it shrinks no
  // further than the width demands.
  EXPECT_THAT(shrunk.size.x, testing::AllOf(testing::Gt(180), testing::Le(200)));

  // With a size of 40, 200% is 80, 1em is 40 and 0.5em is 20. The unknown tag stays as three
  // characters and the broken byte becomes one, which makes seven atoms.
  const auto atoms =
      ParseText("<size=200%>a</size><space=1em><voffset=0.5em>b</voffset><x>\xFF", 40, true);
  ASSERT_EQ(atoms.size(), 7);
  EXPECT_EQ(atoms[0].size, 80);
  EXPECT_EQ(atoms[1].advance, 40);
  EXPECT_EQ(atoms[2].rise, 20);
  EXPECT_EQ(atoms[3].character, U'<');
  EXPECT_EQ(atoms[6].character, U'\uFFFD');
}

TEST_F(UiTest, FillsClipsAndFadesReachThePicture) {
  Show(R"(
    <Image name="ground" anchor="stretch" color="#000000"/>
    <Image name="bar" pos="0 600" size="400" color="#FF0000" fill="horizontal" fillAmount="0.5"/>
    <Image name="clock" size="400" color="#00FF00" fill="radial" fillAmount="0.25"/>
    <Group name="window" pos="0 -600" size="200" clip="true" alpha="0.5">
      <Image name="large" size="400" color="#0000FF"/>
    </Group>)");
  const auto file = host.dataFolder / "picture.png";
  host.SaveScreenshot(file, 0.1f);
  const Bitmap picture = DecodeImage(file);
  // The picture is a tenth of the screen, 108 by 192 pixels, and its rows count downwards, so y
  // changes sign.
  const auto at = [&](int x, int y) { return picture.At(54 + x / 10, 96 - y / 10); };
  EXPECT_EQ(at(-100, 600).r, 255);
  EXPECT_EQ(at(100, 600).r, 0);
  EXPECT_EQ(at(100, 100).g, 255);
  // A quarter of the radial fill covers the upper right only; its neighbours on both sides stay
  // black.
  EXPECT_EQ(at(-100, 100).g + at(100, -100).g, 0);
  // Half of 255 over black gives about 128. At x = 150 the image would still reach, but the clip
  // ends at 100.
  EXPECT_NEAR(at(0, -600).b, 128, 3);
  EXPECT_EQ(at(150, -600).b, 0);
}

TEST_F(UiTest, LikeQuadsShareABatchAndARestingSceneRecordsTheSame) {
  Show(R"(<Repeat count="50"><Image name="tile" pos="${i} 0" size="10"/></Repeat>
          <Text name="caption" text="Hello"/>)");
  DrawList before;
  DrawList after;
  before.Record(1);  // the glyphs are new in this one
  before.Record(1);
  // One batch for the fifty tiles and one for the text.
  EXPECT_EQ(before.batches.size(), 2);
  Frames();
  after.Record(1);
  EXPECT_TRUE(before == after);
  // Shows that the comparison does notice a change, so the equality above means something.
  Get<Text>("caption").SetText("Hell");
  after.Record(1);
  EXPECT_FALSE(before == after);
}

TEST(ViewportTest, MapsThePointerBackThroughTheBars) {
  // The screen fits at half size, 540 by 960, which leaves bars of 230 at either side. Window y
  // grows downwards and screen y upwards, so the bottom left corner of the picture maps to the
  // origin.
  const Viewport viewport = Viewport::Fit({1080, 1920}, {1000, 960});
  EXPECT_EQ(viewport.ToScreen({230, 960}), (Vec2{0, 0}));
  EXPECT_EQ(viewport.ToScreen({770, 0}), (Vec2{1080, 1920}));
}

TEST_F(UiTest, OnlyWebLinksAreOpened) {
  // These are refused for being empty, for a scheme other than the web's, for having none, and for
  // a blank inside the address.
  for (const char* url : {"", "file:///etc/passwd", "--help", "https://a.test/x y"}) {
    EXPECT_FALSE(host.OpenUrl(url)) << url;
  }
  EXPECT_TRUE(host.OpenUrl("https://a.test/x"));
  EXPECT_THAT(host.openedUrls, testing::ElementsAre("https://a.test/x"));
}

}  // namespace
}  // namespace tarsel
