/*
 * Joins the parts of the play screen and passes calls on to them: score, props, holder slot,
 * banner and dialogs. Start fits the layout, sets the controls for the current mode and subscribes
 * to new records; GameOverReplay and HelpPanelOver reset parts of this later. The routines for a
 * failed game and a won challenge play the banner and wait, while taking it away is a separate
 * call. The slot area can be lent to another panel and comes home through ReturnSlotArea.
 */
#include "screens/play/GameView.h"

#include <utility>

#include "core/audio/SoundManager.h"
#include "core/store/CommonDataManager.h"
#include "meta/milestones/PropTaskManager.h"
#include "platform/host/Host.h"
#include "platform/resources/Fields.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "puzzle/board/Board.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "puzzle/score/ScoreManager.h"
#include "screens/dialogs/WindowUtils.h"
#include "screens/play/EndBanner.h"
#include "screens/play/GameplayEvent.h"
#include "screens/play/MilestonePresenter.h"
#include "screens/play/ScoreDisplay.h"
#include "screens/play/UiDisplayManager.h"
#include "screens/props/BonusBlockPropButton.h"
#include "screens/props/BonusSlotContainer.h"
#include "screens/props/ChanceToContinuePanel.h"
#include "screens/props/HolderSlot.h"
#include "screens/props/RotatePropButton.h"
#include "screens/props/Tips.h"
#include "screens/props/UndoPropButton.h"
#include "screens/props/UseHolderListener.h"
#include "screens/results/ReachNewRecordDialog.h"
#include "screens/tutorial/HelpPanel.h"
#include "screens/widgets/ButtonClick.h"
#include "screens/widgets/LoadingReport.h"

namespace tarsel {
namespace {

constexpr float kReferenceHeight = 1920;
// How far the top bar would move up on a screen of twice that height.
constexpr float kTopBarLift = 120;
// The banner's entrance takes about 1.8 s, which leaves it standing for some 1.2 s.
constexpr float kEndBannerSeconds = 3;
constexpr float kFallingPiecesSeconds = 0.63f;
constexpr Vec2 kPropTipOffset{0, 75};

}  // namespace

TARSEL_COMPONENT(GameView);

// These accessors dereference the bound fields, so they can be used only after Bind.
Board& GameView::Board() const { return *board; }
HolderSlot& GameView::HolderSlot() const { return *holderSlot; }
RotatePropButton& GameView::RotatePropButton() const { return *rotatePropButton; }
UndoPropButton& GameView::UndoPropButton() const { return *undoPropButton; }
BonusBlockPropButton& GameView::BonusBlockPropButton() const { return *bonusBlockPropButton; }
BonusSlotContainer& GameView::BonusSlotContainer() const { return *bonusSlotContainer; }
SceneObject& GameView::PropsContainer() const { return *propsCanvas->Object(); }
SceneObject& GameView::PropsBorder() const { return *propsBorder; }

SceneObject& GameView::BlockPiecesClearTimesContainer() const {
  return *blockPiecesClearTimesContainer;
}

void GameView::Bind(Fields& fields) {
  fields.Bind("scoreDisplay", scoreDisplay);
  fields.Bind("endBanner", endBanner);
  fields.Bind("milestonePresenter", milestonePresenter);
  fields.Bind("board", board);
  fields.Bind("slots", slots);
  fields.Bind("btnPause", btnPause);
  fields.Bind("clearTimesLabelPrefab", clearTimesLabelPrefab);
  fields.Bind("gameInfo", gameInfo);
  fields.Bind("blockPiecesClearTimesContainer", blockPiecesClearTimesContainer);
  fields.Bind("rotatePropButton", rotatePropButton);
  fields.Bind("bonusBlockPropButton", bonusBlockPropButton);
  fields.Bind("undoPropButton", undoPropButton);
  fields.Bind("bonusSlotContainer", bonusSlotContainer);
  fields.Bind("propTaskRewardProgressBar", propTaskRewardProgressBar);
  fields.Bind("LegacySlotTrans", LegacySlotTrans);
  fields.Bind("SlotsArea", SlotsArea);
  fields.Bind("holderSlot", holderSlot);
  fields.Bind("topContainer", topContainer);
  fields.Bind("propsCanvas", propsCanvas);
  fields.Bind("propsBorder", propsBorder);
  fields.Bind("propsTips", propsTips);
  fields.Bind("holderTips", holderTips);
  fields.Bind("useHolderListener", useHolderListener);
}

void GameView::Start() {
  FitTopBar();
  ShowModeControls();
  // Remembered so that ShowHolderNoAdsTip can ask for this same place each time, wherever the tip
  // object has been moved since.
  originalHolderTipPosition = holderTips->Object()->LocalPosition();
  OnTap(*btnPause, this, [] { UiDisplayManager::Instance().DisplayPausePanel(); });
  ScoreManager::Instance().ReachedNewBestScore.Subscribe(
      this, [this](bool isTodayBest, bool isHistoryBest) {
        OnReachedNewBest(isTodayBest, isHistoryBest);
      });
  gameInfo->SetActive(Host::Current().IsDevelopmentBuild());
  ReportLoadingTime();
}

// Adds to the current position, so it must run only once per view; a second call would shift the
// bar again.
void GameView::FitTopBar() {
  // A height of 1920 gives 0, 2400 gives (1.25 - 1) * 120 = 30 upwards, and 1536 gives 24
  // downwards.
  const float lift = (Screen::Height() / kReferenceHeight - 1) * kTopBarLift;
  topContainer->SetAnchoredPosition(topContainer->AnchoredPosition() + Vec2{0, lift});
}

// Runs at Start and again when the help panel is over. Each setting is therefore written for both
// cases, so that leaving the tutorial undoes what entering it switched off.
void GameView::ShowModeControls() {
  const bool isTutorial = GameplayManager::Instance().Mode() == StrategyMode::Help;
  btnPause->SetInteractable(!isTutorial);
  // The tutorial's skip button takes the place of the prop bar.
  propsCanvas->SetBlocksRaycasts(!isTutorial);
  propsCanvas->SetAlpha(isTutorial ? 0 : 1);
  scoreDisplay->ShowBarOfMode();
  RefreshScoreText();
  SetupDailyMilestoneProgressBar();
}

void GameView::SetupDailyMilestoneProgressBar() {
  const bool isShown = GameplayManager::Instance().Mode() != StrategyMode::Help;
  propTaskRewardProgressBar->Object()->SetActive(isShown);
  // In the tutorial the bar stays hidden and no task series is asked for.
  if (isShown) propTaskRewardProgressBar->Setup(PropTaskManager::Instance().CurGameTaskSeries());
}

void GameView::RefreshScoreText() { scoreDisplay->Refresh(); }
void GameView::UpdateCurrentScoreText(int score) { scoreDisplay->ShowCurrentScore(score); }

// Readies this same view for another game: prop modes left on are cancelled, the banner and its
// darkening go, and the holder and its listener are reset before the score is redrawn.
void GameView::GameOverReplay() {
  CancelRotateState();
  ToggleOffBonusBlockState();
  undoPropButton->RefreshPropCount();
  endBanner->Hide();
  holderSlot->RefreshState();
  useHolderListener->ResetListener();
  RefreshScoreText();
}

void GameView::HelpPanelOver() {
  ShowModeControls();
  holderSlot->RefreshState();
}

void GameView::OnReachedNewBest(bool isTodayBest, bool isHistoryBest) {
  // Every score of a player's first game is a record.
  if (CommonDataManager::Instance().HistoryGameStartNums() <= 1) return;
  SoundManager::Instance().PlayNewBest();
  // The sound has played by now even if neither flag is set; only the dialog needs one of them.
  if (!isTodayBest && !isHistoryBest) return;
  // Set here and not in the routine, so that it also covers the wait for falling pieces. Closing
  // the dialog clears it.
  isShowingNewRecordReward = true;
  StartRoutine(ShowNewRecordDialog(isHistoryBest));
}

Routine GameView::ShowNewRecordDialog(bool isHistoryBest) {
  auto& display = UiDisplayManager::Instance();
  // A single fixed pause, not a wait until the panel is empty; with nothing falling the dialog
  // opens at once.
  if (display.DroppingBlockPanel().ChildCount() > 0) co_await Seconds(kFallingPiecesSeconds);
  ReachNewRecordDialog& dialog = WindowUtils::ShowReachNewRecordView(display.UiRootCanvas());
  using Record = ReachNewRecordDialog::Record;
  // A score that is both today's and the all-time best is announced as the all-time one.
  dialog.SetRecordType(isHistoryBest ? Record::NewBest : Record::TodayBest);
  dialog.OnClose = [this] { isShowingNewRecordReward = false; };
}

// Leaves the banner up when it ends. DismissGameFailedView then removes everything at once, while
// DismissNoSpaceLeftTip moves only the banner out.
Routine GameView::OnGameFailed() {
  SoundManager::Instance().PlayGameFail();
  endBanner->ShowNoSpace();
  co_await Seconds(kEndBannerSeconds);
}

Routine GameView::OnChallengeSuccess() {
  SoundManager::Instance().PlayChallengeReached();
  endBanner->ShowChallengeSuccess();
  co_await Seconds(kEndBannerSeconds);
}

void GameView::DismissGameFailedView() { endBanner->Hide(); }
void GameView::DismissNoSpaceLeftTip() { endBanner->SlideOut(); }

void GameView::DisplayChanceToContinue(std::function<void(bool)> canContinue) {
  // Raised before the panel opens and lowered when it closes. The callback runs last, so it finds
  // the flag cleared and the slot area back in its place.
  holderSlot->InChanceDialog = true;
  ChanceToContinuePanel& offer =
      WindowUtils::ShowChanceToContinuePanel(*Object(), *LegacySlotTrans);
  offer.OnClose = [this, canContinue = std::move(canContinue)](bool playsOn) {
    holderSlot->InChanceDialog = false;
    ReturnSlotArea();
    if (canContinue) canContinue(playsOn);
  };
}

void GameView::DisplayUseHolderGuide(Slot& deadSlot, Slot& holder) {
  useHolderListener->SetListener(deadSlot, holder);
  GameplayEvent(YuvEventNameConstant::SHOW_HOLDER_GUIDE).Send();
}

// Lends the slot area to the help panel; the subscription brings it home once the holder guide is
// complete.
void GameView::OnDisplayHolderGuide(HelpPanel& helpPanel) {
  LegacySlotTrans->SetParent(helpPanel.Object());
  helpPanel.OnCompleteHolderGuide.Subscribe(this, [this] { ReturnSlotArea(); });
}

void GameView::ReturnSlotArea() {
  LegacySlotTrans->SetParent(SlotsArea);
  // Lending the area out also gives up its place among the children of SlotsArea, so the order is
  // restored along with the parent.
  LegacySlotTrans->SetAsFirstSibling();
}

void GameView::ShowPropsTip(const std::string& tip, PropButton& propButton) {
  // A button at (200, 0) asks for its tip at (200, 75), in the button's local coordinates.
  propsTips->ShowPropsTip(tip, propButton.Object()->LocalPosition() + kPropTipOffset);
}

void GameView::ShowHolderNoAdsTip() {
  holderTips->ShowPropsTip(NoAdsNow, originalHolderTipPosition);
}
void GameView::CancelRotateState() { rotatePropButton->CancelRotateMode(); }
void GameView::ToggleOffBonusBlockState() { bonusBlockPropButton->CancelBonusBlockMode(); }

void GameView::ShowMilestoneBoxDialog(Vec2 boxPosition, const PropRewardTask& rewardTask,
                                      bool isTrophy) {
  // Started on this view and not awaited, so the caller continues while the presenter's routine
  // may still be running.
  StartRoutine(
      milestonePresenter->DetectToShowMilestoneBoxDialog(boxPosition, rewardTask, isTrophy));
}

void GameView::ShowMilestoneRewardEffect(const Prefab& propFlyEffect, Vec2 mileStoneViewPosition,
                                         const RewardProgressBar::RewardModel& rewardModel) {
  StartRoutine(milestonePresenter->DetectToShowMilestoneRewardEffect(
      propFlyEffect, mileStoneViewPosition, rewardModel.taskState->task));
}

}  // namespace tarsel
