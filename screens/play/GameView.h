#pragma once

#include <functional>
#include <string>
#include <vector>

#include "meta/milestones/RewardProgressBar.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/resources/Prefab.h"
#include "platform/scene/Component.h"

namespace tarsel {

class Board;
class BonusBlockPropButton;
class BonusSlotContainer;
class Button;
class EndBanner;
class Group;
class HelpPanel;
class HolderSlot;
class MilestonePresenter;
class PropButton;
class RotatePropButton;
class ScoreDisplay;
class Slot;
class Tips;
class UndoPropButton;
class UseHolderListener;

// The play screen of normal, daily-challenge and tutorial games.
class GameView : public Component {
 public:
  static constexpr const char* NoAdsNow = "No ads now, try again later.";

  tarsel::Board& Board() const;
  // The three standard slots; a slot's index is its id - 1.
  const std::vector<Ref<Slot>>& Slots() const { return slots; }
  tarsel::HolderSlot& HolderSlot() const;
  tarsel::RotatePropButton& RotatePropButton() const;
  tarsel::UndoPropButton& UndoPropButton() const;
  tarsel::BonusBlockPropButton& BonusBlockPropButton() const;
  tarsel::BonusSlotContainer& BonusSlotContainer() const;
  // Template and layer of the labels that count a challenge piece's remaining clears.
  const Prefab& ClearTimesLabelPrefab() const { return clearTimesLabelPrefab; }
  SceneObject& BlockPiecesClearTimesContainer() const;
  SceneObject& PropsContainer() const;
  // The lower edge of the prop bar; the banner needs the room under it.
  SceneObject& PropsBorder() const;

  void RefreshScoreText();
  void UpdateCurrentScoreText(int score);
  // Resets the view for a restarted game.
  void GameOverReplay();
  // Switches from the tutorial to a normal game.
  void HelpPanelOver();

  // The two end banners; each routine lasts three seconds.
  Routine OnGameFailed();
  Routine OnChallengeSuccess();
  void DismissGameFailedView();
  void DismissNoSpaceLeftTip();

  // Opens the second-chance offer; the callback learns whether play goes on.
  void DisplayChanceToContinue(std::function<void(bool)> canContinue);
  // Points from the stuck block to the holder.
  void DisplayUseHolderGuide(Slot& deadSlot, Slot& holderSlot);
  // Lends the slot area to the tutorial until its holder lesson is complete.
  void OnDisplayHolderGuide(HelpPanel& helpPanel);

  void ShowPropsTip(const std::string& tip, PropButton& propButton);
  void ShowHolderNoAdsTip();
  void CancelRotateState();
  void ToggleOffBonusBlockState();

  // The two ways to present a claimed milestone; both wait for a free moment. Positions are the
  // marker's, on the screen.
  void ShowMilestoneBoxDialog(Vec2 boxPosition, const PropRewardTask& rewardTask, bool isTrophy);
  void ShowMilestoneRewardEffect(const Prefab& propFlyEffect, Vec2 mileStoneViewPosition,
                                 const RewardProgressBar::RewardModel& rewardModel);

  void Bind(Fields& fields) override;
  void Start() override;

  // The end of a game waits until both flags are clear.
  bool isShowingNewRecordReward = false;
  bool IsShowingMilestoneBoxDialog = false;

 private:
  void FitTopBar();
  void ShowModeControls();
  void SetupDailyMilestoneProgressBar();
  void ReturnSlotArea();
  void OnReachedNewBest(bool isTodayBest, bool isHistoryBest);
  Routine ShowNewRecordDialog(bool isHistoryBest);

  Ref<ScoreDisplay> scoreDisplay;
  Ref<EndBanner> endBanner;
  Ref<MilestonePresenter> milestonePresenter;
  Ref<tarsel::Board> board;
  std::vector<Ref<Slot>> slots;
  Ref<Button> btnPause;
  Prefab clearTimesLabelPrefab;
  Ref<SceneObject> gameInfo;
  Ref<SceneObject> blockPiecesClearTimesContainer;
  Ref<tarsel::RotatePropButton> rotatePropButton;
  Ref<tarsel::BonusBlockPropButton> bonusBlockPropButton;
  Ref<tarsel::UndoPropButton> undoPropButton;
  Ref<tarsel::BonusSlotContainer> bonusSlotContainer;
  Ref<RewardProgressBar> propTaskRewardProgressBar;
  Ref<SceneObject> LegacySlotTrans;  // the slots and the holder, which dialogs borrow
  Ref<SceneObject> SlotsArea;        // where they go back to
  Ref<tarsel::HolderSlot> holderSlot;
  Ref<SceneObject> topContainer;
  Ref<Group> propsCanvas;
  Ref<SceneObject> propsBorder;
  Ref<Tips> propsTips;
  Ref<Tips> holderTips;
  Vec2 originalHolderTipPosition;
  Ref<UseHolderListener> useHolderListener;
};

}  // namespace tarsel
