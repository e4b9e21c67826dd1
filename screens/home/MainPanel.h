#pragma once

#include "platform/base/Ref.h"
#include "platform/scene/Component.h"
#include "platform/time/DateTime.h"

namespace tarsel {

class Button;
class HomeView;
class Text;
class TournamentsCompletedPanel;

// The main tab of the home screen: the best score, the play buttons, and the entries to today's
// challenge, the tournament and the settings.
class MainPanel : public Component {
 public:
  // Redraws the tournament entry; opens the result dialog when a tournament has ended.
  void RefreshRankBtn();
  void SetEnterRankPoint(bool show);
  // Listeners of the tournament's clock and of its end.
  void TimeCount();
  void RankFinish();

  void StartTinyNewGame();

  void Bind(Fields& fields) override;
  void Start() override;
  void Update() override;

 private:
  void SetUpPlayButtons();
  void SetUpChallengeEntry(DateTime day);
  void Launch(Routine routine);
  void OpenSettings();
  void OpenLeaderboard();
  void ShowTournamentResult();

  Ref<Text> dateTimeText;
  Ref<Text> dayNumberText;  // on the calendar leaf
  Ref<Text> scoreText;
  Ref<Text> dailyChallengeLockDescText;
  Ref<SceneObject> playBtnsContinueContent;
  Ref<SceneObject> playBtnsNewGameContent;
  Ref<Button> continueContent_continue;
  Ref<Button> continueContent_NewGame;
  Ref<Button> newGameContent_newGame;
  Ref<Button> btnChallengeNow;
  Ref<SceneObject> ChallengeCompleteStatus;
  Ref<SceneObject> ChallengeLockedState;
  Ref<SceneObject> ChallengeUnlockedState;
  Ref<Button> btnSettings;
  Ref<SceneObject> challengeEnter;
  Ref<SceneObject> rankEnter;
  Ref<SceneObject> transRankRoot;
  Ref<Text> tournlockDesc;
  Ref<Text> lastTime;
  Ref<SceneObject> tournUnlock;
  Ref<SceneObject> tournLock;
  Ref<Button> btnPlayGame;
  Ref<SceneObject> rankChangedRedPoint;
  Ref<HomeView> _homeView;
  RoutineHandle _videoCoroutine;
  Ref<TournamentsCompletedPanel> resultDialog;
};

}  // namespace tarsel
