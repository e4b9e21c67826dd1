/*
 * Covers the helpers beside the board: rotating, undoing, the bonus block and the holder, with the
 * guides that introduce them and the last chance offered when no block fits. Tests set the coins,
 * use a helper through its button or by dragging, and compare coins, saved board and events. A
 * helper is paid for when it has had its effect and not when its button is tapped, so many tests
 * check that a way out leaves the coins untouched. Scripted videos stay open until finished, with
 * or without a reward.
 */
#include "ads_analytics/ads/AdRewardManager.h"
#include "core/events/NotificationManager.h"
#include "meta/milestones/OpenBoxDialog.h"
#include "meta/milestones/PropTaskManager.h"
#include "platform/ui/Group.h"
#include "screens/PlayScreenFixture.h"
#include "screens/props/RotatePropButton.h"

namespace tarsel {
namespace {

class PropsTest : public PlayScreenFixture {
 protected:
  // Gives the number on a helper's button, or "none" when no number is shown, which happens
  // without coins and also while rotating. The two frames let the button catch up with a change
  // made just before.
  std::string Badge(const std::string& prop) {
    Frames(2);
    return IsShown(prop + "/countText") ? TextOf(prop + "/countText") : "none";
  }
};

TEST_F(PropsTest, RefusalsAreTipsAndSpendNothing) {
  Prepare("", {kSingle, kSingle, kSingle});
  Continue();
  for (const std::string prop : {"rotatePropButton", "undoPropButton", "bonusBlockPropButton"}) {
    EXPECT_EQ(Badge(prop), "none");
    Tap(prop + "/button");
    EXPECT_EQ(TextOf("propsTips"), "Keep playing to get more");
    Wait(2s);
    EXPECT_TRUE(IsShown("propsTips"));
    // The tip must last two seconds and be gone at 2.3.
    Wait(0.3s);
    EXPECT_FALSE(IsShown("propsTips"));
  }

  // Now a coin is there but no move has been made. The refusal has another text and the coin must
  // survive it.
  ScoreManager::Instance().AddUndoCoins(1);
  Tap("undoPropButton/button");
  EXPECT_EQ(TextOf("propsTips"), "Can't undo last action");
  EXPECT_EQ(Badge("undoPropButton"), "1");
  EXPECT_EQ(services.events.Names(), Names{});
}

TEST_F(PropsTest, RotateTurnsOneBlockAtATimeAndIsPaidByItsDrop) {
  Prepare("", {kFlatThree, kFlatThree, kSingle});
  User().RotateCoins = 2;
  Continue();
  const auto isTurned = [](int index) { return View().Slots()[index]->IsRotateShape(); };

  Tap("rotatePropButton/button");
  EXPECT_EQ(Badge("rotatePropButton"), "none");
  Tap("slot1");
  EXPECT_TRUE(isTurned(0));
  // Turning the second block puts the first one back, so at most one block is turned at a time.
  Tap("slot2");
  EXPECT_FALSE(isTurned(0));
  EXPECT_TRUE(isTurned(1));
  // Tapping the button again leaves the mode, turns the block back and costs nothing: the badge
  // returns to 2.
  Tap("rotatePropButton/button");
  EXPECT_FALSE(isTurned(1));
  EXPECT_FALSE(IsShown("rotateFlag"));
  EXPECT_EQ(Badge("rotatePropButton"), "2");

  Tap("rotatePropButton/button");
  Drop(3, 1, 5);
  EXPECT_TRUE(UiDisplayManager::Instance().IsInRotateMode())
      << "a block that was not turned is free";
  Tap("slot1");
  Drop(1, 1, 1);
  // The flat three now stands upright in column 1, rows 1 to 3, beside the single dropped at
  // column 5.
  ExpectBoard("#...#..... #......... #.........");
  EXPECT_FALSE(UiDisplayManager::Instance().IsInRotateMode());
  EXPECT_FALSE(IsShown("rotateFlag"));
  EXPECT_EQ(Badge("rotatePropButton"), "1");
  // The button was tapped three times, but the tap that left the mode is not reported as a click.
  EXPECT_EQ(services.events.Names(),
            (Names{"click_rotate_prop", "click_rotate_prop", "use_rotate_prop"}));
}

// Each undo takes back one drop with everything it caused: the cleared row, the points, the streak
// and the new hand. Coins go from 3 to 1 over two undos, and the third request is refused free of
// charge.
TEST_F(PropsTest, UndoTakesBackAClearAndTheDealThatFollowed) {
  const std::string start = "#######... #.......#.";
  Prepare(start, {kSingle, kFlatThree, 0}).CurrentScore = 40;
  User().UndoCoins = 3;
  Continue();

  Drop(1, 2, 2);
  Drop(2, 1, 8);
  // 40 + 1 for the single + 3 for the flat three + 10 for the row it completes = 54.
  ASSERT_EQ(Game().CurrentScore, 54);
  // Both blocks of the hand are used up, so three new ones have been dealt. The undo has to take
  // those away again.
  ASSERT_TRUE(IsHandFull());

  services.events.Clear();
  Tap("undoPropButton/button");
  Wait(0.5s);
  ExpectBoard("#######... ##......#.");
  EXPECT_EQ(SavedHand(), (Hand{0, kFlatThree, 0}));
  EXPECT_EQ(TextOf("currentScoreNormalMode"), "41");
  EXPECT_EQ(Game().ContinuousTimes, 0);
  // The click reports the coins before payment, the use those after it.
  EXPECT_EQ(services.events.Last("click_undo_prop")["prop_nums"], "3");
  EXPECT_EQ(services.events.Last("use_undo_prop")["prop_nums"], "2");

  Tap("undoPropButton/button");
  Frames();
  ExpectBoard(start);
  EXPECT_EQ(SavedHand(), (Hand{kSingle, kFlatThree, 0}));

  Tap("undoPropButton/button");
  EXPECT_TRUE(ShowsText("Can't undo last action"));
  EXPECT_EQ(Badge("undoPropButton"), "1");
  EXPECT_EQ(Game().UseUndoPropNums, 2);

  // The restored block must really be playable: the same drop fills row 1 again and clears it.
  Drop(2, 1, 8);
  ExpectBoard(".......... #.......#.");
}

TEST_F(PropsTest, BonusBlockComesAndGoesAndIsPaidByItsDrop) {
  Prepare("", {kFlatThree, kFlatThree, kFlatThree});
  User().BonusBlockCoins = User().RotateCoins = 1;
  Continue();

  Tap("bonusBlockPropButton/button");
  // Comes while the slot is still sliding in. Taken as a second tap, it would close the slot
  // again.
  TapAt(Find("bonusBlockPropButton")->Position());
  Wait(0.3s);
  EXPECT_TRUE(IsShown("BonusSlot")) << "a tap while it moves is ignored";
  // Rotating and the bonus block exclude each other: starting one puts the other away, here and in
  // the next step the other way round.
  Tap("rotatePropButton/button");
  Wait(0.3s);
  EXPECT_FALSE(IsShown("BonusSlot"));

  Tap("bonusBlockPropButton/button");
  EXPECT_FALSE(UiDisplayManager::Instance().IsInRotateMode());
  Wait(0.3s);
  Drop(Slot_Save::kBonusId, 1, 10);
  Wait(0.3s);
  ExpectBoard(".........#");
  EXPECT_FALSE(IsShown("BonusSlot"));
  EXPECT_EQ(User().BonusBlockCoins, 0);
  // The bonus block has a slot of its own, so placing it uses nothing from the hand.
  EXPECT_TRUE(IsHandFull());
}

// The first parking costs nothing. Once the parked block is dropped on the board the place is used
// up and the video button appears; undoing that drop brings back both the block and the place.
TEST_F(PropsTest, HolderIsFreeOnceAndThenTakesAVideo) {
  Prepare("", {kFlatThree, kSingle, kSingle});
  User().UndoCoins = 2;
  Continue();

  Drop(3, 5, 5);
  Park(1);
  EXPECT_EQ(services.events.Names(), (Names{"use_holder_prop", "record_first_game"}));
  EXPECT_FALSE(IsShown("videoBtn"));
  // Parking cannot be undone, and it also bars the way back to the drop made before it.
  Tap("undoPropButton/button");
  EXPECT_TRUE(ShowsText("Can't undo last action"));

  Drop(Slot_Save::kHolderId, 1, 1);
  EXPECT_TRUE(IsShown("videoBtn"));
  Tap("undoPropButton/button");
  EXPECT_EQ(Game().HolderSlot->Block, BlockType{kFlatThree});
  EXPECT_FALSE(IsShown("videoBtn"));
  Drop(Slot_Save::kHolderId, 1, 1);

  Tap("videoBtn");
  EXPECT_EQ(TextOf("holderTips"), "No ads now, try again later.");
  services.video.ready = true;
  // A video closed without a reward leaves the button in place for another try; only the rewarded
  // one opens the holder.
  for (const bool hasReward : {false, true}) {
    Tap("videoBtn");
    services.video.Finish(hasReward);
    Frames(2);
    EXPECT_EQ(IsShown("videoBtn"), !hasReward);
  }
  EXPECT_EQ(services.video.shown, (Names{"gameplay", "gameplay"}));
  EXPECT_EQ(services.events.Last("get_holder_place")["get_way"], "real_ads");
}

TEST_F(PropsTest, RefusedVideoRequestSendsTheBlockBack) {
  Prepare("", {kSingle, kSingle, kSingle}).HolderCount = 0;
  Continue();
  services.video.ready = true;
  // This video belongs to another place and is still running, so the holder's own request is
  // refused when the block is parked.
  AdRewardManager::Instance().ShowVideoAds("elsewhere");

  Park(1);
  EXPECT_TRUE(CanTap(Find("slot2")));
  EXPECT_EQ(View().Slots()[0]->BlockInSlot()->Object()->Position(), Find("slot1")->Position());
  services.video.Finish();
  Frames(2);
  EXPECT_EQ(Game().HolderCount, 0) << "that reward was not the holder's";
}

// Parking without a free place starts a video and listens for its end. Leaving the scene must
// remove that listener, or the reward would reach a screen that is gone.
TEST_F(PropsTest, PendingVideoEndsWithItsScene) {
  Prepare("", {kSingle, kSingle, kSingle}).HolderCount = 0;
  Continue();
  services.video.ready = true;
  Park(1);
  ASSERT_TRUE(NotificationManager::Instance().HasEventListener(NotifyConstant::VideoComplete));

  GameManager::Instance().GotoHome();
  WaitUntil([] { return !UiDisplayManager::Find(); });
  EXPECT_FALSE(NotificationManager::Instance().HasEventListener(NotifyConstant::VideoComplete));
  services.video.Finish();
  Wait(1s);
  EXPECT_EQ(User().GameData->HolderCount, 0);
}

TEST_F(PropsTest, FingerPointsAStuckBlockToTheFreeHolder) {
  Prepare(kCrowded, {kSingle, kBigSquare, 0});
  Continue();
  Drop(1, 1, 1);
  EXPECT_TRUE(IsShown("holderFinger"));
  EXPECT_EQ(services.events.Count("show_holder_guide"), 1);

  // The finger hides while the block is in the hand. Letting go away from the holder sends the
  // block back, and the hint returns.
  LiftBlock(*this, 2);
  CarryBlockTo(*this, 2, {540, 1100});
  EXPECT_FALSE(IsShown("holderFinger"));
  Release();
  Frames();
  EXPECT_TRUE(IsShown("holderFinger"));
  Park(2);
  EXPECT_FALSE(IsShown("holderFinger"));
  // The parked block was the last of the hand, so parking it deals a new one.
  EXPECT_TRUE(IsHandFull());
}

TEST_F(PropsTest, FirstRewardOpensABoxAndThenItsGuide) {
  Prepare("", {kSingle, kSingle, kSingle});
  Continue();
  ScoreManager::Instance().SetCurrentScore(PropTaskManager::Instance().NextMilestoneScore());
  WaitUntil([] { return Scenes::FindComponent<OpenBoxDialog>(); });
  // The reward is not shown on the button while the box is open.
  EXPECT_EQ(Badge("rotatePropButton"), "none");

  WaitFor("Props Guide Panel");
  EXPECT_TRUE(ShowsText("ROTATE your Blocks"));
  EXPECT_FALSE(CanTap(Find("slot1")));
  Tap("rotatePropButton/button");
  Frames();
  EXPECT_FALSE(IsShown("Props Guide Panel"));
  // The tap on the guide only closes it. Had it started rotating, the badge would be hidden; the
  // next tap does start the mode.
  EXPECT_EQ(Badge("rotatePropButton"), "1");
  EXPECT_EQ(services.events.Last("user_guide")["guide_moment"], "Rotate");

  Tap("propsCanvas/rotatePropButton/button");
  EXPECT_TRUE(UiDisplayManager::Instance().IsInRotateMode());
}

TEST_F(PropsTest, FlyingIconsShowTheirGuidesOneAfterTheOther) {
  Prepare("", {kSingle, kSingle, kSingle});
  Continue();
  Settings().SetNeedDisplayRotateGuide(true);
  Settings().SetNeedDisplayUndoGuide(true);
  // Shows the fly effect for a made-up finished task. Only the reward items matter here, so the
  // rest of the state keeps its defaults.
  const auto present = [](std::vector<PropRewardItem> items) {
    RewardProgressBar::RewardModel marker;
    marker.taskState = std::make_shared<PropTaskManager::TaskState>();
    marker.taskState->task.rewardItems = std::move(items);
    View().ShowMilestoneRewardEffect(Prefab::Load("Prefabs/Milestones/PropFlyEffect"), {540, 1700},
                                     marker);
  };

  // A holder reward sends out no icon. The flag that marks the reward as showing must still be
  // cleared, as nothing will land to do it.
  present({{PropType::Holder, 1}});
  Wait(0.2s);
  EXPECT_FALSE(View().IsShowingMilestoneBoxDialog) << "no icon will ever land";

  // Undo is listed first, yet the rotate guide comes first and the undo guide only after the first
  // is closed.
  present({{PropType::Undo, 1}, {PropType::Rotate, 1}});
  Wait(1.5s);
  EXPECT_TRUE(View().IsShowingMilestoneBoxDialog);
  Wait(1.5s);
  EXPECT_FALSE(View().IsShowingMilestoneBoxDialog);
  EXPECT_TRUE(ShowsText("ROTATE"));
  EXPECT_FALSE(ShowsText("UNDO"));
  Tap("onButton");
  Frames(2);
  EXPECT_TRUE(ShowsText("Made a mistake? UNDO it!"));
  Tap("onButton");
  Frames(2);
  EXPECT_FALSE(IsShown("Props Guide Panel"));
}

// Starts from a hand whose only remaining block, the big square, fits nowhere, with no free place
// in the holder. The tests then accept or refuse the offer in different ways and share two
// outcomes, parked and dealt or lost.
class SecondChanceTest : public PlayScreenFixture {
 protected:
  static constexpr const char* kOffer = "Chance To Continue Panel";

  // Googletest skips the test body when an assertion here fails, so the tests can rely on an open
  // offer. Waiting for the finger gives them the same starting moment.
  void SetUp() override {
    Prepare(kCrowded, {kSingle, kBigSquare, 0}).HolderCount = 0;
    Continue();
    Drop(1, 1, 1);
    ASSERT_TRUE(IsShown(kOffer));
    ASSERT_EQ(services.events.Count("show_video_holder"), 1);
    WaitFor("helpFinger");
  }

  // The place won is used at once, so the count is back at 0 while the holder is full. The square
  // was the last block of the hand, which is why a new hand must be there and the game must go on.
  void ExpectParkedAndDealt() {
    Wait(0.5s);
    EXPECT_EQ(services.events.Last("get_holder_place")["place"], "chance_to_continue");
    EXPECT_EQ(Game().HolderSlot->Block, BlockType{kBigSquare});
    EXPECT_EQ(Game().UseHolderPropNums, 1);
    EXPECT_EQ(Game().HolderCount, 0);
    ASSERT_TRUE(IsHandFull());
    // The block may still be settling, so three units of distance are accepted.
    EXPECT_LT(Distance(View().HolderSlot().BlockInSlot()->Object()->Position(),
                       View().HolderSlot().Object()->Position()),
              3);
    EXPECT_FALSE(Heard("cancel"));
    EXPECT_FALSE(IsShown(kOffer));
    EXPECT_EQ(State(), GameplayState::GameStart);
    EXPECT_TRUE(CanTap(Find("SlotsArea/slot1")));
  }

  // The refused block must be back in its slot before the settlement opens.
  void ExpectLost() {
    Frames(2);
    EXPECT_FALSE(IsShown(kOffer));
    EXPECT_TRUE(IsShown("SlotsArea/slot2"));
    EXPECT_EQ(State(), GameplayState::GameOver);
    WaitFor("Game Over Panel");
  }
};

TEST_F(SecondChanceTest, AcceptedByButtonThroughTheLocalPromotion) {
  Tap("videoBtn");
  // No video is ready, so a local promotion opens instead. Twelve seconds would outlast the
  // countdown from nine if it kept running.
  Wait(12s);
  ASSERT_TRUE(IsShown(kOffer)) << "the countdown stands still behind the promotion";
  Tap("Local Ads Dialog/close");
  ExpectParkedAndDealt();
}

TEST_F(SecondChanceTest, AcceptedByDrag) {
  services.video.ready = true;
  Park(2);
  services.video.Finish();
  ExpectParkedAndDealt();
}

TEST_F(SecondChanceTest, Declined) {
  // Refusing is not possible right away: the button is still hidden when the finger first shows.
  EXPECT_FALSE(IsShown("noThxBtn"));
  EXPECT_FALSE(CanTap(Find("btnPause")));
  Tap("noThxBtn");
  EXPECT_EQ(services.events.Count("click_video_no_thanks"), 1);
  ExpectLost();
}

TEST_F(SecondChanceTest, CountsDownFromNineAndTimesOut) {
  // Half a second moves the readings away from the change of digit, so each of the ten, one second
  // apart, sees a new number.
  Wait(0.5s);
  std::string digits;
  for (int second = 0; second < 10; ++second) {
    digits += TextOf("countDownText");
    Wait(1s);
  }
  EXPECT_EQ(digits, "9876543210");
  ExpectLost();
}

TEST_F(SecondChanceTest, BlockHeldOverTheHolderWhenTimeRunsOutGoesBack) {
  services.video.ready = true;
  LiftBlock(*this, 2);
  CarryBlockTo(*this, 2, View().HolderSlot().Object()->Position());
  WaitUntil([this] { return !IsShown(kOffer); });
  // The offer has ended before the finger lets go. Although the block is over the holder, the
  // release must not request a video, and the game is lost as in the other refusals.
  Release();
  ExpectLost();
  EXPECT_EQ(services.video.shown, Names{});
}

}  // namespace
}  // namespace tarsel
