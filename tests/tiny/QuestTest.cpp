/*
 * Plays the Quest tab through the game's own screens, from unlocking and the guide to hints, ads,
 * saved progress and the whole run of levels. The tests share one path: OpenTabAt() launches the
 * game with a given progress, Enter() opens a level from the list, Solve() drags the blocks home
 * and GoOn() leaves the win screen. Each step needs the screen that the one before it leaves
 * behind. The results are read from the board, from the stored progress, and from the events and
 * ads recorded by ScriptedServices.
 */
#include <fmt/format.h>

#include <set>

#include "core/store/CommonDataManager.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollView.h"
#include "support/GameTest.h"
#include "support/QuestMoves.h"
#include "support/ScriptedServices.h"
#include "tiny/TinyBoardManager.h"
#include "tiny/blocks/TinyBlock.h"
#include "tiny/board/TinyBoard.h"
#include "tiny/board/TinyTile.h"
#include "tiny/levels/TinyGameMapManager.h"
#include "tiny/screens/TinyLvItem.h"

namespace tarsel {
namespace {

using testing::ElementsAre;

class QuestTest : public GameTest {
 protected:
  static TinyGameData& Progress() { return TinyBoardManager::Progress(); }
  static TinyBoard& Board() { return *TinyBoardManager::Instance().CurrentBoard(); }
  static int BlinkingCells() {
    return std::ranges::count_if(Board().Tiles().Cells(),
                                 [](const TinyTile* tile) { return tile && tile->IsBlinking(); });
  }
  static bool IsInTray(const TinyBlock& block) {
    // The position may be slightly off, but the scale has to be exactly the tray's, so a block
    // that is still being resized does not count as back.
    return Distance(block.Object()->Position(), block.OriginPos()) < 0.1f &&
           block.Object()->Scale().x == 0.45f && block.CastedTiles().empty();
  }

  /// As a player who is past the guide and has reached that level.
  void OpenTabAt(int level) {
    LaunchToHome();
    CommonDataManager::Instance().SetHistoryGameStartNums(10);
    // Written before the tap, so that the tab opens on this progress. Fields not named here go
    // back to their defaults, which clears whatever the launch had put there.
    Progress() = {
        .CurrentTinyGamePregressLevel = level, .TinyUnlcked = true, .IsGuideLevel = false};
    Tap("tabBtnTiny");
    Frames(2);
  }
  RecyclingList& List() { return *Find("_listRenderer")->GetComponent<RecyclingList>(); }
  ListItem* ItemOf(int level) {
    const auto items = List().Items();
    // Levels count from 1 and list indices from 0, so level 17 is looked up as index 16. The list
    // recycles its items, so a level scrolled out of view is not found.
    const auto item = std::ranges::find(items, level - 1, &ListItem::Index);
    if (item == items.end()) throw std::runtime_error("the level is not in view");
    return *item;
  }
  void Enter(int level) {
    Tap(ItemOf(level)->Object());
    // Waits until the back button takes taps, so that the caller can go on to touch the level at
    // once.
    WaitUntil([&] { return CanTap(Find("backBtn")); });
  }
  void Solve() {
    // One attempt for each block is enough, and rounds left over when some already lie in place do
    // nothing. Counting, instead of looping until no block is left, keeps a block that refuses its
    // place from running the test forever.
    for (size_t moves = Board().Blocks().size(); moves > 0; --moves) PlaceNextQuestBlock(*this);
    WaitFor("enterNextLevel", 2s);
  }
  void GoOn() {
    Wait(1.3s);
    Tap("enterNextLevel");
    Frames(2);
  }

  ScriptedServices services;
};

TEST_F(QuestTest, UnlocksAfterFourLostGames) {
  // The first run shows the tab locked at 3 of 4 and stores the fourth loss just before it quits,
  // so the second launch has to find the tab unlocked from saved data alone.
  EarlierRun([&] {
    OpenStore();
    CommonDataManager::Instance().SetHistoryGameFailNums(3);
    LaunchToHome();
    Tap("tabBtnTiny");
    EXPECT_EQ(TextOf("_unlockDes"), "Play (3/4) games to unlock Quest!");
    CommonDataManager::Instance().SetHistoryGameFailNums(4);
    Quit();
  });
  LaunchToHome();
  Tap("tabBtnTiny");
  EXPECT_TRUE(IsShown("_firstEnterGuide"));
  EXPECT_EQ(services.events.Last("show_tinygame_guide").Own(), "guide_moment=Step1");
  // While the guide is up, neither a tap on another level nor a swipe over the list may do
  // anything; level 1 still opens.
  Tap(ItemOf(2)->Object());
  Swipe({540, 400}, {540, 1200});
  EXPECT_EQ(List().Scroll()->Offset(), 0);
  EXPECT_EQ(services.events.Count("start_tinygame"), 0);
  Enter(1);
  EXPECT_EQ(TextOf("levelName"), "Level 1");
}

class QuestGuideTest : public QuestTest, public testing::WithParamInterface<float> {};

TEST_P(QuestGuideTest, TheGuideLightsTheFirstLevelAloneAndKeepsOffIt) {
  // The parameter is the screen height, set before the launch so that the layout is built for it.
  host.screenSize.y = GetParam();
  OpenStore();
  CommonDataManager::Instance().SetHistoryGameFailNums(4);
  LaunchToHome();
  Tap("tabBtnTiny");
  const Rect tile = ItemOf(1)->Object()->WorldRect();
  const Rect spot = Find("_guideSpotlight")->WorldRect();
  EXPECT_NEAR(Distance(spot.Min(), tile.Min()), 0, 0.01f);
  EXPECT_NEAR(Distance(spot.Max(), tile.Max()), 0, 0.01f);
  EXPECT_FALSE(Find("guideCard")->WorldRect().Overlaps(tile));
  // Over one beat of the finger.
  for (int frame = 0; frame < 60; ++frame) {
    ASSERT_FALSE(Find("finger")->WorldRect().Overlaps(tile)) << frame;
    Frames();
  }

  // The veils and the cut-out's edge leave no gap on the tab, its heading included.
  std::vector<Rect> veils;
  for (const char* name : {"veilEdge", "veilAbove", "veilBelow", "veilLeft", "veilRight"}) {
    veils.push_back(Find(name)->WorldRect());
  }
  const auto isVeiled = [&](Vec2 point) {
    return std::ranges::any_of(veils, [&](const Rect& veil) { return veil.Contains(point); });
  };
  const Rect tab = Find("TinyPanel")->WorldRect();
  // Samples a grid 20 units apart, starting 10 in from the edges, so a gap at least that large
  // both ways is sure to be hit.
  for (float x = tab.x + 10; x < tab.Max().x; x += 20) {
    for (float y = tab.y + 10; y < tab.Max().y; y += 20) {
      ASSERT_TRUE(isVeiled({x, y})) << x << " " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Heights, QuestGuideTest, testing::Values(1920.f, 2400.f));

TEST_F(QuestTest, GuidedLevelLeadsByTheHand) {
  OpenTabAt(1);
  Progress().IsGuideLevel = Progress().NeedShowNewHint = true;
  Enter(1);
  const auto& blocks = Board().Blocks();
  // In the guided level some blocks are held back. The board must have at least one that moves and
  // one that does not, because both results are dereferenced directly.
  const TinyBlock& guided = **std::ranges::find_if(blocks, [](auto b) { return b->CanMove(); });
  const TinyBlock& other = **std::ranges::find_if(blocks, [](auto b) { return !b->CanMove(); });
  const std::string step = services.events.Last("show_tinygame_guide").Own();
  EXPECT_EQ(BlinkingCells(), std::ssize(guided.TipsBlockPieces()));

  services.events.Clear();
  DropQuestBlock(*this, other, other.TipsBlockPieces().front());
  // Raises the click directly instead of tapping, so the handlers themselves have to ignore it
  // during the guide, whatever covers the buttons.
  Find("showTipsBtn")->GetComponent<Button>()->onClick.Raise();
  Find("refreshBtn")->GetComponent<Button>()->onClick.Raise();
  EXPECT_TRUE(IsInTray(other));
  EXPECT_THAT(services.events.Names(), ElementsAre());

  CarryQuestBlock(*this, guided, {100, 1000});
  EXPECT_FALSE(IsShown("help_hand"));
  Release();
  EXPECT_TRUE(IsInTray(guided) && guided.CanMove() && IsShown("help_hand"));
  // The events were cleared above, so this also shows that the guide announced its step again
  // after the failed drop, and that it is still the same step.
  EXPECT_EQ(services.events.Last("show_tinygame_guide").Own(), step);

  Solve();
  GoOn();
  EXPECT_EQ(TextOf("levelName"), "Level 2");
  EXPECT_FALSE(Progress().IsGuideLevel || Progress().NeedShowNewHint);
  EXPECT_FALSE(IsShown("guidePanel") || IsShown("help_hand"));
  EXPECT_EQ(Progress().TinyHintNums, 3);
}

TEST_F(QuestTest, BlocksLandOnlyOnFreePictureCells) {
  OpenTabAt(17);
  Enter(17);
  TinyBlock& first = *Board().Blocks()[0];
  TinyBlock& second = *Board().Blocks()[1];
  const TinyCell place = first.TipsBlockPieces().front();

  // Anywhere within half a cell will do.
  for (const Vec2 miss : {Vec2{45, 45}, Vec2{-45, -45}}) {
    // The second round picks the block up from the place where the first one left it, so a move
    // that starts and ends on the same cells is covered as well.
    CarryQuestBlock(*this, first, Board().TileAt(place)->Object()->Position() + miss);
    Release();
    EXPECT_TRUE(first.IsBlockInRightPos());
    EXPECT_LT(Distance(first.Object()->Position(), Board().TileAt(place)->Object()->Position()), 1);
  }
  const TinyTile* lock = *std::ranges::find_if(Board().Tiles().Cells(), [](const TinyTile* tile) {
    return tile && tile->TileType() == TinyCellState::Lock;
  });
  // Neither the cell covered by the first block nor a locked one may take the second. The tile's Y
  // coordinate goes first into TinyCell.
  for (const TinyCell taken : {place, TinyCell{lock->YCoordinate(), lock->XCoordinate()}}) {
    DropQuestBlock(*this, second, taken);
    EXPECT_TRUE(IsInTray(second));
  }
  EXPECT_EQ(services.events.Last("place_tinygame_block")["block_nums"], "4");

  Tap("refreshBtn");
  // Starting over has to undo the first block completely: back in the tray, no longer counted as
  // placed, and its cell free again.
  EXPECT_TRUE(IsInTray(first) && !first.IsBlockInRightPos() && Board().TileAt(place)->IsEmpty());
  EXPECT_TRUE(first.Object()->Find("dragObject")->ActiveSelf());
  Solve();
  // Entering the level is the first start and the refresh is the second, yet the level is won
  // once.
  EXPECT_EQ(services.events.Last("success_tinygame")["start_times"], "2");
  EXPECT_EQ(services.events.Count("success_tinygame"), 1);
}

TEST_F(QuestTest, HintsRunOutAndThenCostAVideo) {
  OpenTabAt(17);
  Enter(17);
  const auto& file = TinyGameMapManager::Instance().GetTinyGameMapModelByLevelId(17).gameBlocks;
  // The board holds the file's blocks in another order: its first block is entry 4 of the file,
  // its second is entry 2, and so on.
  const int order[] = {4, 2, 0, 1, 3};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(Board().Blocks()[i]->ColorId(), file.Entries()[order[i]].id);

  // The counter reads 3, 2 and 1 before the three free hints. Each hint has to light further
  // cells, so those of the earlier ones are still blinking.
  for (int left = 3; left > 0; --left) {
    EXPECT_EQ(TextOf("tinyPropsCount"), std::to_string(left));
    const int before = BlinkingCells();
    Tap("showTipsBtn");
    EXPECT_GT(BlinkingCells(), before);
    EXPECT_EQ(services.events.Last("use_hint_prop")["prop_type"], "free");
  }
  EXPECT_TRUE(IsShown("noTipsImage") && !IsShown("tinyPropsCount"));

  services.video.ready = true;
  // The video closed without a reward comes first, so that its round can show that no hint is
  // given for it.
  for (const bool isRewarded : {false, true}) {
    const int before = BlinkingCells();
    Tap("showTipsBtn");
    services.video.Finish(isRewarded);
    // The ad's callbacks are queued for a later frame, so the cells can be counted only after some
    // time has passed.
    Wait(1s);
    EXPECT_EQ(BlinkingCells() > before, isRewarded);
  }
  EXPECT_THAT(services.video.shown, ElementsAre("tinygame_hint", "tinygame_hint"));
  EXPECT_EQ(Progress().TinyHintNums, 0);
  Solve();
  EXPECT_EQ(BlinkingCells(), 0);
  EXPECT_EQ(services.events.Last("success_tinygame")["use_prop_nums"], "5");
  EXPECT_EQ(services.events.Last("success_tinygame")["watch_video_nums"], "4");
}

TEST_F(QuestTest, FirstInterstitialFollowsTheThirdLevelAndTheNextWaitsTwoMinutes) {
  services.interstitial.ready = true;
  OpenTabAt(2);
  Enter(2);
  const auto winAndGoOn = [&] {
    Solve();
    // Counted after the win, so that an ad is credited to GoOn() alone.
    const size_t before = services.interstitial.shown.size();
    GoOn();
    const bool sawAd = services.interstitial.shown.size() > before;
    if (sawAd) services.interstitial.Finish();
    // The next Solve() waits for this same button, so it has to be gone first or that wait would
    // end on the old win screen.
    WaitUntil([&] { return !IsShown("enterNextLevel"); });
    return sawAd;
  };
  // Starting from level 2, the win there brings no ad, level 3 brings the first, level 4 comes too
  // soon after it, and level 5 brings the next once two minutes have passed.
  EXPECT_FALSE(winAndGoOn());
  EXPECT_TRUE(winAndGoOn());
  // The ad that follows level 3 is not yet in that level's event. It shows up in the event of
  // level 4, although no ad follows that one.
  EXPECT_EQ(services.events.Last("success_tinygame")["is_interstitial"], "false");
  EXPECT_FALSE(winAndGoOn());
  EXPECT_EQ(services.events.Last("success_tinygame")["is_interstitial"], "true");
  FastForward(120s);
  EXPECT_TRUE(winAndGoOn());
  EXPECT_EQ(services.interstitial.shown.back(), "tinygame_succ_continue");
}

TEST_F(QuestTest, ProgressAndThumbnailsSurviveARelaunch) {
  EarlierRun([&] {
    OpenTabAt(10);
    Enter(10);
    Solve();
    Quit();
  });
  LaunchToHome();
  Tap("tabBtnTiny");
  Frames(2);
  EXPECT_EQ(ItemOf(10)->Data<TinyItemData>().ItemState, TinyItemState::Played);
  EXPECT_EQ(ItemOf(11)->Data<TinyItemData>().ItemState, TinyItemState::Playing);
  EXPECT_EQ(ItemOf(12)->Data<TinyItemData>().ItemState, TinyItemState::Locked);

  // One colour for each block of the won level, and a single one for the level still to play.
  for (const auto& [level, expected] : {std::pair{10, 4u}, std::pair{11, 1u}}) {
    const Sprite& picture = TinyBoardManager::Instance().GetMaterial(level)->Picture();
    std::set<std::tuple<float, float, float>> colours;
    for (const auto& block :
         TinyGameMapManager::Instance().GetTinyGameMapTipsByLevelId(level).Entries()) {
      for (const TinyCell cell : block.cells) {
        // The picture is read at the cell's own coordinates, one pixel to a cell. Equal colours
        // fall together in the set, so its size is the number of different colours used.
        const Color colour = picture.Pixel(cell.x, cell.y);
        EXPECT_EQ(colour.a, 1);
        colours.emplace(colour.r, colour.g, colour.b);
      }
    }
    EXPECT_EQ(colours.size(), expected);
    EXPECT_EQ(picture.Pixel(15, 15).a, 0);
    EXPECT_TRUE(TinyBoardManager::Instance().GetSprite(level));
  }
}

TEST_F(QuestTest, DamagedLevelsAreSteppedOver) {
  // Both overrides come before the launch, so that the levels are damaged when the game first
  // reads them: level 5 loses its tips and level 7 gets a map that cannot be used.
  Resources::Override("TinyGameMapTips/TinyGameTips5", std::nullopt);
  Resources::Override("TinyGameMaps/TinyGameMap7", "\x02\x03\x09\x09\x01");
  OpenTabAt(5);
  EXPECT_TRUE(Logged("TinyGameMap5") && Logged("TinyGameMap7"));
  // The progress stands at level 5, yet tapping it starts nothing. Level 6 can be entered all the
  // same, and winning it leads past 7 straight to 8.
  Tap(ItemOf(5)->Object());
  EXPECT_EQ(services.events.Count("start_tinygame"), 0);
  Enter(6);
  Solve();
  GoOn();
  EXPECT_EQ(TextOf("levelName"), "Level 8");
}

/// Plays twenty levels from the parameter on.
class QuestCampaignTest : public QuestTest, public testing::WithParamInterface<int> {};

TEST_P(QuestCampaignTest, EveryLevelIsWonByDragging) {
  // The middle run uses a taller screen, so the layout checks below cover a second height.
  if (GetParam() == 21) host.screenSize.y = 2400;
  services.interstitial.ready = true;
  OpenTabAt(GetParam());
  Enter(GetParam());
  for (int level = GetParam(); level < GetParam() + 20; ++level) {
    ASSERT_EQ(TextOf("levelName"), fmt::format("Level {}", level));
    const float titleFoot = Find("levelName")->WorldRect().y;
    const Rect tray = Find("playArea/tray")->WorldRect();
    size_t cells = 0;
    for (const TinyTile* tile : Board().Tiles().Cells()) {
      if (!tile) continue;
      const Rect area = tile->Object()->WorldRect();
      // World y grows upwards, so a rect's y is its lower edge. Each tile has to lie above the
      // tray's top and below the foot of the title.
      EXPECT_TRUE(area.y > tray.Max().y && area.Max().y < titleFoot);
      // Adds 1 for a tile that takes a piece and 0 for any other. The saved level is later
      // expected to hold exactly one entry for each of these cells.
      cells += tile->TakesPiece();
    }
    for (const TinyBlock* block : Board().Blocks()) {
      EXPECT_TRUE(tray.Contains(block->BottomMiddle()));
    }
    Solve();
    EXPECT_EQ(TextOf("_lvDesc"), fmt::format("Level-{}", level));
    EXPECT_EQ(Progress().TinySaveGameData.at(std::to_string(level)).blocks.size(), cells);
    const size_t ads = services.interstitial.shown.size();
    GoOn();
    // An interstitial has to be played to its end before the next level opens. Which levels bring
    // one is not checked here.
    if (services.interstitial.shown.size() > ads) services.interstitial.Finish();
    WaitUntil([&] { return !IsShown("enterNextLevel"); });
  }
  EXPECT_EQ(Progress().CurrentTinyGamePregressLevel, GetParam() + 20);
  // Runs that end with levels still to play, such as those reaching 21 and 41, stop here. The one
  // that starts at 41 reaches 61, past the last level, and goes on to check the return to the
  // list.
  if (GetParam() + 20 <= TinyGameMapManager::Instance().TotalLevelCount()) return;

  WaitFor("_listRenderer");
  // The stored progress has moved on to 61, but the current level stays at the last one that
  // exists, and the list is scrolled to its end.
  EXPECT_EQ(TinyGameMapManager::Instance().CurrentLevelId(), 60);
  EXPECT_EQ(List().Scroll()->Offset(), List().Scroll()->MaxOffset());
}

// With twenty levels each, the runs cover 1 to 20, 21 to 40 and 41 to 60 without overlap. A new
// start value has to keep that spacing.
INSTANTIATE_TEST_SUITE_P(Levels, QuestCampaignTest, testing::Values(1, 21, 41));

}  // namespace
}  // namespace tarsel
