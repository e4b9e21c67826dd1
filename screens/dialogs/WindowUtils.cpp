/*
 * Turns each dialog request into a template path and a component type, and hands back the new
 * component. All methods go through LoadUIPanel; they differ in whether they also pass data to the
 * dialog or start it before returning. Callers that get a dialog which is only made have to finish
 * the job, as the home screen does by calling Show on the settings dialog.
 */
#include "screens/dialogs/WindowUtils.h"

#include <utility>

#include "ads_analytics/ads/LocalAdsDialog.h"
#include "meta/daily/calendar/GoalCompleteAnimation.h"
#include "meta/daily/dialogs/ChallengeCoursePanel.h"
#include "meta/daily/dialogs/GameChallengeOverView.h"
#include "meta/daily/trophies/TrophyDisplayPanel.h"
#include "meta/daily/trophies/TrophyGotPanel.h"
#include "meta/milestones/OpenBoxDialog.h"
#include "meta/tournament/dialogs/GetRankAwardPanel.h"
#include "meta/tournament/dialogs/RenamePanel.h"
#include "meta/tournament/dialogs/TournamentsCompletedPanel.h"
#include "meta/tournament/dialogs/TournamentsGuidePanel.h"
#include "meta/tournament/leaderboard/RankPanel.h"
#include "platform/resources/Prefab.h"
#include "screens/dialogs/CommonHintPanel.h"
#include "screens/dialogs/CommonTransitionView.h"
#include "screens/props/ChanceToContinuePanel.h"
#include "screens/props/PropsGuidePanel.h"
#include "screens/results/GameOverView.h"
#include "screens/results/NewRecordView.h"
#include "screens/results/ReachNewRecordDialog.h"
#include "screens/settings/PausePanel.h"
#include "screens/settings/SettingPanel.h"
#include "screens/tutorial/HelpCompletePanel.h"
#include "screens/tutorial/HelpPanel.h"
#include "tiny/screens/TinyGameOverView.h"

namespace tarsel {
namespace {

// Prefab keeps every template it has read, so no dialog is parsed twice.
template <class T>
T& LoadUIPanel(std::string_view path, SceneObject* parent) {
  return *Prefab::Load(path).Instantiate<T>(parent);
}

}  // namespace

void WindowUtils::ShowChallengeCourseDialog(SceneObject& parent) {
  // Nothing is returned, so the caller has no handle on this dialog after it opens.
  LoadUIPanel<ChallengeCoursePanel>("Prefabs/Challenge Course Panel", &parent).Show();
}

PausePanel& WindowUtils::ShowPauseDialog(SceneObject& parent) {
  auto& panel = LoadUIPanel<PausePanel>("Prefabs/Pause Panel", &parent);
  panel.Show();
  return panel;
}

ChanceToContinuePanel& WindowUtils::ShowChanceToContinuePanel(SceneObject& parent,
                                                              SceneObject& slotsRect) {
  auto& panel = LoadUIPanel<ChanceToContinuePanel>("Prefabs/Chance To Continue Panel", &parent);
  // The slots' area is passed on to the panel before the caller gets hold of it.
  panel.Setup(slotsRect);
  return panel;
}

RankPanel& WindowUtils::ShowRankPanel(SceneObject& parent, bool isFormHome, MainPanel* mainPanel) {
  auto& panel = LoadUIPanel<RankPanel>("Prefabs/RankPanel", &parent);
  // The origin is set before the caller sees the panel. The home screen passes true and its own
  // main panel.
  panel.SetFrom(isFormHome, mainPanel);
  return panel;
}

CommonHintPanel& WindowUtils::ShowCommonHintPanel(SceneObject& parent, const std::string& content) {
  auto& panel = LoadUIPanel<CommonHintPanel>("Prefabs/CommonHintPanel", &parent);
  // Show also starts the toast's two-second countdown, so the returned reference is good only for
  // that long.
  panel.Show(content);
  return panel;
}

GetRankAwardPanel& WindowUtils::ShowGetRankAwardPanel(SceneObject& parent, MainPanel* mainPanel) {
  auto& panel = LoadUIPanel<GetRankAwardPanel>("Prefabs/GetRankAwardPanel", &parent);
  panel.Init(mainPanel);
  return panel;
}

TournamentsGuidePanel& WindowUtils::ShowTournamentsGuidePanel(SceneObject& parent,
                                                              std::function<void()> finish) {
  auto& panel = LoadUIPanel<TournamentsGuidePanel>("Prefabs/TournamentsGuidePanel", &parent);
  // The callback is moved into the panel, so the caller's work continues from there rather than
  // from this method's return.
  panel.SetFinishCallback(std::move(finish));
  return panel;
}

TournamentsCompletedPanel& WindowUtils::ShowTournamentsCompletedPanel(SceneObject& parent,
                                                                      MainPanel* mainPanel,
                                                                      int totalScoreOrders,
                                                                      int bestScoreOrders) {
  auto& panel =
      LoadUIPanel<TournamentsCompletedPanel>("Prefabs/TournamentsCompletedPanel", &parent);
  // Show takes the panel last, while this method takes it first. The two ranks are both ints, so
  // swapping them would compile: the total-score rank comes first, then the best-score rank.
  panel.Show(totalScoreOrders, bestScoreOrders, mainPanel);
  return panel;
}

HelpCompletePanel& WindowUtils::ShowHelpCompleteDialog(SceneObject& parent) {
  return LoadUIPanel<HelpCompletePanel>("Prefabs/Help Complete Panel", &parent);
}

HelpPanel& WindowUtils::ShowHelpWindow(SceneObject& parent) {
  return LoadUIPanel<HelpPanel>("Prefabs/Help Panel", &parent);
}

GameOverView& WindowUtils::ShowGameOverWindow(SceneObject& parent) {
  return LoadUIPanel<GameOverView>("Prefabs/Game Over Panel", &parent);
}

TinyGameOverView& WindowUtils::ShowTinyGameOverWindow(SceneObject& parent) {
  return LoadUIPanel<TinyGameOverView>("Prefabs/Tiny Game Over Panel", &parent);
}

GameChallengeOverView& WindowUtils::ShowChallengeOverWindow(SceneObject& parent) {
  return LoadUIPanel<GameChallengeOverView>("Prefabs/Challenge Over Panel", &parent);
}

NewRecordView& WindowUtils::ShowNewRecordDialog(SceneObject& parent) {
  return LoadUIPanel<NewRecordView>("Prefabs/New Record Panel", &parent);
}

GoalCompleteAnimation& WindowUtils::ShowGoalCompleteDialog(SceneObject& parent) {
  return LoadUIPanel<GoalCompleteAnimation>("Prefabs/Goal Complete Panel", &parent);
}

TrophyDisplayPanel& WindowUtils::ShowTrophyDisplayWindow(SceneObject& parent) {
  return LoadUIPanel<TrophyDisplayPanel>("Prefabs/Trophy Display Panel", &parent);
}

SettingPanel& WindowUtils::ShowSettingDialog(SceneObject& parent) {
  return LoadUIPanel<SettingPanel>("Prefabs/Setting Panel", &parent);
}

TrophyGotPanel& WindowUtils::ShowTrophyGoalView(SceneObject& parent) {
  return LoadUIPanel<TrophyGotPanel>("Prefabs/Trophy Got Panel", &parent);
}

ReachNewRecordDialog& WindowUtils::ShowReachNewRecordView(SceneObject& parent) {
  return LoadUIPanel<ReachNewRecordDialog>("Prefabs/ReachNewRecordView", &parent);
}

PropsGuidePanel& WindowUtils::ShowPropsGuide(SceneObject& parent) {
  return LoadUIPanel<PropsGuidePanel>("Prefabs/Props Guide Panel", &parent);
}

RenamePanel& WindowUtils::ShowRenamePanel(SceneObject& parent) {
  return LoadUIPanel<RenamePanel>("Prefabs/RenamePanel", &parent);
}

OpenBoxDialog& WindowUtils::ShowOpenBoxDialog(SceneObject& parent, bool isTrophy) {
  // Both boxes share one component class; only the template differs, so each template must carry
  // an OpenBoxDialog.
  return LoadUIPanel<OpenBoxDialog>(
      isTrophy ? "Prefabs/OpenTrophyBoxDialog" : "Prefabs/OpenMilestoneBoxDialog", &parent);
}

CommonTransitionView& WindowUtils::ShowTransitionWindow() {
  // There is no parent because the panel has to outlive the scene that asked for it. The caller
  // must follow up with Transition, since the panel destroys itself only at the end of that
  // routine.
  return LoadUIPanel<CommonTransitionView>("Prefabs/Common Transition Panel", nullptr);
}

LocalAdsDialog& WindowUtils::ShowLocalAdsDialog(const std::string& place,
                                                const std::string& adType) {
  // Without a parent the dialog is not tied to any one screen. The place and ad type are set
  // before it is returned.
  auto& dialog = LoadUIPanel<LocalAdsDialog>("Prefabs/Local Ads Dialog", nullptr);
  dialog.Setup(place, adType);
  return dialog;
}

}  // namespace tarsel
