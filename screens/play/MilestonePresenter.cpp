/*
 * Presents a claimed milestone, either as a box dialog or as icons that fly to the prop buttons,
 * and then the guides that have fallen due. Both presentations pass through WaitForFreeMoment,
 * which raises the view's IsShowingMilestoneBoxDialog; the end of a game waits on that flag, so
 * the steps that follow have to lower it again. A closed box or a landed icon leads on to
 * StartPropGuides if the game is in a playing state. A single routine then walks the guide table
 * and opens one panel at a time.
 */
#include "screens/play/MilestonePresenter.h"

#include "core/audio/SoundManager.h"
#include "core/store/CommonDataManager.h"
#include "meta/milestones/OpenBoxDialog.h"
#include "meta/milestones/PropTaskManager.h"
#include "platform/animation/Tween.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "screens/dialogs/WindowUtils.h"
#include "screens/play/GameView.h"
#include "screens/play/UIEffectManager.h"
#include "screens/play/UiDisplayManager.h"
#include "screens/props/BonusBlockPropButton.h"
#include "screens/props/PropsGuidePanel.h"
#include "screens/props/RotatePropButton.h"
#include "screens/props/UndoPropButton.h"

namespace tarsel {
namespace {

// The time that a marker takes to open.
constexpr float kFirstIconDelay = 0.6333333f;
// Spaces the icons out: the third one (i = 2) starts 0.6333 + 2 * 0.33, about 1.29 seconds after
// the launch.
constexpr float kIconInterval = 0.33f;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.2f;
// Each yoyo loop runs one way, so the count has to be even: four loops grow and shrink the badge
// twice and end at its starting scale.
constexpr int kPulseLoops = 4;
constexpr float kGuideDelaySeconds = 0.5f;

// The saved flags of one prop's guide.
struct PropGuide {
  using Settings = CommonDataManager;

  PropType prop;
  // Member pointers let the same code serve every prop, although the settings keep separate
  // getters and setters for each.
  bool (Settings::*isNeeded)() const;
  void (Settings::*setNeeded)(const bool&);
  bool (Settings::*wasShown)() const;
  void (Settings::*setShown)(const bool&);

  // True once: the guide then counts as shown.
  bool TakeIfDue() const {
    auto& settings = Settings::Instance();
    // A guide that counts as shown stays away even if its needed flag is raised again. Both flags
    // are written before the panel opens, so a guide that is cut short does not come back.
    if ((settings.*wasShown)() || !(settings.*isNeeded)()) return false;
    (settings.*setShown)(true);
    (settings.*setNeeded)(false);
    return true;
  }
};

// When several guides are due, they appear in this order. An entry needs a prop for which ButtonOf
// finds a button, because DisplayPropGuide dereferences the result; Holder has none.
constexpr PropGuide kGuides[] = {
    {PropType::Rotate, &CommonDataManager::NeedDisplayRotateGuide,
     &CommonDataManager::SetNeedDisplayRotateGuide, &CommonDataManager::HasDisplayedRotateGuide,
     &CommonDataManager::SetHasDisplayedRotateGuide},
    {PropType::Undo, &CommonDataManager::NeedDisplayUndoGuide,
     &CommonDataManager::SetNeedDisplayUndoGuide, &CommonDataManager::HasDisplayedUndoGuide,
     &CommonDataManager::SetHasDisplayedUndoGuide},
    {PropType::BonusBlock, &CommonDataManager::NeedDisplayBonusBlockGuide,
     &CommonDataManager::SetNeedDisplayBonusBlockGuide,
     &CommonDataManager::HasDisplayedBonusBlockGuide,
     &CommonDataManager::SetHasDisplayedBonusBlockGuide},
};

bool IsPlaying() {
  return GameplayStateExtensive::IsInPlayingState(GameplayManager::Instance().GameplayState());
}

bool IsOfferingChance() {
  return GameplayStateExtensive::IsInChanceToContinueState(
      GameplayManager::Instance().GameplayState());
}

}  // namespace

TARSEL_COMPONENT(MilestonePresenter);

GameView& MilestonePresenter::View() const { return *GetComponent<GameView>(); }

PropButton* MilestonePresenter::ButtonOf(PropType type) const {
  switch (type) {
    case PropType::Rotate:
      return &View().RotatePropButton();
    case PropType::Undo:
      return &View().UndoPropButton();
    case PropType::BonusBlock:
      return &View().BonusBlockPropButton();
    case PropType::Holder:
      break;
  }
  return nullptr;
}

Routine MilestonePresenter::WaitForFreeMoment() {
  co_await EndOfFrame();
  co_await While(IsOfferingChance);
  // Raised before the wait for the record reward, not after it. OnGameOver looks at this flag as
  // soon as the record flag clears, and could otherwise go on to the result screen ahead of the
  // milestone.
  View().IsShowingMilestoneBoxDialog = true;
  co_await While([this] { return View().isShowingNewRecordReward; });
}

// The task is taken by value because the routine is suspended and resumed after its caller has
// returned, when a reference might no longer be valid.
Routine MilestonePresenter::DetectToShowMilestoneBoxDialog(Vec2 boxPosition, PropRewardTask task,
                                                           bool isTrophy) {
  co_await WaitForFreeMoment();
  OpenBoxDialog& box =
      WindowUtils::ShowOpenBoxDialog(UiDisplayManager::Instance().UiRootCanvas(), isTrophy);
  box.Setup(boxPosition, task);
  box.OnClose.Subscribe(this, [this, task] { OnBoxClosed(task); });
}

void MilestonePresenter::OnBoxClosed(const PropRewardTask& task) {
  // Runs ahead of the destruction check, so the offsets are cleared even when the box closes
  // because the scene is going.
  for (const PropRewardItem& item : task.rewardItems) {
    PropTaskManager::Instance().ClearPropOffset(item.type);
  }
  // A box also closes when its scene goes.
  if (Object()->IsBeingDestroyed()) return;
  // While the game is being played the flag stays up during the short delay, and
  // Delay2DisplayPropGuide lowers it. In other states no guide follows, so it is lowered at once.
  if (IsPlaying()) {
    StartRoutine(Delay2DisplayPropGuide());
  } else {
    View().IsShowingMilestoneBoxDialog = false;
  }
}

Routine MilestonePresenter::DetectToShowMilestoneRewardEffect(Prefab propFlyEffect, Vec2 origin,
                                                              PropRewardTask task) {
  co_await WaitForFreeMoment();
  const int itemCount = static_cast<int>(task.rewardItems.size());
  Tween::Delay(this, kFirstIconDelay,
               [itemCount] { SoundManager::Instance().PlayTinyBoxOpen(itemCount); });

  bool launchedAny = false;
  for (int i = 0; i < itemCount; ++i) {
    const PropType type = task.rewardItems[i].type;
    const PropButton* button = ButtonOf(type);
    // An item without a button, such as Holder, or without an effect prefab cannot fly. Its offset
    // is cleared here, whereas a flying item's offset is cleared when its flight completes.
    if (!button || !propFlyEffect) {
      PropTaskManager::Instance().ClearPropOffset(type);
      continue;
    }
    const Ref<SceneObject> badge = &button->EffectTargetTrans();
    UIEffectManager::LaunchPropEffect(propFlyEffect, origin, badge->Position(), type,
                                      kFirstIconDelay + i * kIconInterval,
                                      [this, badge] { OnIconLanded(*badge); });
    launchedAny = true;
  }
  // With no landing to wait for, the end of the game would be held back for ever.
  if (!launchedAny) View().IsShowingMilestoneBoxDialog = false;
}

void MilestonePresenter::OnIconLanded(SceneObject& badge) {
  // A pulse that began in the middle of another would leave the badge enlarged.
  Tween::KillAll(&badge, true);
  Tween::Scale(&badge, kPulseScale, kPulseSeconds).SetLoops(kPulseLoops, LoopType::Yoyo);
  // With several icons in the air, the first landing already lowers the flag.
  View().IsShowingMilestoneBoxDialog = false;
  if (IsPlaying()) StartPropGuides();
}

Routine MilestonePresenter::Delay2DisplayPropGuide() {
  co_await Seconds(kGuideDelaySeconds);
  View().IsShowingMilestoneBoxDialog = false;
  StartPropGuides();
}

// One run shows every guide that is due, one after the other.
void MilestonePresenter::StartPropGuides() {
  // Several icons can land while a guide is open; the check keeps a second panel from opening over
  // the first.
  if (!guideRoutine.IsRunning()) guideRoutine = StartRoutine(Try2DisplayPropGuide());
}

Routine MilestonePresenter::Try2DisplayPropGuide() {
  co_await While(IsOfferingChance);
  for (const PropGuide& guide : kGuides) {
    // Each entry is tested only when the loop reaches it, after the guide before it has gone, so a
    // need that arises during an earlier guide is still noticed.
    if (guide.TakeIfDue()) co_await DisplayPropGuide(ButtonOf(guide.prop));
  }
}

Routine MilestonePresenter::DisplayPropGuide(Ref<PropButton> propButton) {
  const Ref<PropsGuidePanel> guide = &WindowUtils::ShowPropsGuide(*Object());
  // The button's parent is read before Show runs, so that closing the guide can put the button
  // back where it was.
  const Ref<SceneObject> home = propButton->Object()->Parent();
  guide->OnClose.Subscribe(this, [propButton, home] {
    if (propButton) propButton->Object()->SetParent(home);
  });
  guide->Show(*propButton);
  // The Ref becomes empty when the panel is destroyed, which is what lets the loop in
  // Try2DisplayPropGuide move on to the next guide.
  co_await Until([guide] { return !guide; });
}

}  // namespace tarsel
