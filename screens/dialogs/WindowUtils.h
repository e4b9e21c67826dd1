#pragma once

#include <functional>
#include <string>

namespace tarsel {

class ChanceToContinuePanel;
class CommonHintPanel;
class CommonTransitionView;
class GameChallengeOverView;
class GameOverView;
class GetRankAwardPanel;
class GoalCompleteAnimation;
class HelpCompletePanel;
class HelpPanel;
class LocalAdsDialog;
class MainPanel;
class NewRecordView;
class OpenBoxDialog;
class PausePanel;
class PropsGuidePanel;
class RankPanel;
class ReachNewRecordDialog;
class RenamePanel;
class SceneObject;
class SettingPanel;
class TinyGameOverView;
class TournamentsCompletedPanel;
class TournamentsGuidePanel;
class TrophyDisplayPanel;
class TrophyGotPanel;

// Opens dialogs from their templates, each as the last child of its parent. A dialog destroys
// itself when it is done, so whoever keeps one holds it in a Ref. A missing template throws.
class WindowUtils {
 public:
  WindowUtils() = delete;

  // These come back already showing.
  static void ShowChallengeCourseDialog(SceneObject& parent);
  static PausePanel& ShowPauseDialog(SceneObject& parent);
  static ChanceToContinuePanel& ShowChanceToContinuePanel(SceneObject& parent,
                                                          SceneObject& slotsRect);
  static RankPanel& ShowRankPanel(SceneObject& parent, bool isFormHome, MainPanel* mainPanel);
  static CommonHintPanel& ShowCommonHintPanel(SceneObject& parent, const std::string& content);
  static GetRankAwardPanel& ShowGetRankAwardPanel(SceneObject& parent, MainPanel* mainPanel);
  static TournamentsGuidePanel& ShowTournamentsGuidePanel(SceneObject& parent,
                                                          std::function<void()> finish);
  static TournamentsCompletedPanel& ShowTournamentsCompletedPanel(SceneObject& parent,
                                                                  MainPanel* mainPanel,
                                                                  int totalScoreOrders,
                                                                  int bestScoreOrders);

  // These are only made; the caller shows or sets them up.
  static HelpCompletePanel& ShowHelpCompleteDialog(SceneObject& parent);
  static HelpPanel& ShowHelpWindow(SceneObject& parent);
  static GameOverView& ShowGameOverWindow(SceneObject& parent);
  static TinyGameOverView& ShowTinyGameOverWindow(SceneObject& parent);
  static GameChallengeOverView& ShowChallengeOverWindow(SceneObject& parent);
  static NewRecordView& ShowNewRecordDialog(SceneObject& parent);
  static GoalCompleteAnimation& ShowGoalCompleteDialog(SceneObject& parent);
  static TrophyDisplayPanel& ShowTrophyDisplayWindow(SceneObject& parent);
  static SettingPanel& ShowSettingDialog(SceneObject& parent);
  static TrophyGotPanel& ShowTrophyGoalView(SceneObject& parent);
  static ReachNewRecordDialog& ShowReachNewRecordView(SceneObject& parent);
  static PropsGuidePanel& ShowPropsGuide(SceneObject& parent);
  static OpenBoxDialog& ShowOpenBoxDialog(SceneObject& parent, bool isTrophy);
  static RenamePanel& ShowRenamePanel(SceneObject& parent);

  // These two cover everything else on the screen.
  static CommonTransitionView& ShowTransitionWindow();
  static LocalAdsDialog& ShowLocalAdsDialog(const std::string& place, const std::string& adType);
};

}  // namespace tarsel
